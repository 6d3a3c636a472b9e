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

# The guide and the framework documents cite only names and paths that exist.
python3 tools/check-docs.py
bash tools/configure-test-build.sh
cmake --build build/test -j "$jobs"
# One name, one thing: public header file names, interface names and identifiers (the generated ones too).
python3 tools/check-unique-names.py build/test
phase_done build
# Every test executable runs its tests in a shuffled order, so that a test leaning on another's leftovers fails;
# the seed is printed, and KOR_TEST_SEED replays an order. Only a failing test's own lines reach the log, so that
# a failure is not buried under the passing tests. Any failure fails the run: the failed tests run once more only
# to show whether the failure comes back.
seed="${KOR_TEST_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}"
echo "== tests shuffled with seed $seed (replay: KOR_TEST_SEED=$seed bash tools/run-tests.sh)"
export GTEST_BRIEF=1 GTEST_SHUFFLE=1 GTEST_RANDOM_SEED="$seed"
status=0
ctest --test-dir build/test --output-on-failure -j "$jobs" || status=$?
if [ "$status" -ne 0 ]; then
  echo "== the failed tests once more, for the log only: this run has failed whatever they do now"
  ctest --test-dir build/test --output-on-failure --rerun-failed -j "$jobs" || true
  echo "== tests FAILED (seed $seed)"
  exit "$status"
fi
phase_done tests

bash tools/run-fuzz.sh "${KOR_FUZZ_SECONDS:-30}" "${KOR_NAMING_FUZZ_SECONDS:-20}"
phase_done fuzz
