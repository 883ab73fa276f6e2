#!/usr/bin/env bash
# Runs a command with the npm packages of a folder on Node's path, or skips
# (status 77) when they were not installed.
#   with_packages.sh NODE_MODULES COMMAND...
set -euo pipefail
modules=$1
shift
if [ ! -d "$modules" ]; then
  echo "skipped: no npm packages in $modules (npm is not installed)"
  exit 77
fi
NODE_PATH=$modules exec "$@"
