#!/usr/bin/env bash
# Builds korvel and translates the bundled example model; the generated
# program is written to build/example/growth.gau.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" "$root/build"
mkdir -p "$root/build/example"
cp "$root/examples/growth.mod" "$root/build/example/"
cd "$root/build/example"
"$root/build/korvel_plain" growth
echo "wrote build/example/growth.gau:"
cat growth.gau
