#!/usr/bin/env bash
# Runs the Emacs tests (emacs_test.el) in batch, with korvel-mode from this
# source tree and the built programs first on PATH; skips (status 77) when
# Emacs is not installed.
#   emacs.sh SOURCE_DIR PROGRAM_DIR WORK_DIR
set -euo pipefail
source_dir=$1
program_dir=$2
work=$3
if ! command -v emacs >/dev/null 2>&1; then
  echo "skipped: emacs is not installed (scripts/setup.sh installs the package emacs-nox)"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work/home"
export KORVEL_SOURCE_DIR=$source_dir KORVEL_WORK=$work
export PATH=$program_dir:$PATH HOME=$work/home
timeout 120 emacs --batch -Q -L "$source_dir/editors/emacs" -l "$source_dir/tests/editors/emacs_test.el" \
  -f ert-run-tests-batch-and-exit </dev/null
