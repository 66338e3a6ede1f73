#!/usr/bin/env bash
# Installs what is missing, builds, and runs the native tests and the tests of the built module.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release
node scripts/fetch_corpus.js
build/release/native_tests --gtest_brief=1
scripts/test_module.sh
