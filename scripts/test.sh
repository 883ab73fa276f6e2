#!/usr/bin/env bash
# Builds korvel and runs every test, first in build/, then once more in
# build-asan/ with the address and undefined-behaviour checkers on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup.sh" "$root/build"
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
