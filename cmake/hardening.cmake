# The hardening that Debian builds its programs with, on Linux: the
# checked forms of the C library's buffer functions where the compiler
# knows a buffer's size (_FORTIFY_SOURCE=2, which needs an optimised
# build), and the tables of relocations read-only once every symbol has
# been bound at start (relro, now). Programs are position-independent by
# the compiler's default there. The sanitized build goes without: its
# checker replaces those functions itself.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT KORVEL_SANITIZE)
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
