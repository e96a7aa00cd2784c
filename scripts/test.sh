#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96
ctest --test-dir build --output-on-failure -j"$(nproc)"
# The interpreter's tests once more under AddressSanitizer and UBSan, with a
# short fuzzing run.
if [ -f scripts/sanitize-interpreter.sh ]; then
  bash scripts/sanitize-interpreter.sh build-asan
fi
