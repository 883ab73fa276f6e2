#!/usr/bin/env bash
# The comparison of two builds: fuzz/models.py writes the same files for
# the same arguments, and fuzz/compare.sh finds no difference between a
# build and itself but names each stream in which a build differs. The
# builds that differ are wrappers around the real program, each changing
# one thing about its runs.
#   tests/fuzz/compare_check.sh BIN_DIR WORK
# Exits 77 (skipped) without python3.
set -u
bin=$(cd "$1" && pwd)
work=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
command -v python3 > /dev/null || exit 77

rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
fail=0
# COMPARE_MEMORY_MB=0: the build may be one with the address checker.
export COMPARE_MEMORY_MB=0

for family in bench blocks mutations nesting limits limits_lead; do
  python3 "$root/fuzz/models.py" "$family" 2 1 first
  python3 "$root/fuzz/models.py" "$family" 2 1 again
done
if ! diff -r first again > /dev/null; then
  echo "models.py wrote other files for the same arguments:"
  diff -rq first again
  fail=1
fi
python3 "$root/fuzz/models.py" blocks 1 2 other
if cmp -s first/blocks_0.mod other/blocks_0.mod; then
  echo "models.py wrote the same blocks model for seeds 1 and 2"
  fail=1
fi

mkdir models
cp first/blocks_0.mod first/blocks_1.mod first/limits_lead_0.mod models/
"$root/fuzz/compare.sh" "$bin" "$bin" models > same.txt 2>&1
status=$?
if [ $status -ne 0 ] || grep -q '^DIFF' same.txt; then
  echo "a build compared with itself (status $status):"
  cat same.txt
  fail=1
fi

# stub KIND: a build whose korvel_plain runs the real one, then changes
# what KIND says.
stub() {
  mkdir -p "stub-$1"
  cat > "stub-$1/korvel_plain" <<EOF
#!/usr/bin/env bash
"$bin/korvel_plain" "\$@"
status=\$?
model=\${1%.mod}
case $1 in
  stdout) [ "\$1" = --check ] || echo extra ;;
  stderr) [ "\$1" = --check ] || echo extra >&2 ;;
  status) [ "\$1" = --check ] || status=3 ;;
  gau_bytes) [ "\$1" = --check ] || printf x >> "\$model.gau" ;;
  gau_missing) [ "\$1" = --check ] || rm -f "\$model.gau" ;;
  check_stdout) [ "\$1" != --check ] || echo extra ;;
  check_stderr) [ "\$1" != --check ] || echo extra >&2 ;;
  check_file) [ "\$1" != --check ] || : > stray.txt ;;
  slow) sleep 3 ;;
esac
exit \$status
EOF
  chmod +x "stub-$1/korvel_plain"
}

# KIND and what compare.sh says differs, for every model.
while read -r kind expected; do
  stub "$kind"
  "$root/fuzz/compare.sh" -t 1 "$bin" "stub-$kind" models > "$kind.txt" 2>&1
  status=$?
  said=$(sed -n 's/^DIFF [^:]*: \(.*\) (status .*/\1/p' "$kind.txt" | sort -u)
  lines=$(grep -c '^DIFF' "$kind.txt")
  if [ $status -ne 1 ] || [ "$said" != "$expected" ] || [ "$lines" -ne 3 ]; then
    printf '%s: expected 3 lines "%s" and status 1, got status %s:\n' "$kind" "$expected" "$status"
    cat "$kind.txt"
    fail=1
  fi
done <<'EOF'
stdout stdout
stderr stderr
status status
gau_bytes .gau bytes
gau_missing .gau written or not
check_stdout check stdout
check_stderr check stderr
check_file files after the check, other file stray.txt
slow check status, status, time limit (new)
EOF

exit $fail
