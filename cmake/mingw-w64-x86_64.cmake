# Cross-builds the programs for 64-bit Windows on Debian, with MinGW-w64's
# compilers of the POSIX threads model (package g++-mingw-w64-x86-64-posix),
# whose C++ library has std::thread:
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# scripts/windows.sh installs the compilers when they are missing and builds
# with this file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KORVEL_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KORVEL_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KORVEL_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KORVEL_MINGW_TRIPLE}-windres)

# Libraries and headers come from the target's tree only; the programs run
# at build time (flex, bison, gzip, npm) are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${KORVEL_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Each program is one file: the C and C++ run-time libraries and the
# threads' library are linked in, so no DLL of the compiler's has to lie
# beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
