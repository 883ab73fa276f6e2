# The Debian package: `cpack -G DEB` in a build folder writes
# korvel_<version>-<release>_<architecture>.deb with the three programs, the
# language server, the manual page, the user's guide, the example models and
# the editor files, as lintian accepts them.
set(KORVEL_DEFAULT_MAINTAINER "korvel maintainers <maintainers@korvel.example>")
set(KORVEL_MAINTAINER "${KORVEL_DEFAULT_MAINTAINER}"
    CACHE STRING "Maintainer named in the Debian package")
# Build folders made before kept an address at localhost, which lintian refuses.
if(KORVEL_MAINTAINER MATCHES "@localhost>$")
  set_property(CACHE KORVEL_MAINTAINER PROPERTY VALUE "${KORVEL_DEFAULT_MAINTAINER}")
endif()

# The package's own changes are in doc/changelog.Debian, whose latest entry
# is this release of this version.
set(KORVEL_DEBIAN_RELEASE 1)
file(STRINGS doc/changelog.Debian KORVEL_CHANGELOG_HEAD LIMIT_COUNT 1)
if(NOT KORVEL_CHANGELOG_HEAD MATCHES "^korvel \\(${PROJECT_VERSION}-${KORVEL_DEBIAN_RELEASE}\\) ")
  message(FATAL_ERROR "doc/changelog.Debian begins with '${KORVEL_CHANGELOG_HEAD}', "
                      "not with korvel (${PROJECT_VERSION}-${KORVEL_DEBIAN_RELEASE})")
endif()
set(KORVEL_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/debian)
korvel_gzip(korvel_changelog doc/changelog.Debian ${KORVEL_CHANGELOG})
install(FILES ${KORVEL_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What lintian says that does not apply to this package.
install(FILES doc/lintian-overrides RENAME korvel DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides)

# The programs lose the sections that Debian's packages leave out too (the
# compilers' notes), after the strip that CPack asks for.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  foreach(program korvel_plain korvel_incl korvel_incl_gnu korvel_lsp)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                    RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
      message(FATAL_ERROR \"could not strip \${program}\")
    endif()
  endforeach()
endif()")

set(CPACK_PACKAGE_NAME korvel)
set(CPACK_PACKAGE_VENDOR "korvel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KORVEL_DEBIAN_RELEASE})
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
# The one file in /etc, the start of korvel-mode in Emacs, is the
# administrator's to change: dpkg keeps such changes.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/debian/conffiles "/etc/emacs/site-start.d/50korvel-mode.el\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/debian/conffiles)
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
