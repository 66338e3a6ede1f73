#!/usr/bin/env bash
# The checks that need no run: formatting, the direction of includes, clang-tidy, and a compile for 32-bit Windows.
set -euo pipefail
cd "$(dirname "$0")/.."

for_each_source() { find src -name '*.cpp' -print0 | xargs -0 -P "$(nproc)" -I SOURCE "$@"; }

scripts/install.sh build lint
scripts/format.sh --check
node scripts/check_includes.js

flags=(-std=c++20 -Wall -Wextra -Werror -DFMT_HEADER_ONLY -Isrc -isystem node_modules/node-api-headers/include)
for_each_source clang-tidy-14 --quiet SOURCE -- "${flags[@]}" -fno-caret-diagnostics

# The header-only libraries are the same for every target, so the host's copies will do.
compile_for_windows=(i686-w64-mingw32-g++-posix "${flags[@]}" -idirafter /usr/include)
# Precompiling what nearly every file includes saves most of the time.
mkdir -p build/lint
echo '#include "ast/parse_result.h"' >build/lint/common.h
"${compile_for_windows[@]}" -x c++-header build/lint/common.h
for_each_source "${compile_for_windows[@]}" -include build/lint/common.h -S -o /dev/null SOURCE
