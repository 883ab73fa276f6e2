#!/usr/bin/env bash
# Installs what the build needs when it is missing, then configures and
# builds korvel in build/ (or in the folder given as the first argument).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true

missing=()
command -v flex >/dev/null 2>&1 || missing+=(flex)
command -v bison >/dev/null 2>&1 || missing+=(bison)
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v g++ >/dev/null 2>&1 || missing+=(g++)
[ -e /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
# The language server's JSON library.
[ -e /usr/include/nlohmann/json.hpp ] || missing+=(nlohmann-json3-dev)
# The editor files: made and checked with Python, run in Neovim and Emacs,
# and the VS Code extension packed with npm.
command -v python3 >/dev/null 2>&1 || missing+=(python3)
command -v nvim >/dev/null 2>&1 || missing+=(neovim)
command -v emacs >/dev/null 2>&1 || missing+=(emacs-nox)
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
[ ${#missing[@]} -eq 0 ] || "$root/scripts/install_packages.sh" "${missing[@]}"

cmake -S "$root" -B "$build" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
