#!/usr/bin/env bash
# Builds the Debian package of korvel and checks what it holds.
#
#   scripts/package.sh
#       configures and builds korvel in build-package/ (installing what the
#       build needs when it is missing), then writes the package there.
#   scripts/package.sh --no-build BUILD_DIR OUT_DIR
#       packs what is already built in BUILD_DIR into OUT_DIR (the test
#       suite does this with its own build folder).
#
# The check: the package is named korvel, names its run-time libraries, and
# installs the three programs and the language server, the manual page
# (compressed), the user's guide, the copyright notice, the changelog, the
# example models and the editor files; Emacs, started as Debian starts it
# with the package's files, opens model files in korvel-mode; lintian
# finds no error and no warning (it is installed when missing; its notes
# for information are shown but do not fail the check: its spelling note
# also reads the bytes of machine code, where a compiler's constant may
# spell a word). The last line printed is the path of the package.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = "--no-build" ]; then
  [ $# -eq 3 ] || { echo "usage: $0 [--no-build BUILD_DIR OUT_DIR]" >&2; exit 2; }
  build=$2
  out=$3
else
  build=$root/build-package
  out=$build
  "$root/scripts/setup.sh" "$build" -DBUILD_TESTING=OFF
fi

rm -rf "$out/_CPack_Packages"
mkdir -p "$out"
rm -f "$out"/korvel_*.deb
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"
  exit 1
}
debs=("$out"/korvel_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "no package was written in $out"; exit 1; }

fail=0
files=$(dpkg-deb -c "$deb")
editor_files=()
for path in ./usr/bin/korvel_plain ./usr/bin/korvel_incl ./usr/bin/korvel_incl_gnu ./usr/bin/korvel_lsp \
            ./usr/share/man/man1/korvel_plain.1.gz ./usr/share/doc/korvel/README.md \
            ./usr/share/doc/korvel/copyright ./usr/share/doc/korvel/changelog.Debian.gz \
            ./etc/emacs/site-start.d/50korvel-mode.el; do
  if ! grep -q " $path\$" <<<"$files"; then
    echo "missing from the package: $path"
    fail=1
  fi
done
# The editor files: Vim's for Vim and for Neovim, Neovim's start of the
# language server, and the Emacs mode.
for path in syntax/korvel.vim ftdetect/korvel.vim compiler/korvel.vim; do
  editor_files+=(./usr/share/vim/vimfiles/$path ./usr/share/nvim/site/$path)
done
editor_files+=(./usr/share/nvim/site/plugin/korvel_lsp.lua ./usr/share/emacs/site-lisp/korvel-mode.el)
for path in "${editor_files[@]}"; do
  if ! grep -q " $path\$" <<<"$files"; then
    echo "missing from the package: $path"
    fail=1
  fi
done
for example in "$root"/examples/*.mod; do
  path=./usr/share/doc/korvel/examples/$(basename "$example")
  if ! grep -q " $path\$" <<<"$files"; then
    echo "missing from the package: $path"
    fail=1
  fi
done
for program in korvel_incl korvel_incl_gnu korvel_lsp; do
  if ! grep -q " ./usr/share/man/man1/$program.1.gz -> korvel_plain.1.gz\$" <<<"$files"; then
    echo "missing from the package: the manual page link $program.1"
    fail=1
  fi
done
[ "$(dpkg-deb -f "$deb" Package)" = korvel ] || { echo "the package is not named korvel"; fail=1; }
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6; do
  grep -q "$lib" <<<"$depends" || { echo "the package does not depend on $lib: $depends"; fail=1; }
done

grep -qx /etc/emacs/site-start.d/50korvel-mode.el < <(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles) ||
  { echo "the Emacs start file is no conffile"; fail=1; }

if [ $fail -ne 0 ]; then
  echo "package contents:"
  echo "$files"
  exit 1
fi

# Emacs as Debian starts it, with the package's files alone: the start file
# from site-start.d, the mode on the load path. A .mod file that declares a
# model opens in korvel-mode ahead of Modula-2's mode, an other .mod file in
# that mode, a .mdl file in korvel-mode; the mode is loaded only when a
# model file opens.
if command -v emacs >/dev/null 2>&1; then
  root_dir=$(mktemp -d)
  trap 'rm -rf "$root_dir"' EXIT
  dpkg-deb -x "$deb" "$root_dir"
  printf 'var y;\nvarexo e;\nmodel;\ny = e;\nend;\n' > "$root_dir/model.mod"
  printf 'MODULE Hello;\nEND Hello.\n' > "$root_dir/hello.mod"
  printf 'var y;\n' > "$root_dir/model.mdl"
  printf 'text\n' > "$root_dir/notes.txt"
  modes=$(cd "$root_dir" && emacs -Q --batch -L usr/share/emacs/site-lisp \
      -l etc/emacs/site-start.d/50korvel-mode.el \
      --eval '(progn (find-file "notes.txt") (princ (format "%s " (featurep (quote korvel-mode))))
                     (dolist (f (list "model.mod" "hello.mod" "model.mdl"))
                       (find-file f) (princ (format "%s " major-mode))))' 2>&1)
  if [ "$modes" != "nil korvel-mode m2-mode korvel-mode " ]; then
    echo "Emacs with the package's files: $modes (expected: nil korvel-mode m2-mode korvel-mode)"
    exit 1
  fi
else
  echo "skipped: no emacs to open model files with the package's files"
fi

# The programs of a build with the sanitizers are no programs to ship, and
# go without the hardening that lintian looks for.
if grep -q "^KORVEL_SANITIZE:BOOL=ON" "$build/CMakeCache.txt" 2>/dev/null; then
  echo "skipped: lintian, on the package of a build with the sanitizers"
else
  command -v lintian >/dev/null 2>&1 || "$root/scripts/install_packages.sh" lintian
  # Run as root, lintian warns that it is; that line is no finding.
  if ! lintian --fail-on error,warning --display-info "$deb" 2> >(grep -v "running with root privileges" >&2); then
    echo "lintian has findings on $deb"
    exit 1
  fi
  echo "lintian: no findings"
fi

echo "package checked: programs, language server, compressed manual page, guide, copyright, changelog, examples, editor files, dependencies and Emacs's start"
echo "$deb"
