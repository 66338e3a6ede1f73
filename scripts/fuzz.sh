#!/usr/bin/env bash
# Builds and seeds the fuzzer, and runs it for ten minutes or until it finds something, which it saves in build/fuzz.
# Arguments go to libFuzzer, as in `npm run fuzz -- -fork=8 -max_total_time=1800`.
# To replay a finding: build/sanitize/parse_fuzzer build/fuzz/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release kiv_varn_parser_bridge
scripts/build.sh sanitize parse_fuzzer
node scripts/fetch_corpus.js
node fuzz/prepare.js

cd build/fuzz
mkdir -p found
../sanitize/parse_fuzzer -dict=dictionary -max_len=4096 -timeout=10 -max_total_time=600 \
  -ignore_timeouts=0 -ignore_ooms=0 "$@" found seeds
