#!/usr/bin/env bash
# Builds the two test executables holding the side-by-side thread tests under ThreadSanitizer and runs those
# tests. Not part of the CI command: a second instrumented build of the libraries does not fit its time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-tools.sh

jobs=$(nproc 2>/dev/null || echo 2)
flags="-fsanitize=thread -O1 -g1"
cmake -G Ninja -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOR_UNITY=ON \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread
cmake --build build/tsan -j "$jobs" --target GeometricObjectsTOVTests GeometricOperatorsTests
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
build/tsan/bin/GeometricObjectsTOVTests --gtest_filter='KORContainerThreadsTest.*'
build/tsan/bin/GeometricOperatorsTests --gtest_filter='KOROperatorThreadsTest.*'
