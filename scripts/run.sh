#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Arguments are
# passed on to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display: start this from a desktop session (or set DISPLAY)." >&2
  exit 1
fi
[[ -f build/CMakeCache.txt ]] || cmake -S . -B build -G Ninja
cmake --build build --parallel "$(nproc)" --target Vorlane
exec build/app/Vorlane "$@"
