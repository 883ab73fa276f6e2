#!/usr/bin/env bash
# Cross-builds korvel for 64-bit Windows and packs it for Windows users.
#
#   scripts/windows.sh [LINUX_BUILD_DIR]
#
# Installs what it needs when it is missing (MinGW-w64, Wine, zip, groff,
# and through scripts/setup.sh what the Linux build needs), then makes in
# build-windows/:
#   korvel_plain.exe, korvel_incl.exe, korvel_incl_gnu.exe, korvel_lsp.exe
#       the programs, each one file with no DLL beside it;
#   vscode/korvel-win32-x64-VERSION.vsix, vscode/korvel-linux-x64-VERSION.vsix
#       the VS Code extension for each platform with its language server;
#       the Linux server comes from LINUX_BUILD_DIR (build/ by default),
#       which scripts/setup.sh builds;
#   korvel-VERSION-win64.zip
#       the four programs, this README and the manual page as text, the
#       example models and the editor files, in one folder.
# The last line printed is the path of the zip. Wine runs the programs in
# the tests (scripts/test.sh), not here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
linux_build=${1:-$root/build}
out=$root/build-windows
jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
triple=x86_64-w64-mingw32

missing=()
command -v $triple-g++-posix >/dev/null 2>&1 || missing+=(g++-mingw-w64-x86-64-posix)
command -v wine >/dev/null 2>&1 || missing+=(wine)
[ -x /usr/lib/wine/wine64 ] || missing+=(wine64)
command -v zip >/dev/null 2>&1 || missing+=(zip)
command -v groff >/dev/null 2>&1 || missing+=(groff-base)
[ ${#missing[@]} -eq 0 ] || "$root/scripts/install_packages.sh" "${missing[@]}"

# The Linux build: the server of the linux-x64 extension, and npm.
"$root/scripts/setup.sh" "$linux_build"

cmake --no-warn-unused-cli -S "$root" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DBUILD_TESTING=OFF >/dev/null
programs=(korvel_plain korvel_incl korvel_incl_gnu korvel_lsp)
cmake --build "$out" -j "$jobs" --target "${programs[@]}"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")

# What is packed is stripped of its debugging sections.
stripped=$out/stripped
rm -rf "$stripped"
mkdir -p "$stripped"
for program in "${programs[@]}"; do
  $triple-strip -o "$stripped/$program.exe" "$out/$program.exe"
done
strip -o "$stripped/korvel_lsp" "$linux_build/korvel_lsp"

vsix() { # TARGET SERVER: packs the extension for TARGET; prints its path
  "$root/editors/vscode/build.sh" "$out/vscode" --vsix "$@" | tail -n 1
}
linux_vsix=$(vsix linux-x64 "$stripped/korvel_lsp")
windows_vsix=$(vsix win32-x64 "$stripped/korvel_lsp.exe")

name=korvel-$version-win64
stage=$out/zip/$name
rm -rf "$out/zip" "$out/$name.zip"
mkdir -p "$stage/examples" "$stage/editors/vscode"
for program in "${programs[@]}"; do
  cp "$stripped/$program.exe" "$stage/"
done
cp "$root/README.md" "$stage/README.txt"
groff -man -Tascii -P -cbou -rHY=0 "$root/doc/korvel.1" >"$stage/korvel.txt"
cp "$root"/examples/*.mod "$stage/examples/"
cp -R "$root/editors/vim" "$root/editors/nvim" "$root/editors/emacs" "$stage/editors/"
cp "$windows_vsix" "$stage/editors/vscode/"
(cd "$out/zip" && zip -q -X -r "$out/$name.zip" "$name")
python3 "$root/tests/windows/zip_check.py" "$out/$name.zip" "$version" "$root" "${programs[@]}"

echo "the VS Code extension: $windows_vsix and $linux_vsix"
echo "$out/$name.zip"
