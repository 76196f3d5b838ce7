#!/usr/bin/env bash
# Installs every Debian package the project needs, when it is missing.
# Safe to run again: when everything is present it only checks and returns.
set -euo pipefail

# dosfstools and fusefat give the tests a real FAT file system (a USB stick's)
# in an image mounted through FUSE.
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libqt6sql6-sqlite qt6-image-formats-plugins qt6-tools-dev qt6-l10n-tools qt6-svg-dev qt6-translations-l10n
  libgl-dev
  libopencv-dev opencv-data
  libjpeg-dev libpng-dev zlib1g-dev
  libsqlite3-dev
  libmagick++-6.q16-dev
  libsodium-dev openssl
  libgtest-dev googletest libbenchmark-dev
  fonts-noto-core fonts-open-sans fonts-liberation
  xvfb xauth poppler-utils
  cups cups-bsd printer-driver-cups-pdf libcups2-dev
  dosfstools fusefat
)

# The fuzz targets (scripts/fuzz.sh) also need clang and its libFuzzer runtime.
if [[ "${1:-}" == "fuzz" ]]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
