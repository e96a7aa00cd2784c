#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine (run as root), then
# configures and builds Talvira in ./build.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake make g++ clang libclang-rt-dev git
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libmuparser-dev   # a yardstick for the interpreter's benchmark only
  fonts-comic-neue fonts-liberation2 fonts-dejavu-core fonts-crosextra-carlito
  qt6-translations-l10n   # Qt's own dialogs in Portuguese (qt_pt_PT)
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
