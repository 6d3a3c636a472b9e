#!/usr/bin/env bash
# Builds the libraries and runs the example of the main road: an optimised build without sanitizers in
# build/example, compiled as the tests are (unity batches of 16 sources). The compiler's output goes to
# build/example/build.log and is shown only when the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-tools.sh

jobs=$(nproc 2>/dev/null || echo 2)
build=build/example
cmake -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKOR_UNITY=ON -DKOR_BUILD_TESTS=OFF \
  -DKOR_BUILD_EXAMPLES=ON -DKOR_BUILD_BENCH=OFF >/dev/null
echo "Building the example ($build, $jobs jobs)..."
if ! cmake --build "$build" -j "$jobs" --target MainRoad >"$build/build.log" 2>&1; then
  tail -n 60 "$build/build.log"
  echo "The build failed: its whole output is in $build/build.log" >&2
  exit 1
fi
"./$build/bin/MainRoad"
