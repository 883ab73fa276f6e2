# The work folder of a golden case, shared by run_case.sh and bless.sh,
# which source this file.
#
# prepare_case CASE_DIR WORK copies the case's inputs into the empty folder
# WORK: its files (a symbolic link stays a link) and those named in its
# `inputs` file; then it sets `program` and `args` from the case's
# `program` and `args` files. run_translator BIN_DIR WORK runs the program
# in WORK, with its output in actual.stdout and actual.stderr; its status
# is the program's.
prepare_case() {
  local case_dir=$1 work=$2 f input
  for f in "$case_dir"/* "$case_dir"/.[!.]*; do
    [ -e "$f" ] || continue
    case $(basename "$f") in
      expected.*|args|program|inputs) ;;
      *) cp -R "$f" "$work/" ;;
    esac
  done
  if [ -f "$case_dir/inputs" ]; then
    while IFS= read -r input; do
      [ -n "$input" ] || continue
      cp "$case_dir/$input" "$work/" || return 1
    done < "$case_dir/inputs"
  fi
  program=korvel_plain
  [ -f "$case_dir/program" ] && program=$(head -n 1 "$case_dir/program")
  args=(model)
  [ -f "$case_dir/args" ] && mapfile -t args < "$case_dir/args"
  return 0
}

run_translator() {
  (cd "$2" && exec "$1/$program" "${args[@]}" > actual.stdout 2> actual.stderr)
}
