#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Does nothing when all of them are there; uses sudo when not run as root.
set -euo pipefail

packages=(
  g++ make cmake pkg-config
  libsdl2-dev libcairo2-dev libfontconfig-dev libx11-dev
  fonts-ipaexfont-gothic fonts-liberation
  libgtest-dev
  xvfb xdotool x11-utils x11-apps openbox
  libxdamage-dev libxtst-dev
  dbus-x11
  ibus ibus-mozc fcitx5 fcitx5-mozc
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "setup: installing ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
