#!/usr/bin/env bash
# Compares two builds of the translator on model files, byte for byte.
#
#   fuzz/compare.sh [-j JOBS] [-t SECONDS] [-k KEEP_DIR] [-n] BASE_BIN_DIR NEW_BIN_DIR MODEL_DIR...
#
# Every .mod file below the MODEL_DIRs is copied into a fresh folder for
# each build and translated there by that build's korvel_plain, then
# checked with korvel_plain --check (given the file's name, in its folder).
# The two builds must agree on everything: for the translation the standard
# output, the standard error, the exit status and the .gau file (whether
# it is written, and its bytes); for the check its standard output,
# standard error and exit status, and that it writes no file.
#
# Prints one line for each model on which the builds differ, with what
# differs, then a table with one row per family (the file name up to its
# last '_'): the models, how many of them the base build translated with
# status 0, 1, 2 or another, and how many differ. Exits 1 when any model
# differs or a run did not end within the time limit, 0 otherwise.
#
#   -j JOBS      runs at once (default 4, or COMPARE_JOBS)
#   -t SECONDS   time limit of each run (default 20, or COMPARE_SECONDS)
#   -k KEEP_DIR  keeps the folders of the models that differ there, for
#                a look with diff -r
#   -n           no --check runs, for a build older than the option
# Each run may take COMPARE_MEMORY_MB of memory (default 1024; 0 for no
# limit, which a build with the address checker needs) and write
# COMPARE_FILE_MB into a file (default 64): a lead of millions makes an
# incidence table that large. A run that meets a limit ends the same way
# in both builds, and its output up to there is compared as any other.
# The folders are made in /dev/shm when it is writable (else in TMPDIR or
# /tmp) and removed at the end.
set -euo pipefail

script=$(readlink -f "$0")

# One batch of models, in a worker started by xargs: one line per model,
#   MODEL <tab> BASE_STATUS <tab> NEW_STATUS <tab> WHAT_DIFFERS
# with WHAT_DIFFERS empty when nothing does.
run_batch() {
  [ "$COMPARE_MEMORY_MB" = 0 ] || ulimit -v $((COMPARE_MEMORY_MB * 1024))
  ulimit -f $((COMPARE_FILE_MB * 1024))
  local dir model name i=0 side bin status files line what
  dir=$(mktemp -d "$COMPARE_WORK/batch.XXXXXX")
  for model; do
    i=$((i + 1))
    name=${model##*/}
    mkdir -p "$dir/$i/base/run" "$dir/$i/new/run"
    tee "$dir/$i/base/run/$name" "$dir/$i/new/run/$name" < "$model" > /dev/null
    for side in base new; do
      if [ $side = base ]; then bin=$COMPARE_BASE; else bin=$COMPARE_NEW; fi
      cd "$dir/$i/$side/run"
      # The check first, since it must leave the folder as it found it.
      # The braces keep the shell's own word on a run ended by a signal (a
      # file grown to the limit, say) off the terminal.
      status=0
      if [ "$COMPARE_CHECK" = 1 ]; then
        { timeout -k 5 "$COMPARE_SECONDS" "$bin/korvel_plain" --check "$name" > ../check.out 2> ../check.err; } 2> /dev/null || status=$?
      else
        : > ../check.out
        : > ../check.err
      fi
      files=(*)
      printf '%s\n' "$status" > ../check.status
      printf '%s\n' "${files[@]}" > ../check.files
      status=0
      { timeout -k 5 "$COMPARE_SECONDS" "$bin/korvel_plain" "$name" > ../out 2> ../err; } 2> /dev/null || status=$?
      printf '%s\n' "$status" > ../status
    done
    cd "$dir/$i"
    what=
    while IFS= read -r line; do
      case $line in
        *"base/out "*) what+=", stdout" ;;
        *"base/err "*) what+=", stderr" ;;
        *"base/status "*) what+=", status" ;;
        *"base/check.out "*) what+=", check stdout" ;;
        *"base/check.err "*) what+=", check stderr" ;;
        *"base/check.status "*) what+=", check status" ;;
        *"base/check.files "*) what+=", files after the check" ;;
        "Only in base/run: "*.gau | "Only in new/run: "*.gau) what+=", .gau written or not" ;;
        "Only in "*/run:*) what+=", other file ${line##*: }" ;;
        *".gau and new/run/"*) what+=", .gau bytes" ;;
        *) what+=", ${line//$'\t'/ }" ;;
      esac
    done < <(diff -rq base new 2>&1 || true)
    for side in base new; do
      read -r status < "$side/status"
      read -r line < "$side/check.status"
      if [ "$status" -eq 124 ] || [ "$status" -eq 137 ] || [ "$line" -eq 124 ] || [ "$line" -eq 137 ]; then
        what+=", time limit ($side)"
      fi
    done
    read -r status < base/status
    read -r line < new/status
    if [ -n "$what" ] && [ -n "$COMPARE_KEEP" ]; then
      mkdir -p "$COMPARE_KEEP/$name"
      cp -r base new "$COMPARE_KEEP/$name/"
    fi
    printf '%s\t%s\t%s\t%s\n' "$model" "$status" "$line" "${what#, }"
  done
  cd /
  rm -rf "$dir"
}

