#!/usr/bin/env bash
# Builds the given targets (all, if none) of a CMake preset in build/PRESET.
# Usage: scripts/build.sh PRESET [TARGET]...
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
scripts/install.sh build test
if [[ -n ${CI:-} || CMakePresets.json -nt build/$preset/build.ninja ]]; then
  cmake --preset "$preset" --log-level=WARNING ${CI:+-DCMAKE_COMPILE_WARNING_AS_ERROR=ON}
fi
cmake --build "build/$preset" --target "${@:-all}"
