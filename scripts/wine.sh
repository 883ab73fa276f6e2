#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's own Wine prefix, with
# no display and no messages of Wine's own:
#
#   scripts/wine.sh --init PREFIX        makes the prefix once (wineboot -i)
#   scripts/wine.sh PREFIX PROGRAM.exe [ARG...]
#
# The arguments reach the program as UTF-8 (Wine converts them in the
# locale's character set). The status is the program's, as Wine gives it:
# the low byte of the Windows exit code.
set -euo pipefail
init=no
if [ "${1:-}" = --init ]; then
  init=yes
  shift
fi
[ $# -ge 1 ] || { echo "usage: $0 [--init] PREFIX [PROGRAM.exe ARG...]" >&2; exit 2; }
mkdir -p "$1"
export WINEPREFIX
WINEPREFIX=$(cd "$1" && pwd)
shift
export WINEDEBUG=-all
# No Mono or Gecko to offer to install, no menu entries in the home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
if [ $init = yes ]; then
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    # Several makers at once would each build the prefix: the first one
    # builds it, the others wait.
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      wineboot -i >"$WINEPREFIX.log" 2>&1 || { cat "$WINEPREFIX.log" >&2; exit 1; }
      wineserver -w
    fi
  fi
  exit 0
fi
[ -f "$WINEPREFIX/system.reg" ] || { echo "no Wine prefix in $WINEPREFIX: run $0 --init $WINEPREFIX" >&2; exit 1; }
exec wine "$@"
