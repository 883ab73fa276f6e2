#!/usr/bin/env bash
# Runs a command when the file it needs is there; skips it (status 77)
# otherwise, saying what is missing and why.
#   tests/windows/if_built.sh FILE WHY COMMAND...
set -euo pipefail
file=$1
why=$2
shift 2
if [ ! -e "$file" ]; then
  echo "skipped: $file is not built: $why"
  exit 77
fi
exec "$@"
