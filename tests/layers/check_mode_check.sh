#!/usr/bin/env bash
# Checks that the check mode stands beside the writers: the flag of a check
# run, check_only, is read only where the run itself behaves otherwise (the
# findings and the reporting path) and by the check hooks, which return at
# once outside a check. A writer calls the hooks without testing it.
#
#   tests/layers/check_mode_check.sh SRC_DIR
#
# Prints every other place that reads the flag and ends with status 1 if any.
set -u
src=${1:?usage: check_mode_check.sh SRC_DIR}

# The scanner still tests the flag around its calls of the hooks.
readers='^(ground/findings\.(h|cpp)|ground/report\.cpp|symbols/model_check\.h)$'

fail=0
while IFS= read -r file; do
  rel=${file#"$src"/}
  [[ $rel =~ $readers ]] && continue
  # Lines of code only: a comment may name the flag.
  if grep -nw check_only "$file" | grep -vE '^[0-9]+:[[:space:]]*(//|/?\*)'; then
    echo "$rel: reads check_only; call a hook of symbols/model_check.h instead"
    fail=1
  fi
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.y' -o -name '*.l' \) | sort)

[ $fail -eq 0 ] && echo "check_only is read only by the findings, the reporting path and the check hooks"
exit $fail
