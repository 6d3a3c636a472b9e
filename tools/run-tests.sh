#!/usr/bin/env bash
# Builds every library and test (a unity build) under AddressSanitizer and UndefinedBehaviorSanitizer and
# runs all tests, then, where clang is present, a short run of the container fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-tools.sh

jobs=$(nproc 2>/dev/null || echo 2)
# Unity build: sources compiled in batches keep CI within its time on two cores.
cmake -G Ninja -S . -B build/test -DCMAKE_BUILD_TYPE=Sanitize -DKOR_SANITIZE=ON -DKOR_BUILD_EXAMPLES=ON -DKOR_UNITY=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

if command -v clang++ >/dev/null 2>&1; then
  bash tools/run-fuzz.sh "${KOR_FUZZ_SECONDS:-30}"
fi
