#!/usr/bin/env bash
# How the translator meets its surroundings: standard streams that are
# closed, full or read by a program that stops early; output names that
# lead to the model file; model files with an upper-case extension; --help
# and --version. Everything is made in a fresh work folder at run time.
#   tests/driver/surroundings.sh GROUP BIN_DIR WORK VERSION
# GROUP is one of: pipes, closed, links, names, options, interrupt.
set -u
group=$1
bin=$2
work=$3
version=$4
korvel=$bin/korvel_plain

rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

fail=0
# check LABEL EXPECTED ACTUAL
check() {
  if [ "$2" != "$3" ]; then
    printf '%s:\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
    fail=1
  fi
}
# same_file LABEL EXPECTED-FILE ACTUAL-FILE
same_file() {
  if ! cmp -s "$2" "$3"; then
    echo "$1: $3 differs from $2"
    diff -u "$2" "$3" | head -n 20
    fail=1
  fi
}

lost_messages="KORVEL: could not write the messages to standard output"

# A small model whose initval block leaves 30000 shocks without a value:
# its messages are far more than a pipe holds.
write_big_model() {
  { echo "var y;"
    echo "varexo e1-e30000;"
    echo "model;"
    echo "y = y(-1) + e1;"
    echo "end;"
    echo "initval;"
    echo "y = 1;"
    echo "end;"
    echo "steady;"
  } > "$1"
}

case $group in
pipes)
  write_big_model m.mod
  "$korvel" m > ref.stdout 2> ref.stderr
  check "status of a normal run" 0 $?
  cp m.gau ref.gau
  check "a normal run writes nothing on standard error" "" "$(cat ref.stderr)"

  # A reader that takes one byte and goes away.
  rm -f m.gau
  "$korvel" m 2> err | head -c 1 > /dev/null
  check "status when the reader went away" 1 "${PIPESTATUS[0]}"
  check "standard error when the reader went away" "$lost_messages" "$(cat err)"
  same_file "the program when the reader went away" ref.gau m.gau

  rm -f m.gau
  "$korvel" m > /dev/full 2> err
  check "status with a full standard output" 1 $?
  check "standard error with a full standard output" "$lost_messages" "$(cat err)"
  same_file "the program with a full standard output" ref.gau m.gau

  # An earlier failure keeps its status: the scanner's 2 after a message.
  { echo "var x1-x12;"; printf 'var '; head -c 17000 /dev/zero | tr '\0' a; echo ";"; } > long.mod
  "$korvel" long > /dev/full 2> err
  check "status of a scanner failure with a full standard output" 2 $?
  check "standard error of a scanner failure with a full standard output" \
    "input buffer overflow, can't enlarge buffer because scanner uses REJECT
$lost_messages" "$(cat err)"

  "$korvel" --help > /dev/full 2> err
  check "status of --help with a full standard output" 1 $?
  check "standard error of --help with a full standard output" "$lost_messages" "$(cat err)"
  ;;

closed)
  # The messages must not land in the program when standard output is
  # closed: each closed descriptor is taken by /dev/null. Their length
  # makes them reach the descriptor while the program is written.
  write_big_model m.mod
  "$korvel" m > /dev/null
  check "status of a normal run" 0 $?
  cp m.gau ref.gau
  for closed in "1" "0 1" "0 1 2" "2" "0"; do
    rm -f m.gau
    case $closed in
      "1") "$korvel" m >&- ;;
      "0 1") "$korvel" m <&- >&- ;;
      "0 1 2") "$korvel" m <&- >&- 2>&- ;;
      "2") "$korvel" m > /dev/null 2>&- ;;
      "0") "$korvel" m > /dev/null <&- ;;
    esac
    check "status with descriptors $closed closed" 0 $?
    same_file "the program with descriptors $closed closed" ref.gau m.gau
  done
  ;;

links)
  # An output name that leads to the model file: refused before anything
  # is truncated.
  printf 'var y;\nmodel;\ny = 1;\nend;\n' > model.txt
  cp model.txt s.mod
  ln -s s.mod s.gau
  cp model.txt h.mod
  ln h.mod h.gau
  cp model.txt l.mdl
  ln -s l.mdl l.gau
  mkdir sub
  cp model.txt sub/d.mod
  ln -s ../sub/d.mod sub/d.gau
  for name in s.mod h.mod l.mdl sub/d.mod; do
    base=${name%.*}
    out=$("$korvel" "$base")
    check "status when $base.gau is $name" 1 $?
    check "message when $base.gau is $name" "KORVEL: $base.gau is the model file $name; nothing is written" "$out"
    same_file "the model file when $base.gau is $name" model.txt "$name"
  done
  # A link to another file is followed and written as before.
  cp model.txt o.mod
  ln -s elsewhere.gau o.gau
  "$korvel" o > /dev/null
  check "status with a link to another file" 0 $?
  check "the link's target is written" "end;" "$(tail -n 1 elsewhere.gau)"
  ;;

