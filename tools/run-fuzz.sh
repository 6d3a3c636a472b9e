#!/usr/bin/env bash
# Runs the fuzzers for a number of seconds each (side by side on two cores or more): tools/run-fuzz.sh [container seconds, default 60]
# [naming-graph seconds, default 30]; 0 skips one. They are built in build/test, the sanitized clang
# build the tests use (built there first when missing).
# The seeds in fuzz/corpus and fuzz/naming-corpus are read, not changed; new inputs go to the build
# folder, and a failing input is kept there as crash-*, leak-* or timeout-* and ends the script with
# an error.
set -euo pipefail
seconds="${1:-60}"
naming_seconds="${2:-30}"
cd "$(dirname "$0")/.."
bash tools/configure-test-build.sh >/dev/null

build="build/test"
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" -j "$jobs" --target KORContainerFuzzer KORNamingGraphFuzzer

# With two cores or more the two fuzzers run side by side; the script fails when either fails.
# The per-input time limits are for hangs only: a sanitized run on two busy cores may take seconds on an input.
run_container_fuzzer() {
  corpus="$build/corpus"
  mkdir -p "$corpus"
  "$build/bin/KORContainerFuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=120 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$build/" "$corpus" fuzz/corpus
}

# The naming-graph reader: a small stream must cost little, hence the lower memory limit. The standard output
# is closed, in case a trace of the graph library is switched on in the environment.
run_naming_fuzzer() {
  naming_corpus="$build/naming-corpus"
  mkdir -p "$naming_corpus"
  "$build/bin/KORNamingGraphFuzzer" -max_total_time="$naming_seconds" -max_len=16384 -timeout=60 \
    -rss_limit_mb=2048 -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$build/naming-" \
    "$naming_corpus" fuzz/naming-corpus
}

pids=()
if [ "$seconds" -gt 0 ]; then
  if [ "$jobs" -ge 2 ]; then run_container_fuzzer & pids+=($!); else run_container_fuzzer; fi
fi
if [ "$naming_seconds" -gt 0 ]; then
  if [ "$jobs" -ge 2 ]; then run_naming_fuzzer & pids+=($!); else run_naming_fuzzer; fi
fi
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
exit "$status"
