# Sourced by run_case.sh and bless.sh: what a case folder holds besides its
# expected files, and how a work folder is made from it.
#
# A case folder holds the model files (any *.mod, *.mdl and other inputs,
# copied into the work folder) and:
#   inputs           further input files kept elsewhere (the example models),
#                    one path a line, relative to the case folder; they are
#                    copied into the work folder too
#   links            symbolic links made in the work folder, one a line: the
#                    link's name, a blank, its target (model.gau /dev/full
#                    makes every write of the program fail)
#   args             the command-line arguments, one per line (default: model);
#                    an empty file means no argument at all
#   program          which program to run (default: korvel_plain)
#   expected.gau     the generated program; without it no .gau may be written
#   expected.stdout  standard output (default: empty)
#   expected.stderr  standard error (default: empty)
#   expected.status  exit status (default: 0)

# Fills the empty folder WORK from CASE_DIR and sets `program` and `args`.
#   setup_case CASE_DIR WORK
setup_case() {
  local case_dir=$1 work=$2 f input name target
  for f in "$case_dir"/* "$case_dir"/.[!.]*; do
    [ -e "$f" ] || continue
    case $(basename "$f") in
      expected.*|args|program|inputs|links) ;;
      *) cp -R "$f" "$work/" ;;
    esac
  done
  if [ -f "$case_dir/inputs" ]; then
    while IFS= read -r input; do
      [ -n "$input" ] || continue
      cp "$case_dir/$input" "$work/" || return 1
    done < "$case_dir/inputs"
  fi
  if [ -f "$case_dir/links" ]; then
    while read -r name target; do
      [ -n "$name" ] || continue
      ln -s "$target" "$work/$name" || return 1
    done < "$case_dir/links"
  fi
  program=korvel_plain
  [ -f "$case_dir/program" ] && program=$(head -n 1 "$case_dir/program")
  args=(model)
  if [ -f "$case_dir/args" ]; then
    mapfile -t args < "$case_dir/args"
  fi
  return 0
}

# Runs the case's program in WORK, with its output in actual.stdout and
# actual.stderr; the status is the program's.
#   run_translator BIN_DIR WORK
run_translator() {
  (cd "$2" && exec "$1/$program" "${args[@]}" > actual.stdout 2> actual.stderr)
}
