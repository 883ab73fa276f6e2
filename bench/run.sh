#!/usr/bin/env bash
# Translation benchmark: builds an optimised korvel, translates generated
# model files of each kind at growing sizes and checks that translation
# stays linear, fast and within its memory bound.
#
#   bench/run.sh [KIND...]
#
# KIND: flat loop sum vars initval shocks comments (default: all).
# SIZES (environment): the sizes in MB (2^20 bytes), whole numbers,
# smallest first (default "4 16 64"). The checks compare the first and
# the last size.
# KORVEL (environment): a translator program to measure instead of the
# Release build, to compare two versions.
# BASE (environment): an older translator measured side by side with it,
# on the same files in the same rounds; the table shows how many times
# faster the measured one is, and BASE's peak.
# SPEEDUP (environment): how many times as fast as BASE each kind must be
# at the last size (default 0.95).
# ROUNDS (environment): measuring passes over all files (default 3).
# MAX_IPB (environment): the most instructions per byte that a translation
# of the smallest flat file may take (default 150), counted with valgrind
# when it is there.
# MAX_REPORT_BPB, MAX_CHECK_IPB (environment): the most bytes of report and
# instructions (with valgrind) per byte of the smallest flat file that a
# language server's check of it by korvel_lsp beside the program may take
# (defaults 7 and 215, for the smallest of the default sizes).
#
# Per kind and size it prints the best wall time of several runs (other
# work on the machine only ever slows a run down), the throughput, and the
# peak resident memory, read from one more run with its addresses fixed
# (setarch -R) on one processor (bench/measure.py says why): the same
# figure every time, where one with random addresses spreads by some
# 150 KB, more than the 1 % of the small kinds' peaks that the speed check
# allows. Where the system refuses that, the run goes with random
# addresses and the script says so. The files (about 600 MB at the default sizes) are
# made in a temporary folder, in memory where possible, and removed at the
# end. Checks:
#   scaling  time per MB at the last size <= 1.2 x time per MB at the first
#   speed    with BASE: every kind measured at least SPEEDUP x as fast as
#            BASE at the last size (SPEEDUP, default 0.95: no slower, with 5 %
#            for the noise of a shared machine), and its peak no higher than
#            BASE's (within 1 %)
#   memory   flat: peak <= 3 x the file; sum: <= 6 x the file; loop: <= the
#            generated program; each + 4 MB, the translator's own footprint
#            on an empty model; the others: <= 32 x model block + 64 MB
#   stream   initval, shocks, comments (everything after a small model
#            block): peak at the last size within 4 MB of the first
#   work     flat: instructions per byte at the first size at most MAX_IPB
#            (with valgrind): the runs of pieces that carry the equations
#            past the parser in one token each save some 40 % of them,
#            which no output shows and the machine's speed does not move
#   report   flat, when korvel_lsp stands beside the program: the bytes per
#            byte that its check worker reports (the token records, 8 bytes
#            each, and the names) and, with valgrind, its instructions per
#            byte, which only the server's memory and speed would show
# For `loop` the model block is a few lines that expand to many equations:
# its sizes, throughput and model block are counted in the generated
# program's bytes instead of the model file's.
# Ends with status 1 when a check fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench
kinds=("$@")
[ ${#kinds[@]} -gt 0 ] || kinds=(flat loop sum vars initval shocks comments)
read -r -a sizes <<< "${SIZES:-4 16 64}"

if [ -n "${KORVEL:-}" ]; then
  program=$(cd "$(dirname "$KORVEL")" && pwd)/$(basename "$KORVEL")
else
  echo "building a Release build in $(basename "$build")/ ..."
  "$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG" >/dev/null
  program=$build/korvel_plain
fi
base=
[ -z "${BASE:-}" ] || base=$(cd "$(dirname "$BASE")" && pwd)/$(basename "$BASE")

# The peak memory is read with /usr/bin/time (Debian package time).
if [ ! -x /usr/bin/time ]; then
  "$root/scripts/install_packages.sh" time ||
    echo "no /usr/bin/time: peaks include the measuring script's own memory" >&2
fi

# The files live in memory where possible: writing them back to a disk
# while translations are timed would slow those down.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  work=$(mktemp -d -p /dev/shm)
else
  work=$(mktemp -d)
fi
trap 'rm -rf "$work"' EXIT

mb() { awk -v b="$1" 'BEGIN { printf "%.3f", b / 1048576 }'; }

failed=0
random_peaks=0
check() { # ok? message
  if [ "$1" = 1 ]; then
    echo "  ok    $2"
  else
    echo "  FAIL  $2"
    failed=1
  fi
}

results=$work/results
: > "$results"
# Runs per size and round: more where a run is short. All files are made
# first; then every kind and size is measured in ROUNDS passes (default 3),
# minutes apart, so that a slow spell of the machine (other work, or the
# machine slowing down after the files were made) sets no figure alone.
# The best time of all runs is the figure.
runs_for() {
  if [ "$1" -le 1 ]; then echo 8
  elif [ "$1" -le 4 ]; then echo 5
  elif [ "$1" -le 16 ]; then echo 3
  else echo 2
  fi
}
rounds=${ROUNDS:-3}
declare -A best_of=() peak_of=() file_of=() model_of=() base_of=() base_peak_of=()
min_speedup=${SPEEDUP:-0.95}
echo "making the model files ..."
for kind in "${kinds[@]}"; do
  for size in "${sizes[@]}"; do
    key=$kind-$size
    mkdir -p "$work/$key"
    read -r file_of[$key] model_of[$key] < <(python3 "$root/bench/generate.py" "$kind" "$size" "$work/$key/model.mod")
  done
done
for ((round = 1; round <= rounds; ++round)); do
  echo "round $round of $rounds ..."
  for kind in "${kinds[@]}"; do
    for size in "${sizes[@]}"; do
      key=$kind-$size
      dir=$work/$key
      if ! read -r best median peak_kb status placed < <(python3 "$root/bench/measure.py" "$(runs_for "$size")" "$dir" "$program" model); then
        echo "$kind at $size MB: the translation failed" >&2
        exit 1
      fi
      if [ "$status" != 0 ]; then
        echo "$kind at $size MB: the translation ended with status $status" >&2
        failed=1
      fi
      if [ -z "${best_of[$key]:-}" ] || awk -v a="$best" -v b="${best_of[$key]}" 'BEGIN { exit !(a < b) }'; then
        best_of[$key]=$best
      fi
      [ "$placed" = fixed ] || random_peaks=1
      [ "${peak_of[$key]:-0}" -ge "$peak_kb" ] || peak_of[$key]=$peak_kb
      if [ -n "$base" ]; then
        read -r best _ peak_kb _ placed < <(python3 "$root/bench/measure.py" "$(runs_for "$size")" "$dir" "$base" model) || true
        [ "$placed" = fixed ] || random_peaks=1
        if [ -z "${base_of[$key]:-}" ] || awk -v a="$best" -v b="${base_of[$key]}" 'BEGIN { exit !(a < b) }'; then
          base_of[$key]=$best
        fi
        [ "${base_peak_of[$key]:-0}" -ge "$peak_kb" ] || base_peak_of[$key]=$peak_kb
      fi
      # A loop is measured by what it expands to: the generated program.
      [ "$kind" != loop ] || file_of[$key]=$(stat -c %s "$dir/model.gau") model_of[$key]=${file_of[$key]}
      rm -f "$dir/model.gau"
    done
  done
done

# The memory bound of a kind, in MB, from the file's and the model block's size.
limit_mb() { # kind file_mb model_mb
  case $1 in
    flat) awk -v s="$2" 'BEGIN { printf "%.1f", 3 * s + 4 }' ;;
    sum) awk -v s="$2" 'BEGIN { printf "%.1f", 6 * s + 4 }' ;;
    loop) awk -v s="$2" 'BEGIN { printf "%.1f", s + 4 }' ;;
    *) awk -v m="$3" 'BEGIN { printf "%.1f", 32 * m + 64 }' ;;
  esac
}

