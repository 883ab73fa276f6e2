#!/usr/bin/env bash
# The Windows programs' file names and interruptions, run under Wine: paths
# with '\' and drive letters (Wine's Z: is /), names in upper case, with
# blanks and with letters beyond ASCII, models with CR LF line ends, a
# directory or an unreadable file as model, the names refused, and Ctrl-C.
# Each program written is compared with the one the Linux program writes
# for the same model file.
#   tests/driver/windows.sh LINUX_BIN_DIR WINDOWS_BIN_DIR WORK
# WINDOWS_BIN_DIR holds commands named as the Linux programs that run the
# Windows programs under Wine (tests/windows/wine_setup.sh makes them).
set -u
linux=$1/korvel_plain
korvel=$2/korvel_plain
work=$3

rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
work=$(pwd)

fail=0
# check LABEL EXPECTED ACTUAL
check() {
  if [ "$2" != "$3" ]; then
    printf '%s:\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
    fail=1
  fi
}

printf 'var y;\nmodel;\ny = 1;\nend;\n' > plain.txt
# CR LF line ends, a comment whose line ends are copied with it, and the
# byte that ends a file read in the text mode of Windows (Ctrl-Z).
printf 'var y;\r\nvarexo e;\r\nmodel;\r\n/* a comment\r\n with \032 in it */\r\ny = e;\r\nend;\r\n' > crlf.txt

# The program the Linux program writes for the model file MODEL, as a
# translation of the base name BASE writes it. The Linux program is given
# a plain name of as many bytes, whose place in the log's lines BASE then
# takes: where the lines break depends on their lengths alone.
#   expected_program MODEL BASE
expected_program() {
  local LC_ALL=C stand_in line
  stand_in=$(printf '%*s' "${#2}" '' | tr ' ' m)
  rm -rf ref
  mkdir ref
  cp "$1" "ref/$stand_in.mod"
  (cd ref && "$linux" "$stand_in" > /dev/null)
  while IFS= read -r line; do
    case $line in
      '_logname = "'*|'output file = '*)
        printf '%s%s%s\n' "${line%%"$stand_in"*}" "$2" "${line#*"$stand_in"}" ;;
      *) printf '%s\n' "$line" ;;
    esac
  done < "ref/$stand_in.gau"
}

# The folder of each run, as Windows names it.
drive=$(printf 'Z:%s' "$work/run" | tr / '\\')

# One run a row, in a fresh folder `run`:
#   label | model file made (a folder where it ends in /; after ':', the
#   model's text: plain or crlf; - for none) | folder run in, within run |
#   argument (--check and a blank before it make a check) | status |
#   message | program written, from the folder run in (none: no .gau file)
rows=(
  "backslashes|models/sub/growth.mod|.|models\\sub\\growth|0||models/sub/growth.gau"
  "backslashes and the extension|models/sub/growth.mod|.|models\\sub\\growth.mod|0||models/sub/growth.gau"
  "the parent folder|growth.mod|sub|..\\growth|0||../growth.gau"
  "a dot in a folder's name|v1.2/rbc.mod|.|v1.2\\rbc|0||v1.2/rbc.gau"
  "a drive letter|growth.mod|.|$drive\\growth.mod|0||growth.gau"
  "a drive letter and slashes|growth.mod|.|Z:$work/run/growth|0||growth.gau"
  "an extension in upper case|GROWTH.MOD|.|GROWTH.MOD|0||GROWTH.gau"
  "the file's name in upper case (Windows ignores the case)|GROWTH.MOD|.|GROWTH|0||GROWTH.gau"
  "a blank|my models/growth model.mod|.|my models\\growth model|0||my models/growth model.gau"
  "a letter beyond ASCII|modelle/wachstum_ä.mod|.|modelle\\wachstum_ä|0||modelle/wachstum_ä.gau"
  "CR LF line ends|growth.mod:crlf|.|growth|0||growth.gau"
  "a directory as model|dm.mod/|.|dm|1|KORVEL: could not open dm.mod or dm.mdl|none"
  "a directory as model, checked|dm.mod/|.|--check dm.mod|1|dm.mod: error: could not open dm.mod (a directory) or dm.mdl (no such file)|none"
  "a model that cannot be read|mem.mod>/proc/self/mem|.|mem|1|KORVEL: could not open mem.mod or mem.mdl|none"
  "a model that cannot be read, checked|mem.mod>/proc/self/mem|.|--check mem.mod|1|mem.mod: error: could not open mem.mod (a read error) or mem.mdl (no such file)|none"
  "a missing model with a letter beyond ASCII|-|.|fehlt_ä|1|KORVEL: could not open fehlt_ä.mod or fehlt_ä.mdl|none"
  "a second dot|my.growth.mod|.|my.growth.mod|1|Error: my.growth.mod is an invalid filename for KORVEL|none"
  "another extension after a backslash|models/growth.txt|.|models\\growth.txt|1|Error: models\\growth.txt is an invalid filename for KORVEL|none"
  "a dot at the end|growth.mod|.|growth.|1|Error: growth. is an invalid filename for KORVEL|none"
)

for row in "${rows[@]}"; do
  IFS='|' read -r label model folder arg status message program <<<"$row"
  rm -rf run
  mkdir -p "run/$folder"
  text=plain.txt
  case $model in
    -) ;;
    */) mkdir -p "run/$model" ;;
    *'>'*) ln -s "${model#*>}" "run/${model%%>*}" ;;
    *)
      [ "${model#*:}" != "$model" ] && text=${model#*:}.txt && model=${model%%:*}
      mkdir -p "run/$(dirname "$model")"
      cp "$text" "run/$model"
      ;;
  esac
  args=("$arg")
  [ "${arg#--check }" != "$arg" ] && args=(--check "${arg#--check }")
  out=$(cd "run/$folder" && "$korvel" "${args[@]}" 2> "$work/stderr")
  check "$label: status" "$status" $?
  check "$label: message" "$message" "$out"
  check "$label: standard error" "" "$(cat stderr)"
  if [ "$program" = none ]; then
    check "$label: no program" "" "$(find run -name '*.gau')"
  else
    # The base name: the argument without its extension.
    expected_program "$text" "${args[0]%.[Mm][Oo][Dd]}" > expected.gau
    if ! cmp -s expected.gau "run/$folder/$program"; then
      echo "$label: run/$folder/$program is not the Linux program's translation"
      diff -u expected.gau "run/$folder/$program" | head -n 20
      fail=1
    fi
  fi
done

# Ctrl-C while the program is written: Wine turns SIGINT into the
# console's Ctrl-C. The run ends with STATUS_CONTROL_C_EXIT, 0xC000013A,
# of which Wine gives the low byte, 58. Job control gives the translation
# a process group of its own, with the signals' default actions.
set -m
rm -rf run
mkdir run
mkfifo run/slow.mod
{ printf 'var y;\nmodel;\ny = 1'; sleep 30; } > run/slow.mod &
writer=$!
(cd run && exec "$korvel" slow > /dev/null) &
translation=$!
for _ in $(seq 600); do [ -e run/slow.gau ] && break; sleep 0.05; done
check "the program is begun before Ctrl-C" yes "$([ -e run/slow.gau ] && echo yes)"
kill -s INT "$translation"
wait "$translation"
check "status after Ctrl-C" 58 $?
kill -- -"$writer" 2> /dev/null
wait "$writer" 2> /dev/null
check "no program after Ctrl-C" "" "$(ls run/slow.gau 2> /dev/null)"

exit $fail