if [ "${1:-}" = --batch ]; then
  shift
  run_batch "$@"
  exit 0
fi

usage() {
  echo "usage: fuzz/compare.sh [-j JOBS] [-t SECONDS] [-k KEEP_DIR] [-n] BASE_BIN_DIR NEW_BIN_DIR MODEL_DIR..." >&2
  exit 2
}

jobs=${COMPARE_JOBS:-4}
seconds=${COMPARE_SECONDS:-20}
keep=
check=1
while getopts j:t:k:n opt; do
  case $opt in
    j) jobs=$OPTARG ;;
    t) seconds=$OPTARG ;;
    k) keep=$OPTARG ;;
    n) check=0 ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 3 ] || usage
[[ $jobs =~ ^[1-9][0-9]*$ && $seconds =~ ^[1-9][0-9]*$ ]] || usage

base=$(cd "$1" && pwd)
new=$(cd "$2" && pwd)
shift 2
for bin in "$base" "$new"; do
  if [ ! -x "$bin/korvel_plain" ]; then
    echo "compare.sh: $bin/korvel_plain is missing" >&2
    exit 2
  fi
done
if [ -n "$keep" ]; then
  mkdir -p "$keep"
  keep=$(cd "$keep" && pwd)
fi

scratch_base=/dev/shm
[ -d "$scratch_base" ] && [ -w "$scratch_base" ] || scratch_base=${TMPDIR:-/tmp}
work=$(mktemp -d "$scratch_base/korvelcmpXXXXXX")
trap 'rm -rf "$work"' EXIT

dirs=()
for d in "$@"; do
  dirs+=("$(cd "$d" && pwd)")
done
find "${dirs[@]}" -type f -name '*.mod' -print0 | sort -z > "$work/models"
count=$(tr -cd '\0' < "$work/models" | wc -c)
if [ "$count" -eq 0 ]; then
  echo "compare.sh: no .mod files in $*" >&2
  exit 2
fi

export COMPARE_BASE=$base COMPARE_NEW=$new COMPARE_SECONDS=$seconds COMPARE_KEEP=$keep COMPARE_CHECK=$check
export COMPARE_WORK=$work COMPARE_MEMORY_MB=${COMPARE_MEMORY_MB:-1024} COMPARE_FILE_MB=${COMPARE_FILE_MB:-64}
start=$(date +%s)
xargs -0 -n 32 -P "$jobs" bash "$script" --batch < "$work/models" > "$work/results" || true
took=$(($(date +%s) - start))

done_count=$(wc -l < "$work/results")
awk -F '\t' '$4 != "" { printf "DIFF %s: %s (status %s, %s)\n", $1, $4, $2, $3 }' "$work/results" | sort
awk -F '\t' -v total="$count" -v took="$took" '
  {
    family = $1
    sub(/.*\//, "", family)
    sub(/_[^_]*\.mod$/, "", family)
    models[family]++
    status = ($2 == 0 || $2 == 1 || $2 == 2) ? $2 : "other"
    by_status[family, status]++
    if ($4 != "") { differ[family]++; all_differ++ }
    sums[status]++
  }
  END {
    printf "%-14s %7s %7s %7s %7s %7s %7s\n", "family", "models", "st 0", "st 1", "st 2", "other", "differ"
    n = 0
    for (f in models) names[++n] = f
    for (i = 2; i <= n; i++) for (j = i; j > 1 && names[j] < names[j - 1]; j--) {
      t = names[j]; names[j] = names[j - 1]; names[j - 1] = t
    }
    for (i = 1; i <= n; i++) {
      f = names[i]
      printf "%-14s %7d %7d %7d %7d %7d %7d\n", f, models[f], by_status[f, 0], by_status[f, 1],
             by_status[f, 2], by_status[f, "other"], differ[f]
    }
    printf "%-14s %7d %7d %7d %7d %7d %7d\n", "total", NR, sums[0], sums[1], sums[2], sums["other"], all_differ
    printf "%d models compared in %d s\n", NR, took
  }' "$work/results"

if [ "$done_count" -ne "$count" ]; then
  echo "compare.sh: $((count - done_count)) of $count models were not compared" >&2
  exit 1
fi
! awk -F '\t' '$4 != "" { found = 1 } END { exit !found }' "$work/results"
