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
for_each_source i686-w64-mingw32-g++-posix "${flags[@]}" -idirafter /usr/include -S -o /dev/null SOURCE