printf '%-9s %9s %9s %8s %9s %9s %9s %8s %9s\n' kind "size MB" "model MB" seconds "MB/s" "peak MB" "limit MB" "x base" "base peak"
for kind in "${kinds[@]}"; do
  for size in "${sizes[@]}"; do
    key=$kind-$size
    size_mb=$(mb "${file_of[$key]}")
    model_mb=$(mb "${model_of[$key]}")
    limit=$(limit_mb "$kind" "$size_mb" "$model_mb")
    speedup=-
    [ -z "${base_of[$key]:-}" ] || speedup=$(awk -v b="${base_of[$key]}" -v t="${best_of[$key]}" 'BEGIN { printf "%.2f", b / t }')
    awk -v k="$kind" -v s="$size_mb" -v m="$model_mb" -v t="${best_of[$key]}" -v p="${peak_of[$key]}" -v l="$limit" -v x="$speedup" -v bp="${base_peak_of[$key]:-0}" 'BEGIN {
      printf "%-9s %9.2f %9.3f %8.3f %9.1f %9.1f %9.1f %8s %9s\n", k, s, m, t, s / t, p / 1024, l, x, (bp > 0 ? sprintf("%.1f", bp / 1024) : "-") }'
    echo "$kind $size_mb $model_mb ${best_of[$key]} ${peak_of[$key]} $limit $speedup ${base_peak_of[$key]:-0}" >> "$results"
  done
done

[ "$random_peaks" = 0 ] ||
  echo "note: the system refused fixed addresses or one processor for the peaks' runs: each peak may be up to some 150 KB off"
