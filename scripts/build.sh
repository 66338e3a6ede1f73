#!/usr/bin/env bash
# Builds the given targets (all, if none) of a CMake preset in build/PRESET.
# Usage: scripts/build.sh PRESET [TARGET]...
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
scripts/install.sh build test
[[ build/$preset/build.ninja -nt CMakePresets.json ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build "build/$preset" --target "${@:-all}"
