#!/usr/bin/env bash
# Installs what is missing and builds the given targets (all, if none) of a CMake preset in build/PRESET.
# Usage: scripts/build.sh PRESET [TARGET]...
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift

groups=(build)
[[ ! -d tests ]] || groups+=(test)
[[ $preset == release ]] || groups+=(sanitize)
scripts/install.sh "${groups[@]}"

if [[ -n ${CI:-} || CMakePresets.json -nt build/$preset/build.ninja ]]; then
  cmake --preset "$preset" --log-level=WARNING ${CI:+-DCMAKE_COMPILE_WARNING_AS_ERROR=ON}
fi
cmake --build "build/$preset" --target "${@:-all}"
