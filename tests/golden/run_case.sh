#!/usr/bin/env bash
# Runs one golden case and compares what the translator wrote, byte for byte.
# What a case folder holds: see case_setup.sh.
#   tests/golden/run_case.sh CASE_DIR BIN_DIR WORK
set -u
case_dir=$1
bin_dir=$2
work=$3
. "$(dirname "$0")/case_setup.sh"

rm -rf "$work"
mkdir -p "$work"
setup_case "$case_dir" "$work" || exit 1
run_translator "$bin_dir" "$work"
status=$?

fail=0
compare() { # expected-file actual-file label
  if ! diff -u --label "expected $3" --label "actual $3" "$1" "$2"; then
    fail=1
  fi
}

empty=$(mktemp)
trap 'rm -f "$empty"' EXIT
for stream in stdout stderr; do
  expected="$case_dir/expected.$stream"
  [ -f "$expected" ] || expected=$empty
  compare "$expected" "$work/actual.$stream" "$stream"
done

expected_status=0
[ -f "$case_dir/expected.status" ] && expected_status=$(head -n 1 "$case_dir/expected.status")
if [ "$status" != "$expected_status" ]; then
  echo "exit status: expected $expected_status, got $status"
  fail=1
fi

mapfile -t written < <(cd "$work" && find . -name '*.gau' -type f | sort)
if [ -f "$case_dir/expected.gau" ]; then
  if [ "${#written[@]}" -ne 1 ]; then
    echo "expected one .gau file, found ${#written[@]}: ${written[*]}"
    fail=1
  else
    compare "$case_dir/expected.gau" "$work/${written[0]}" ".gau"
  fi
elif [ "${#written[@]}" -ne 0 ]; then
  echo "no .gau file expected, found: ${written[*]}"
  fail=1
fi

exit $fail
