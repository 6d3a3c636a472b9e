#!/usr/bin/env bash
# Builds the libraries and runs the example of the main road. The example is built in build/test, the
# build the tests use (so the test command afterwards only adds the tests); the compiler's output goes to
# build/test/example-build.log and is shown only when the build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/configure-test-build.sh >/dev/null

jobs=$(nproc 2>/dev/null || echo 2)
log=build/test/example-build.log
echo "Building the example (build/test, $jobs jobs)..."
if ! cmake --build build/test -j "$jobs" --target MainRoad >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "The build failed: its whole output is in $log" >&2
  exit 1
fi
./build/test/bin/MainRoad
