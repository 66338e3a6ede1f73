#!/usr/bin/env bash
# Shows which code the native and the module tests reach: prints the totals, and leaves a page per file in
# build/coverage/html and the lines that no test runs in build/coverage/unreached.txt. A copy of the tree is built with
# clang's coverage counters, so that the module in build/ stays as it was.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install.sh build test sanitize
node scripts/fetch_corpus.js

out=$PWD/build/coverage
copy=$out/tree
rm -rf "$out"
mkdir -p "$copy"
tar -c --exclude=./build --exclude=./node_modules --exclude=./corpus --exclude=./.git . | tar -x -C "$copy"
ln -s "$PWD/node_modules" "$PWD/corpus" "$copy"

counters='-fprofile-instr-generate -fcoverage-mapping'
cmake -S "$copy" -B "$copy/build/coverage" -G Ninja --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="-O1 $counters" -DCMAKE_EXE_LINKER_FLAGS="$counters" -DCMAKE_MODULE_LINKER_FLAGS="$counters"
cmake --build "$copy/build/coverage"

# Node's test runner starts a process per file, so each process writes a profile of its own.
export LLVM_PROFILE_FILE=$out/profiles/%p.profraw
"$copy/build/coverage/native_tests" --gtest_brief=1
"$copy/scripts/test_module.sh"
llvm-profdata-14 merge -sparse "$out"/profiles/*.profraw -o "$out/tests.profdata"

report=(-instr-profile="$out/tests.profdata" "$copy/build/kiv_varn_parser_bridge.node"
  -object "$copy/build/coverage/native_tests" "$copy/src")
llvm-cov-14 show "${report[@]}" -format=html -output-dir="$out/html"
llvm-cov-14 show "${report[@]}" -format=text |
  awk -v prefix="$copy/src/" 'index($0, prefix) == 1 { file = substr($0, length(prefix) + 1) }
    /^ *[0-9]+\| *0\|/ { print file $0 }' >"$out/unreached.txt"
llvm-cov-14 report "${report[@]}" | sed -n "1p;\$p"
echo "Unreached lines: $(wc -l <"$out/unreached.txt") in build/coverage/unreached.txt; pages in build/coverage/html"
