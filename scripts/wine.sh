#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's own Wine prefix, with
# no display and no messages of Wine's own:
#
#   scripts/wine.sh --init PREFIX        makes the prefix once (wineboot -i)
#                                        and starts its server for the runs
#   scripts/wine.sh --end PREFIX         ends that server and Wine's services
#   scripts/wine.sh PREFIX PROGRAM.exe [ARG...]
#
# The arguments reach the program as UTF-8 (Wine converts them in the
# locale's character set). The status is the program's, as Wine gives it:
# the low byte of the Windows exit code.
set -euo pipefail
init=no
end=no
if [ "${1:-}" = --init ]; then
  init=yes
  shift
elif [ "${1:-}" = --end ]; then
  end=yes
  shift
fi
[ $# -ge 1 ] || { echo "usage: $0 [--init | --end] PREFIX [PROGRAM.exe ARG...]" >&2; exit 2; }
mkdir -p "$1"
export WINEPREFIX
WINEPREFIX=$(cd "$1" && pwd)
shift
export WINEDEBUG=-all
# No Mono or Gecko to offer to install, no menu entries in the home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
# With the addresses of a process drawn at random, one start of Wine in a few
# thousand finds the place of its shared data taken and ends at once, with
# status 1 and not a word: the addresses are fixed where the system allows.
fixed=
if setarch "$(uname -m)" -R true 2>/dev/null; then
  fixed="setarch $(uname -m) -R"
fi
if [ $init = yes ]; then
  # Several makers at once would each build the prefix: the first one
  # builds it, the others wait.
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >"$WINEPREFIX.log" 2>&1 || { cat "$WINEPREFIX.log" >&2; exit 1; }
    wineserver -w
  fi
  # One server for all the runs that follow, kept for five minutes after the
  # last (or until --end): the first program of a server starts Wine's own
  # services, which keep that program's standard error, so they are started
  # here, writing into the log, and not by a program under test, whose
  # standard error would then get what they print (Wine's driver service
  # now and then reports a crash of its own).
  wineserver -p300 </dev/null >>"$WINEPREFIX.log" 2>&1 9>&- || true
  # A prefix made by another version of Wine is brought up to date by the
  # first program Wine starts in it, which then says so on its standard
  # error: this one, not a program under test.
  $fixed wine cmd /c exit </dev/null >>"$WINEPREFIX.log" 2>&1 9>&- || { cat "$WINEPREFIX.log" >&2; exit 1; }
  exit 0
fi
if [ $end = yes ]; then
  wineserver -k 2>/dev/null || true
  exit 0
fi
[ -f "$WINEPREFIX/system.reg" ] || { echo "no Wine prefix in $WINEPREFIX: run $0 --init $WINEPREFIX" >&2; exit 1; }
exec $fixed wine "$@"
