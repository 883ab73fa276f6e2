#!/usr/bin/env bash
# Packs the VS Code extension from the build tree's copy and checks the
# package; skips (status 77) as editors/vscode/build.sh does.
#   vsix.sh SOURCE_DIR EXTENSION_DIR VERSION
set -euo pipefail
source_dir=$1
dir=$2
version=$3
status=0
out=$("$source_dir/editors/vscode/build.sh" "$dir" --vsix) || status=$?
if [ $status -ne 0 ]; then
  echo "$out"
  exit $status
fi
python3 "$source_dir/tests/editors/vsix_check.py" "$(tail -1 <<<"$out")" "$version"
