#!/usr/bin/env bash
# Runs the container fuzzer for a number of seconds: tools/run-fuzz.sh [seconds, default 60]. It is built
# in build/test, the sanitized clang build the tests use (built there first when missing).
# The seeds in fuzz/corpus are read, not changed; new inputs go to the build folder, and a failing
# input is kept there as crash-*, leak-* or timeout-* and ends the script with an error.
set -euo pipefail
seconds="${1:-60}"
cd "$(dirname "$0")/.."
bash tools/configure-test-build.sh >/dev/null

build="build/test"
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" -j "$jobs" --target KORContainerFuzzer

corpus="$build/corpus"
mkdir -p "$corpus"
"$build/bin/KORContainerFuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
  -print_final_stats=1 -artifact_prefix="$build/" "$corpus" fuzz/corpus
