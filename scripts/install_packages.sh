#!/usr/bin/env bash
# Installs the given Debian packages with apt-get, as root or through sudo.
#   scripts/install_packages.sh PACKAGE...
set -euo pipefail
[ $# -gt 0 ] || exit 0
echo "installing: $*"
sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "$@" >/dev/null
