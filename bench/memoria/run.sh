#!/usr/bin/env bash
# Memory the program holds once a big tree has been replaced by a small one, in the main window as the
# user drives it. Built in BUILD_DIR (bench/run.sh) or build-bench.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-$PWD/build-bench}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DARBOLEX_BENCH=ON -DARBOLEX_TESTS=OFF >/dev/null
fi
ninja -C "$BUILD_DIR" -j1 bench_memoria >/dev/null
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bench/memoria/bench_memoria" "$@"
