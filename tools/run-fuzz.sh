#!/usr/bin/env bash
# Builds the fuzz targets with clang (under AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# the container fuzzer for a number of seconds: tools/run-fuzz.sh [seconds, default 60].
# The seeds in fuzz/corpus are read, not changed; new inputs go to the build folder, and a failing
# input is kept there as crash-*, leak-* or timeout-* and ends the script with an error.
set -euo pipefail
seconds="${1:-60}"
cd "$(dirname "$0")/.."
bash tools/ensure-tools.sh
if ! command -v clang++ >/dev/null 2>&1; then
  sudo=""
  if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq || true
  $sudo apt-get install -y -qq clang
fi

build="build/fuzz"
jobs=$(nproc 2>/dev/null || echo 2)
cmake -G Ninja -S . -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Sanitize -DKOR_SANITIZE=ON -DKOR_BUILD_FUZZ=ON -DKOR_UNITY=ON \
  -DKOR_BUILD_TESTS=OFF -DKOR_BUILD_EXAMPLES=OFF -DKOR_BUILD_BENCH=OFF
cmake --build "$build" -j "$jobs" --target KORContainerFuzzer

corpus="$build/corpus"
mkdir -p "$corpus"
"$build/bin/KORContainerFuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
  -print_final_stats=1 -artifact_prefix="$build/" "$corpus" fuzz/corpus
