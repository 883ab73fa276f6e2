#!/usr/bin/env bash
# Runs an editor's test in batch, with the built programs first on PATH, in
# a work folder of its own that is also the editor's home, so that no
# setting of the user's takes part; skips (status 77) when the editor is
# not installed.
#   run_editor.sh PACKAGE PROGRAM_DIR WORK_DIR EDITOR ARGUMENT...
# The test finds the work folder in KORVEL_WORK.
set -euo pipefail
package=$1
program_dir=$2
work=$3
editor=$4
shift 3
if ! command -v "$editor" >/dev/null 2>&1; then
  echo "skipped: $editor is not installed (scripts/setup.sh installs the package $package)"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work/home"
export KORVEL_WORK=$work PATH=$program_dir:$PATH HOME=$work/home
export XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
timeout 120 "$@" </dev/null
