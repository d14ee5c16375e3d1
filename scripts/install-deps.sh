#!/usr/bin/env bash
# Installs what building, running and testing the client needs (Debian, as root).
# Quiet when everything is already there.
set -euo pipefail

pkgs=(
  cmake ninja-build g++ pkg-config ccache mold
  qt6-base-dev qt6-base-dev-tools libqt6network6 libqt6svg6
  libqscintilla2-qt6-dev
  libsdl2-mixer-dev fluid-soundfont-gm libmp3lame-dev
  zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation
  xvfb xauth imagemagick
  locales
  clang libclang-rt-dev
)
# The number readers are tested under these locales (a comma as decimal mark).
locales_needed=(de_DE fr_FR)

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
missing_locales=()
for l in "${locales_needed[@]}"; do
  locale -a 2>/dev/null | grep -qx "$l.utf8" || missing_locales+=("$l")
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "These packages are missing: ${missing[*]}" >&2
  echo "Run this script as root (or with sudo) to install them." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
for l in "${missing_locales[@]}"; do
  localedef -i "$l" -f UTF-8 "$l.UTF-8"
done