names)
  # Model files whose extension on disk is in upper case.
  printf 'var y;\nmodel;\ny = 1;\nend;\n' > model.txt
  cp model.txt GROWTH.MOD
  cp model.txt Rbc.Mdl
  mkdir ref
  cp model.txt ref/GROWTH.mod
  cp model.txt ref/Rbc.mod
  (cd ref && "$korvel" GROWTH > /dev/null && "$korvel" Rbc > /dev/null)
  for arg in GROWTH.MOD Rbc.Mdl; do
    base=${arg%.*}
    out=$("$korvel" "$arg")
    check "status for $arg" 0 $?
    check "messages for $arg" "" "$out"
    same_file "the program for $arg" "ref/$base.gau" "$base.gau"
  done
  # Only the argument as named is tried: the messages stay as they were.
  out=$("$korvel" GROWTH)
  check "status for GROWTH" 1 $?
  check "message for GROWTH" "KORVEL: could not open GROWTH.mod or GROWTH.mdl" "$out"
  out=$("$korvel" growth.MOD)
  check "status for growth.MOD" 1 $?
  check "message for growth.MOD" "KORVEL: could not open growth.mod or growth.mdl" "$out"
  check "no program for a model file not found" "" "$(ls growth.gau 2>/dev/null)"
  # A directory of the model's name is no model file, nor is a file that
  # opens but cannot be read (/proc/self/mem fails at its first byte): an
  # older program stays as it was.
  mkdir dm.mod
  ln -s /proc/self/mem mem.mod
  for row in "dm:a directory" "mem:a read error"; do
    name=${row%%:*}
    echo "older" > "$name.gau"
    out=$("$korvel" "$name")
    check "status for $name.mod, $row" 1 $?
    check "message for $name.mod, $row" "KORVEL: could not open $name.mod or $name.mdl" "$out"
    check "the older program stays for $name.mod" "older" "$(cat "$name.gau")"
    out=$("$korvel" --check "$name.mod")
    check "status of --check for $name.mod" 1 $?
    check "--check for $name.mod says why" \
      "$name.mod: error: could not open $name.mod (${row#*:}) or $name.mdl (no such file)" "$out"
  done
  ;;

interrupt)
  # A translation waits for the rest of its model on a pipe, its program
  # begun; a signal then removes the program and ends the run with 128 +
  # the signal's number. Job control gives the translation a process
  # group of its own, with the signals' default actions.
  set -m
  for signal in INT TERM HUP; do
    rm -f slow.mod slow.gau
    mkfifo slow.mod
    { printf 'var y;\nmodel;\ny = 1'; sleep 30; } > slow.mod &
    writer=$!
    "$korvel" slow > /dev/null &
    run=$!
    for _ in $(seq 100); do [ -e slow.gau ] && break; sleep 0.05; done
    check "the program is begun before SIG$signal" yes "$([ -e slow.gau ] && echo yes)"
    kill -s "$signal" "$run"
    wait "$run"
    status=$?
    kill -- -"$writer" 2> /dev/null
    wait "$writer" 2> /dev/null
    check "status after SIG$signal" "$((128 + $(kill -l "$signal")))" "$status"
    check "no program after SIG$signal" "" "$(ls slow.gau 2> /dev/null)"
  done
  # A signal the caller ignores stays ignored: the run goes on to its end.
  rm -f slow.mod slow.gau
  mkfifo slow.mod
  { printf 'var y;\nmodel;\ny = 1'; sleep 1; printf ';\nend;\n'; } > slow.mod &
  writer=$!
  (trap '' HUP; exec "$korvel" slow > /dev/null) &
  run=$!
  for _ in $(seq 100); do [ -e slow.gau ] && break; sleep 0.05; done
  kill -s HUP "$run"
  wait "$run"
  check "status after an ignored SIGHUP" 0 $?
  check "the program after an ignored SIGHUP" "end;" "$(tail -n 1 slow.gau)"
  wait "$writer"
  ;;

options)
  for program in korvel_plain korvel_incl korvel_incl_gnu; do
    out=$("$bin/$program" --version)
    check "status of $program --version" 0 $?
    check "$program --version" "$program $version" "$out"
    out=$("$bin/$program" --help)
    check "status of $program --help" 0 $?
    check "$program --help begins with the synopsis" "Usage: $program MODEL" "$(head -n 1 <<<"$out")"
    check "$program --help names the manual" 1 "$(grep -c "man $program" <<<"$out")"
    check "$program --help lists --check" 1 "$(grep -c -- "$program --check MODEL" <<<"$out")"
  done
  check "--help and --version write no file" "" "$(ls)"
  # A check writes no file, whatever it finds.
  printf 'var y;\nmodel;\ny = 1 + x;\nend;\n' > m.mod
  for program in korvel_plain korvel_incl korvel_incl_gnu; do
    out=$("$bin/$program" --check m.mod)
    check "status of $program --check" 1 $?
    check "$program --check" "m.mod:3:9: warning: 'x' is not declared; it is copied into the program as it stands" "$out"
  done
  check "--check writes no file" "m.mod" "$(ls)"
  # The scanner's own failure is a finding too, with the scanner's status.
  { printf 'var y;\nmodel;\ny = '; head -c 20000 /dev/zero | tr '\0' 'x'; printf ';\nend;\n'; } > m.mod
  out=$("$korvel" --check m 2> err.txt)
  check "status of --check when the scanner stops" 2 $?
  check "--check when the scanner stops" \
    "m.mod:3:5: error: a name longer than 16382 bytes begins here: the scanner holds no longer token, and the run stops" "$out"
  check "--check when the scanner stops writes nothing on standard error" "" "$(cat err.txt)"
  rm err.txt
  out=$("$korvel" --check)
  check "status of --check without a model" 1 $?
  check "--check without a model" "Error: KORVEL needs the name of the model file" "$out"
  rm m.mod
  # Only alone are they options; a model file of such a name is given
  # with its directory.
  out=$("$korvel" --help extra)
  check "status of --help with another argument" 1 $?
  check "--help with another argument names a model" \
    "KORVEL: could not open --help.mod or --help.mdl" "$out"
  printf 'var y;\nmodel;\ny = 1;\nend;\n' > ./--help.mod
  "$korvel" ./--help > /dev/null
  check "status of ./--help" 0 $?
  check "./--help is translated" "end;" "$(tail -n 1 ./--help.gau)"
  ;;

*)
  echo "unknown group: $group"
  exit 2
  ;;
esac
exit $fail
