#!/usr/bin/env bash
# Records what the translator now writes for the given case folders as
# their expected output. Review the result with git diff before committing.
#   tests/golden/bless.sh BIN_DIR CASE_DIR...
set -u
. "$(dirname "$0")/case_setup.sh"
bin_dir=$(cd "$1" && pwd)
shift
for case_dir in "$@"; do
  case_dir=$(cd "$case_dir" && pwd)
  work=$(mktemp -d)
  setup_case "$case_dir" "$work"
  run_translator "$bin_dir" "$work"
  status=$?
  rm -f "$case_dir"/expected.*
  [ "$status" != 0 ] && echo "$status" > "$case_dir/expected.status"
  [ -s "$work/actual.stdout" ] && cp "$work/actual.stdout" "$case_dir/expected.stdout"
  [ -s "$work/actual.stderr" ] && cp "$work/actual.stderr" "$case_dir/expected.stderr"
  gau=$(cd "$work" && find . -name '*.gau' -type f | head -n 1)
  [ -n "$gau" ] && cp "$work/$gau" "$case_dir/expected.gau"
  rm -rf "$work"
  echo "$(basename "$case_dir"): status $status"
done
