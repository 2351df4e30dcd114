#!/bin/sh
# Installs the Debian 12 packages that building, running and testing Orvalen need, skipping
# those already present. Uses sudo when not run as root.
set -eu

packages="build-essential cmake git pkg-config qt6-base-dev libjpeg-dev libfontconfig-dev libgtest-dev libxcb1-dev
libbenchmark-dev clang-format fonts-dejavu-core xvfb xdotool openbox x11-utils clang libclang-rt-14-dev
libcli11-dev nlohmann-json3-dev lintian desktop-file-utils appstream valgrind"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
echo "Installing:$missing"
$sudo apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
