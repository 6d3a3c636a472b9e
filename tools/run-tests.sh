#!/usr/bin/env bash
# Builds every library and test under AddressSanitizer and UndefinedBehaviorSanitizer and runs all tests,
# then builds the container fuzzer with clang (installed when missing) and runs it briefly. Prints how long
# each phase took.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-tools.sh

jobs=$(nproc 2>/dev/null || echo 2)
phase_start=$SECONDS
phase_done() {
  echo "== $1: $((SECONDS - phase_start)) s"
  phase_start=$SECONDS
}

cmake -G Ninja -S . -B build/test -DCMAKE_BUILD_TYPE=Sanitize -DKOR_SANITIZE=ON -DKOR_BUILD_EXAMPLES=ON -DKOR_UNITY=ON
cmake --build build/test -j "$jobs"
phase_done build
ctest --test-dir build/test --output-on-failure -j "$jobs"
phase_done tests

bash tools/run-fuzz.sh "${KOR_FUZZ_SECONDS:-30}"
phase_done "fuzz (build and run)"
