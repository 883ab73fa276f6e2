#!/usr/bin/env bash
# Runs one group of the Neovim tests (nvim_test.lua) in a headless Neovim
# that sees only the editor files of this source tree, with the built
# programs first on PATH; skips (status 77) when Neovim is not installed.
#   nvim.sh GROUP SOURCE_DIR PROGRAM_DIR WORK_DIR
set -euo pipefail
group=$1
source_dir=$2
program_dir=$3
work=$4
if ! command -v nvim >/dev/null 2>&1; then
  echo "skipped: nvim is not installed (scripts/setup.sh installs the package neovim)"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work/home"
export KORVEL_GROUP=$group KORVEL_SOURCE_DIR=$source_dir KORVEL_WORK=$work
export PATH=$program_dir:$PATH HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
timeout 120 nvim --headless --clean -n -i NONE \
  --cmd "set rtp^=$source_dir/editors/vim,$source_dir/editors/nvim" \
  -c "luafile $source_dir/tests/editors/nvim_test.lua" </dev/null
