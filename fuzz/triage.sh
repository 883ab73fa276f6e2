#!/usr/bin/env bash
# Replays the hangs and crashes that a fuzzing run saved and sorts them.
#
#   fuzz/triage.sh RUN_DIR
#
# RUN_DIR is a folder build-fuzz/runs/<date-time>/ of fuzz/run.sh. A saved
# hang only means that one execution took longer than the fuzzer's time
# limit, often because the checked build is slow or because the input asks
# for a lot: a name range x1-x666666661 declares that many variables, and a
# loop or sum over a huge range makes that many copies. Each hang is
# therefore run again with the plain build under a memory limit
# (TRIAGE_MEMORY_MB, default 512) and a generous time limit (TRIAGE_SECONDS,
# default 20), and sorted as
#   finishes       the translator ends by itself within the time limit
#   out of memory  it ends with "KORVEL: out of memory" and status 1
#   large request  it is still running, but has written at least 1 MiB
#                  or taken at least half the memory limit: it is working
#                  through what the input asks for
#   HANG           it is still running and has neither written nor taken
#                  much: a real hang
#   CRASH          it ends on a signal
# The largest integer of the input is shown as a hint to the size of the
# request.
# Each saved crash is run again with the checked build, its allocator
# limited as in the fuzzing run, which names the fault. When the fault is
# a refused allocation, the plain build is run under the memory limit too:
# if it ends with the out-of-memory message, the crash was only a large
# request. Every other fault is a CRASH.
# The exit status is 1 when a real hang or a crash remains.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
run=${1:?usage: fuzz/triage.sh RUN_DIR}
run=$(cd "$run" && pwd)

memory_mb=${TRIAGE_MEMORY_MB:-512}
seconds=${TRIAGE_SECONDS:-20}
plain=${TRIAGE_PLAIN:-$root/build-fuzz/plain/korvel_plain}
checked=${TRIAGE_CHECKED:-$root/build-fuzz/checked/korvel_plain}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

largest_number() { # file
  LC_ALL=C grep -aoE '[0-9]+' "$1" | awk 'length($0) > length(m) || (length($0) == length(m) && $0 > m) { m = $0 } END { print (m == "" ? "-" : m) }'
}

shopt -s nullglob
hangs=("$run"/findings/*/hangs/id:*)
crashes=("$run"/findings/*/crashes/id:*)

real_hangs=0 large=0 oom=0 finished=0 signalled=0
echo "hang triage: ${#hangs[@]} saved hang(s), plain build, ${memory_mb} MB, ${seconds} s"
for f in "${hangs[@]}"; do
  rm -rf "$work/case"
  mkdir "$work/case"
  cp "$f" "$work/case/model.mod"
  start=$(date +%s.%N)
  (
    cd "$work/case"
    ulimit -v $((memory_mb * 1024))
    exec /usr/bin/time -o "$work/usage" -f '%M' timeout "$seconds" "$plain" model
  ) > "$work/stdout" 2> "$work/stderr"
  status=$?
  took=$(echo "$(date +%s.%N) - $start" | bc)
  took=$(printf '%.1f' "$took")
  peak_kb=$(tail -n 1 "$work/usage" 2>/dev/null | grep -E '^[0-9]+$' || echo 0)
  written=$(stat -c %s "$work/case/model.gau" 2>/dev/null || echo 0)
  if [ "$status" -eq 124 ]; then
    if [ "$written" -ge $((1 << 20)) ] || [ "$peak_kb" -ge $((memory_mb * 512)) ]; then
      verdict="large request"
      large=$((large + 1))
    else
      verdict=HANG
      real_hangs=$((real_hangs + 1))
    fi
  elif grep -q '^KORVEL: out of memory$' "$work/stdout"; then
    verdict="out of memory"
    oom=$((oom + 1))
  elif [ "$status" -gt 128 ]; then
    verdict="CRASH (signal $((status - 128)))"
    signalled=$((signalled + 1))
  else
    verdict="finishes (status $status)"
    finished=$((finished + 1))
  fi
  printf '  %-20s %5s s  %6d MB  %10d bytes written  largest number %s  %s\n' \
    "$verdict" "$took" $((peak_kb / 1024)) "$written" "$(largest_number "$f")" "${f#"$root"/}"
done
echo "hangs: $real_hangs real, $large large request(s), $oom out of memory, $finished finish, $signalled crash(es)"

echo "crash replay: ${#crashes[@]} saved crash(es), checked build, allocations up to ${memory_mb} MB"
real_crashes=0 crash_oom=0 passing=0
for f in "${crashes[@]}"; do
  rm -rf "$work/case"
  mkdir "$work/case"
  cp "$f" "$work/case/model.mod"
  (
    cd "$work/case"
    export ASAN_OPTIONS=detect_leaks=0:symbolize=1:allocator_may_return_null=1:max_allocation_size_mb=$memory_mb
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    exec timeout "$seconds" "$checked" model
  ) > "$work/stdout" 2> "$work/stderr"
  status=$?
  report=$(grep -m 1 -E 'ERROR: AddressSanitizer|runtime error' "$work/stderr" | sed 's/^==[0-9]*==//')
  if [ -z "$report" ] && [ "$status" -le 1 ]; then
    verdict="passes (status $status)"
    passing=$((passing + 1))
  elif [[ $report == *"allocator is out of memory"* || $report == *"requested allocation size"* ]]; then
    rm -f "$work/case/model.gau"
    (
      cd "$work/case"
      ulimit -v $((memory_mb * 1024))
      exec timeout "$seconds" "$plain" model
    ) > "$work/stdout" 2> "$work/stderr"
    if grep -q '^KORVEL: out of memory$' "$work/stdout"; then
      verdict="out of memory"
      crash_oom=$((crash_oom + 1))
    else
      verdict="CRASH: $report; the plain build does not end with the out-of-memory message"
      real_crashes=$((real_crashes + 1))
    fi
  else
    [ -n "$report" ] || report="status $status, no report"
    verdict="CRASH: $report"
    real_crashes=$((real_crashes + 1))
  fi
  echo "  $verdict  ${f#"$root"/}"
done
echo "crashes: $real_crashes real, $crash_oom out of memory, $passing pass now"

[ $((real_hangs + signalled + real_crashes)) -eq 0 ]
