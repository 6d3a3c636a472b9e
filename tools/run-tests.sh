#!/usr/bin/env bash
# Builds every library and test under AddressSanitizer and UndefinedBehaviorSanitizer and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-tools.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -G Ninja -S . -B build/test -DCMAKE_BUILD_TYPE=Sanitize -DKOR_SANITIZE=ON -DKOR_BUILD_EXAMPLES=ON
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"
