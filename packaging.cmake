# The Debian package: `cpack -G DEB` in a build folder writes
# korvel_<version>_<architecture>.deb with the three programs, the language
# server, the manual page, the user's guide, the example models and the
# editor files.
set(KORVEL_MAINTAINER "korvel maintainers <korvel@localhost>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME korvel)
set(CPACK_PACKAGE_VENDOR "korvel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "translate economic model files into GAUSS programs")
set(CPACK_PACKAGE_DESCRIPTION
    "korvel reads an economic model file (variables, parameters, equations with
leads and lags, initial values, shocks and commands) and writes a program in
the GAUSS matrix language that does the requested work when run under GAUSS
with its companion procedure library. korvel itself runs nothing.
Three programs differ only in the first lines they write: korvel_plain,
korvel_incl and korvel_incl_gnu. Files for Vim, Neovim and Emacs show model
files as korvel reads them and list the findings of its check, and the
language server korvel_lsp brings the findings, hover, definitions,
references, outline, completion and rename into any editor with a client
of the Language Server Protocol.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The run-time libraries come from dpkg-shlibdeps where it is installed
# (package dpkg-dev); without it the libraries that the programs link are
# named without versions.
find_program(KORVEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(KORVEL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
endif()

set(CPACK_GENERATOR DEB)
include(CPack)
