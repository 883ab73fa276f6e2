#!/usr/bin/env bash
# Checks that the folders of src/ include each other one way only.
#
#   tests/layers/include_check.sh SRC_DIR
#
# The layers, lowest first; a folder may include its own headers and those
# of lower layers, never those of its own layer or of a higher one:
#   ground                 the output writer, reporting, the settings
#   symbols                variable table, tokens and queues, texts
#   loops codegen          loop expansion; model writers, value expressions
#   values commands        value, shock and covariance writers; commands
#   grammar scanner        the parser and the scanner
#   driver                 the programs' entry point and preamble
#   lsp                    the language server
# One exception: the grammar reads the scanner's line counter and tells it
# where an equation may begin (grammar -> scanner). The generated parser.hpp
# holds the token kinds and yyparse; only the grammar, the scanner and
# driver/translation.cpp include it.
# Within a folder, the files include each other one way too: no header and
# its source (x.h and x.cpp, one unit) may reach themselves again through
# the includes of other units.
# Prints every include that breaks a rule and ends with status 1 if any.
set -u
src=${1:?usage: include_check.sh SRC_DIR}

layer_of() {
  case $1 in
    ground) echo 0 ;;
    symbols) echo 1 ;;
    loops|codegen) echo 2 ;;
    values|commands) echo 3 ;;
    grammar|scanner) echo 4 ;;
    driver) echo 5 ;;
    lsp) echo 6 ;;
    *) echo unknown ;;
  esac
}

fail=0
# "unit included-unit" pairs: a unit is a file's path without its ending.
edges=
report() {
  echo "$1: $2"
  fail=1
}

while IFS= read -r file; do
  rel=${file#"$src"/}
  folder=${rel%%/*}
  own=$(layer_of "$folder")
  if [ "$own" = unknown ]; then
    report "$rel" "a folder outside the layers"
    continue
  fi
  while IFS= read -r line; do
    target=$(sed -E 's/^#include "([^"]*)".*/\1/' <<<"$line")
    if [ "$target" = parser.hpp ]; then
      case $folder/ in
        grammar/|scanner/) ;;
        *) [ "$rel" = driver/translation.cpp ] || report "$rel" "includes parser.hpp" ;;
      esac
      continue
    fi
    to=${target%%/*}
    if [ "$to" = "$target" ]; then
      report "$rel" "includes \"$target\", which names no folder"
      continue
    fi
    unit=${rel%.*}
    [ "${target%.h}" = "$unit" ] || edges+="$unit ${target%.h}"$'\n'
    [ "$to" = "$folder" ] && continue
    [ "$folder/$to" = grammar/scanner ] && continue
    layer=$(layer_of "$to")
    if [ "$layer" = unknown ]; then
      report "$rel" "includes \"$target\" from a folder outside the layers"
    elif [ "$layer" -ge "$own" ]; then
      report "$rel" "includes \"$target\": $folder may not include $to"
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*/#include /')
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.y' -o -name '*.l' \) | sort)

# tsort names the units of a loop on its error stream.
if ! loop=$(printf '%s' "$edges" | tsort 2>&1 >/dev/null); then
  report "include loop" "$(sed -n 's/^tsort: //p' <<<"$loop" | tail -n +2 | paste -sd ' ')"
fi

if [ $fail -eq 0 ]; then
  echo "includes run one way: ground <- symbols <- loops, codegen <- values, commands <- grammar, scanner <- driver <- lsp"
fi
exit $fail
