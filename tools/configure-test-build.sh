#!/usr/bin/env bash
# Configures build/test: the one sanitized build (clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# unity) that the tests, the example and the container fuzzer share. The libraries carry the fuzzer's
# coverage instrumentation, so the fuzzer needs no build of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-tools.sh
cmake -G Ninja -S . -B build/test -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Sanitize -DKOR_SANITIZE=ON -DKOR_BUILD_FUZZ=ON -DKOR_UNITY=ON \
  -DKOR_BUILD_TESTS=ON -DKOR_BUILD_EXAMPLES=ON -DKOR_BUILD_BENCH=OFF
