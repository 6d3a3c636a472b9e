#!/usr/bin/env bash
# Builds every library, test and fuzzer once, with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, runs all tests, then runs the fuzzers briefly. Prints how long each phase took.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-tools.sh

jobs=$(nproc 2>/dev/null || echo 2)
# Each phase's wall time and the processor time of its commands (the fairer figure on a busy machine).
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
children_cpu=0
read_children_cpu() {
  # `times` runs in this shell, not in a subshell, so that it counts this shell's finished commands.
  times > "$times_file"
  children_cpu=$(awk 'END { split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%d", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' \
    "$times_file")
}
phase_start=$SECONDS
read_children_cpu
phase_cpu=$children_cpu
phase_done() {
  read_children_cpu
  echo "== $1: $((SECONDS - phase_start)) s, processor $((children_cpu - phase_cpu)) s"
  phase_start=$SECONDS
  phase_cpu=$children_cpu
}

bash tools/configure-test-build.sh
cmake --build build/test -j "$jobs"
phase_done build
# Only a failing test's own lines reach the log, so that a failure is not buried under the passing tests. A test
# that fails is run once more: a failure that does not come back still stands in the log, with its output.
GTEST_BRIEF=1 ctest --test-dir build/test --output-on-failure --repeat until-pass:2 -j "$jobs"
phase_done tests

bash tools/run-fuzz.sh "${KOR_FUZZ_SECONDS:-30}" "${KOR_NAMING_FUZZ_SECONDS:-20}"
phase_done fuzz
