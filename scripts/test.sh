#!/usr/bin/env bash
# Builds korvel and runs every test, first in build/ (with the Windows
# programs of build-windows/ under Wine), then once more in build-asan/
# with the address and undefined-behaviour checkers on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup.sh" "$root/build"
# The Windows leg: the programs cross-built for 64-bit Windows in
# build-windows/ (scripts/windows.sh, which also packs them), run under Wine
# by the same tests as the Linux programs, with the same expected files; the
# tests' names begin with windows. Left out, since Wine cannot give a
# program what they need:
# - driver.closed: Wine itself opens its own files (its connection to its
#   server among them) on a descriptor 0, 1 or 2 that it finds closed, so the
#   program would write into Wine's. (A Windows program started without a
#   stream keeps it closed, which no file opened later takes.)
# - driver.interrupt: Wine turns SIGINT into the console's Ctrl-C, which
#   windows.driver.names sends; it has no console that Ctrl-Break can be sent
#   to or that can be closed without a display, and SIGTERM and SIGHUP end
#   the program without an event. The three events have one handler.
# - driver.names: it expects a file system that tells letter cases apart;
#   windows.driver.names has Windows' own cases.
# - In the server's protocol tests (KORVEL_WINE=1 there): the check that
#   runs out of memory, since Wine does not hold a process to the memory
#   limit of its job object (the check that runs out of time stays); and
#   the descriptors a worker holds, and those of a server started without a
#   standard error, since under Wine a process's handles are Wine's, not
#   descriptors in /proc (and Wine takes a closed descriptor for a file of
#   its own, as in driver.closed).
# Run on Linux alone, since they meet no code of one platform: the unit
# tests (the translation inside one process; every line of one platform is
# in src/driver/, which the tests above run), the layers' tests (they read
# the sources), the editors' tests (they run the Linux editors), the
# package's and the fuzzer's comparison.
"$root/scripts/windows.sh" "$root/build"
cmake -S "$root" -B "$root/build" -DKORVEL_WINDOWS_BUILD="$root/build-windows" >/dev/null
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

echo "again with AddressSanitizer and UndefinedBehaviorSanitizer:"
# Skipped there, and said so by ctest: the two Memory tests, which limit the
# address space to see a run end with "out of memory" (the checker
# reserves far more address space than any such limit), the language
# server's 100 MB document and its memory over many edits (too slow, and
# the checker's own memory), and the VS Code tests, which run no code of
# the translator.
"$root/scripts/setup.sh" "$root/build-asan" -DKORVEL_SANITIZE=ON
# Any report ends the program with a failure; leaks count as findings too.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
(cd "$root/build-asan" && ctest --output-on-failure -j "$jobs")
