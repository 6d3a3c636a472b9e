#!/usr/bin/env bash
# Installs, with apt-get, whatever the build needs and this machine lacks.
set -euo pipefail

missing=()
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v ninja >/dev/null 2>&1 || missing+=(ninja-build)
command -v g++ >/dev/null 2>&1 || missing+=(g++)
command -v clang++ >/dev/null 2>&1 || missing+=(clang)
# The fuzzer's run-time library, which the sanitized build links into the container fuzzer.
compgen -G '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a' >/dev/null || missing+=(libclang-rt-dev)
command -v python3 >/dev/null 2>&1 || missing+=(python3)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
[ -f /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev)
command -v pkg-config >/dev/null 2>&1 || missing+=(pkg-config)
# The off-screen pictures: EGL without a display server, Mesa's software renderer, libjpeg-turbo.
[ -f /usr/include/EGL/egl.h ] || missing+=(libegl-dev)
compgen -G '/usr/lib/*/libOpenGL.so' >/dev/null || missing+=(libopengl-dev)
compgen -G '/usr/lib/*/dri/swrast_dri.so' >/dev/null || missing+=(libgl1-mesa-dri)
[ -f /usr/include/jpeglib.h ] || missing+=(libjpeg62-turbo-dev)

optional=()
command -v ccache >/dev/null 2>&1 || optional+=(ccache)

if [ ${#missing[@]} -eq 0 ] && [ ${#optional[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1; then
  sudo="sudo"
fi

if ! command -v apt-get >/dev/null 2>&1; then
  if [ ${#missing[@]} -ne 0 ]; then
    echo "missing tools: ${missing[*]} (and no apt-get to install them)" >&2
    exit 1
  fi
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq || true
if [ ${#missing[@]} -ne 0 ]; then
  $sudo apt-get install -y -qq "${missing[@]}"
fi
# ccache only speeds repeated builds: go on without it.
if [ ${#optional[@]} -ne 0 ]; then
  $sudo apt-get install -y -qq "${optional[@]}" || true
fi
