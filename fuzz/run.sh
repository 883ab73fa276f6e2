#!/usr/bin/env bash
# Fuzzes the translator with afl-fuzz for the given number of minutes.
#
#   fuzz/run.sh MINUTES
#
# Installs AFL++ when it is missing, builds korvel_plain with afl-clang-fast
# in build-fuzz/ (once with the address and undefined-behaviour checkers,
# once without), makes a seed corpus from the test and example models, and
# runs one afl-fuzz instance per core (at most FUZZ_JOBS, default 8; two
# cores are enough).
# Each run keeps its findings in build-fuzz/runs/<date-time>/; at the end
# the executions, crashes and hangs of all instances are printed, with the
# inputs that caused them, and fuzz/triage.sh replays every saved hang to
# tell real hangs from large requests (see there).
#
# A name range such as x1-x666666661 asks for that many variables, and a
# loop or sum over a huge range for that many copies: time and memory follow
# the range, not the file size. The plain instances therefore run with a
# memory limit (FUZZ_MEMORY_MB, default 512), under which such inputs end
# with the out-of-memory message. The checked ones cannot take one (the
# address checker reserves far more address space than it uses): their
# allocator refuses any single request above the same size instead, and
# the time limit of each execution bounds the rest. The address checker
# reports a refused request as a fault, so such inputs are saved as
# crashes; fuzz/triage.sh tells them apart.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

minutes=${1:-}
if ! [[ $minutes =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: fuzz/run.sh MINUTES" >&2
  exit 2
fi

if ! command -v afl-fuzz >/dev/null 2>&1 || ! command -v afl-clang-fast++ >/dev/null 2>&1; then
  "$root/scripts/install_packages.sh" afl++
fi

# Two instrumented builds: one with the address and undefined-behaviour
# checkers, which catch faults that do not crash, and a plain one, about
# ten times faster, which finds new paths sooner. The instances share their
# queues, so the checked build also runs every input the plain one finds.
# flex, bison and cmake come with setup.sh.
build=$root/build-fuzz
mkdir -p "$build"
for kind in checked plain; do
  sanitize=OFF
  [ $kind = plain ] || sanitize=ON
  "$root/scripts/setup.sh" "$build/$kind" \
    -DCMAKE_C_COMPILER=afl-clang-fast -DCMAKE_CXX_COMPILER=afl-clang-fast++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_SANITIZE=$sanitize -DBUILD_TESTING=OFF \
    > "$build/$kind.build.log" 2>&1 || { cat "$build/$kind.build.log"; exit 1; }
done

run=$build/runs/$(date +%Y%m%d-%H%M%S)
seeds=$run/seeds
findings=$run/findings
mkdir -p "$seeds" "$findings"

# Seeds: every small model of the tests and examples, once each.
shopt -s nullglob
for f in "$root"/tests/golden/cases/*/*.mod "$root"/tests/golden/cases/*/*.mdl \
         "$root"/tests/golden/cases/*/*/*.mod "$root"/examples/*.mod; do
  [ -f "$f" ] && [ "$(stat -c %s "$f")" -le 8192 ] || continue
  cp "$f" "$seeds/$(sha1sum < "$f" | cut -c1-16).mod"
done
echo "seeds: $(ls "$seeds" | wc -l)"

# The translator takes a model name and writes <name>.gau beside the model,
# so each instance gets a scratch folder on a memory file system where
# afl-fuzz puts its input as model.mod.
scratch_base=/dev/shm
[ -d "$scratch_base" ] && [ -w "$scratch_base" ] || scratch_base=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$scratch_base/korvelfuzzXXXXXX")
cleanup() {
  for pid in "${pids[@]:-}"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
pids=()
trap cleanup EXIT
trap 'exit 130' INT TERM

cores=$(nproc)
jobs=${FUZZ_JOBS:-8}
[ "$jobs" -le "$cores" ] || jobs=$cores
[ "$jobs" -ge 1 ] || jobs=1

memory_mb=${FUZZ_MEMORY_MB:-512}

# A sanitizer finding must abort so that afl-fuzz counts it as a crash.
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:allocator_may_return_null=1:max_allocation_size_mb=$memory_mb
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:symbolize=0
export AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_NO_AFFINITY=1
export AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1

echo "fuzzing for $minutes minute(s) with $jobs instance(s); findings in ${run#"$root"/}"
for ((i = 0; i < jobs; i++)); do
  if [ "$i" -eq 0 ]; then name=main role=-M; else name=secondary$i role=-S; fi
  # The main instance and every second one run the checked build.
  kind=checked memory=none
  [ $((i % 2)) -eq 0 ] || kind=plain memory=$memory_mb
  target=$build/$kind/korvel_plain
  mkdir -p "$scratch/$name"
  afl-fuzz "$role" "$name" -i "$seeds" -o "$findings" -x "$root/fuzz/korvel.dict" \
    -t 1000 -m "$memory" -V $((minutes * 60)) -f "$scratch/$name/model.mod" \
    -- "$target" "$scratch/$name/model" > "$run/$name.log" 2>&1 &
  echo "  $name: $kind build"
  pids+=($!)
done

status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
pids=()
if [ "$status" -ne 0 ]; then
  echo "an afl-fuzz instance failed; see the logs in ${run#"$root"/}:" >&2
  tail -n 20 "$run"/*.log >&2
  exit 1
fi

stat_of() { # stats-file key...
  local file=$1 key
  shift
  for key in "$@"; do
    sed -n "s/^$key *: *//p" "$file" | head -n 1 | grep . && return
  done
  echo 0
}
execs=0 crashes=0 hangs=0
for stats in "$findings"/*/fuzzer_stats; do
  execs=$((execs + $(stat_of "$stats" execs_done)))
  crashes=$((crashes + $(stat_of "$stats" saved_crashes unique_crashes)))
  hangs=$((hangs + $(stat_of "$stats" saved_hangs unique_hangs)))
done
echo "executions: $execs"
echo "crashes: $crashes"
echo "hangs: $hangs"
for f in "$findings"/*/crashes/id:* "$findings"/*/hangs/id:*; do
  echo "  ${f#"$root"/}"
done
if [ $((crashes + hangs)) -gt 0 ]; then
  echo "replay one with: cp INPUT DIR/model.mod && timeout 10 ${build#"$root"/}/checked/korvel_plain DIR/model"
fi
TRIAGE_MEMORY_MB=${TRIAGE_MEMORY_MB:-$memory_mb} "$root/fuzz/triage.sh" "$run"
