#!/usr/bin/env bash
# Readies the Windows programs of a build folder for the tests: makes its
# Wine prefix once, and in WINDOWS_BUILD/wine-bin a command for each
# Windows program built there, named as the Linux program, that runs it
# under Wine. The tests of the Linux programs then run the Windows ones
# when given that folder in place of the Linux build's.
#   tests/windows/wine_setup.sh SOURCE_DIR WINDOWS_BUILD
set -euo pipefail
source_dir=$1
build=$(cd "$2" && pwd)
"$source_dir/scripts/wine.sh" --init "$build/wine-prefix"
rm -rf "$build/wine-bin"
mkdir "$build/wine-bin"
for exe in "$build"/*.exe; do
  [ -f "$exe" ] || continue
  command=$build/wine-bin/$(basename "$exe" .exe)
  printf '#!/bin/sh\nexec "%s" "%s" "%s" "$@"\n' "$source_dir/scripts/wine.sh" "$build/wine-prefix" "$exe" >"$command"
  chmod +x "$command"
done
ls "$build/wine-bin"
