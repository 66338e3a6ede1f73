#!/usr/bin/env bash
# Formats the C++ sources in place, or with --check only reports what is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install.sh lint
if [[ ${1:-} == --check ]]; then mode=(--dry-run --Werror); else mode=(-i); fi
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' | xargs -0 clang-format-14 "${mode[@]}"
