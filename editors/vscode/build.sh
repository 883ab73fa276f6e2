#!/usr/bin/env bash
# Lays out the VS Code extension in a build folder and installs its npm
# packages there, at the versions that package-lock.json pins, without
# running their install scripts; with --vsix, also packs the extension.
#
#   editors/vscode/build.sh DIR           the extension and its packages in DIR
#   editors/vscode/build.sh DIR --vsix    and DIR/korvel-VERSION.vsix, whose
#                                         path is the last line printed
#   editors/vscode/build.sh DIR --vsix TARGET SERVER
#                                         the package for one platform (TARGET
#                                         is win32-x64 or linux-x64), which
#                                         carries the language server SERVER
#                                         as server/korvel_lsp (.exe on
#                                         Windows): DIR/korvel-TARGET-VERSION.vsix
#
# Exits with status 77 when npm is not installed (scripts/setup.sh installs it).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 1 ] || [ $# -eq 2 ] || [ $# -eq 4 ] || { echo "usage: $0 DIR [--vsix [TARGET SERVER]]" >&2; exit 2; }
dir=$1
vsix=${2:-}
target=${3:-}
server=${4:-}

if ! command -v npm >/dev/null 2>&1; then
  echo "skipped: npm is not installed (scripts/setup.sh installs it)"
  exit 77
fi

mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
# The extension's files, without packages installed in the source folder.
tar -C "$here" --exclude=./node_modules --exclude=./build.sh -cf - . | tar -C "$dir" -xf -

# npm ci starts from nothing each time: only a changed lock file makes it
# worth the wait.
stamp=$dir/node_modules/.korvel-lock
lock=$(sha256sum "$dir/package-lock.json" | cut -d' ' -f1)
if [ "$(cat "$stamp" 2>/dev/null)" != "$lock" ]; then
  (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  echo "$lock" >"$stamp"
fi

if [ "$vsix" = --vsix ]; then
  version=$(node -p "require('$dir/package.json').version")
  # Only a package for one platform carries a server.
  rm -rf "$dir/server"
  platform=()
  out=$dir/korvel-$version.vsix
  if [ -n "$target" ]; then
    mkdir "$dir/server"
    case $target in
      win32-*) install -m 755 "$server" "$dir/server/korvel_lsp.exe" ;;
      *) install -m 755 "$server" "$dir/server/korvel_lsp" ;;
    esac
    platform=(--target "$target")
    out=$dir/korvel-$target-$version.vsix
  fi
  (cd "$dir" && ./node_modules/.bin/vsce package "${platform[@]}" --skip-license --allow-missing-repository \
                 --out "$out" >vsce.log 2>&1) || {
    cat "$dir/vsce.log"
    exit 1
  }
  rm -rf "$dir/server"
  echo "$out"
fi
