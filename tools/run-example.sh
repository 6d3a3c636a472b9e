#!/usr/bin/env bash
# Builds the libraries and runs the example of the main road.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/ensure-tools.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -G Ninja -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKOR_BUILD_TESTS=OFF -DKOR_BUILD_EXAMPLES=ON
cmake --build build/release -j "$jobs" --target MainRoad
./build/release/bin/MainRoad