echo
echo "checks (${sizes[0]} MB against ${sizes[-1]} MB):"
for kind in "${kinds[@]}"; do
  first=$(awk -v k="$kind" '$1 == k { print; exit }' "$results")
  last=$(awk -v k="$kind" '$1 == k { l = $0 } END { print l }' "$results")
  read -r _ s1 _ t1 p1 _ <<< "$first"
  read -r _ sn _ tn pn _ <<< "$last"
  ratio=$(awk -v a="$t1" -v b="$s1" -v c="$tn" -v d="$sn" 'BEGIN { printf "%.2f", (c / d) / (a / b) }')
  ok=$(awk -v r="$ratio" 'BEGIN { print (r <= 1.2) ? 1 : 0 }')
  check "$ok" "$kind: scaling, time per MB ${sizes[-1]} MB / ${sizes[0]} MB = $ratio (at most 1.2)"
  over=$(awk -v k="$kind" '$1 == k && $5 / 1024 > $6 { n++ } END { print n + 0 }' "$results")
  check "$([ "$over" = 0 ] && echo 1 || echo 0)" "$kind: memory, peak within the limit at every size"
  if [ -n "$base" ]; then
    read -r _ _ _ _ _ _ speedup base_peak <<< "$last"
    ok=$(awk -v r="$speedup" -v m="$min_speedup" 'BEGIN { print (r >= m) ? 1 : 0 }')
    check "$ok" "$kind: speed, $speedup x as fast as $(basename "$base") at ${sizes[-1]} MB (at least $min_speedup)"
    ok=$(awk -v p="$pn" -v b="$base_peak" 'BEGIN { print (p <= 1.01 * b) ? 1 : 0 }')
    check "$ok" "$kind: peak $(mb $((pn * 1024))) MB, $(basename "$base") $(mb $((base_peak * 1024))) MB at ${sizes[-1]} MB (not higher)"
  fi
  case $kind in
    initval|shocks|comments)
      growth=$(awk -v a="$p1" -v b="$pn" 'BEGIN { printf "%.1f", (b - a) / 1024 }')
      ok=$(awk -v g="$growth" 'BEGIN { print (g <= 4) ? 1 : 0 }')
      check "$ok" "$kind: streaming, peak grows by $growth MB (at most 4)"
      ;;
  esac
done
# The instructions that a command takes, counted by valgrind's callgrind.
instructions() { # COMMAND...
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
if [[ " ${kinds[*]} " == *" flat "* ]] && command -v valgrind >/dev/null 2>&1; then
  max_ipb=${MAX_IPB:-150}
  dir=$work/flat-${sizes[0]}
  count=$(cd "$dir" && instructions "$program" model.mod)
  rm -f "$dir/model.gau"
  per_byte=$(awk -v c="${count:-0}" -v b="${file_of[flat-${sizes[0]}]}" 'BEGIN { printf "%.0f", c / b }')
  ok=$(awk -v p="$per_byte" -v m="$max_ipb" 'BEGIN { print (p > 0 && p <= m) ? 1 : 0 }')
  check "$ok" "flat: work, $per_byte instructions per byte at ${sizes[0]} MB (at most $max_ipb)"
fi
# A language server's check of the smallest flat file, by the worker beside
# the measured program: the bytes of its report per byte of the file (its
# token records and names are most of it, and what the server then holds)
# and, with valgrind, its instructions per byte.
lsp=$(dirname "$program")/korvel_lsp
if [[ " ${kinds[*]} " == *" flat "* ]] && [ -x "$lsp" ]; then
  max_report=${MAX_REPORT_BPB:-7}
  max_check_ipb=${MAX_CHECK_IPB:-215}
  model=$work/flat-${sizes[0]}/model.mod
  report=$("$lsp" --check-worker < "$model" | wc -c)
  per_byte=$(awk -v r="$report" -v b="${file_of[flat-${sizes[0]}]}" 'BEGIN { printf "%.1f", r / b }')
  ok=$(awk -v p="$per_byte" -v m="$max_report" 'BEGIN { print (p > 0 && p <= m) ? 1 : 0 }')
  check "$ok" "flat: a server's check reports $per_byte bytes per byte at ${sizes[0]} MB (at most $max_report)"
  if command -v valgrind >/dev/null 2>&1; then
    count=$(instructions "$lsp" --check-worker < "$model")
    per_byte=$(awk -v c="${count:-0}" -v b="${file_of[flat-${sizes[0]}]}" 'BEGIN { printf "%.0f", c / b }')
    ok=$(awk -v p="$per_byte" -v m="$max_check_ipb" 'BEGIN { print (p > 0 && p <= m) ? 1 : 0 }')
    check "$ok" "flat: a server's check takes $per_byte instructions per byte at ${sizes[0]} MB (at most $max_check_ipb)"
  fi
fi
exit "$failed"
