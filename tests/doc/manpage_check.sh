#!/usr/bin/env bash
# Renders the manual page as man does and fails on any warning of the
# formatter (an unknown macro, a character it cannot draw, a bad escape).
set -euo pipefail
page=$1
warnings=$(groff -ww -man -Tutf8 -z "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "$warnings"
  exit 1
fi
