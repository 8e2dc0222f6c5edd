#!/usr/bin/env bash
# Time to the first painted frame of trees of 10,000 to 1,000,000 nodes, one screenful's paint while
# scrolling, zooming and panning, the overview's map, and memory per node. Built in BUILD_DIR (bench/run.sh) or build-bench.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-$PWD/build-bench}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DARBOLEX_BENCH=ON -DARBOLEX_TESTS=OFF >/dev/null
fi
ninja -C "$BUILD_DIR" -j1 bench_drawing >/dev/null
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bench/drawing/bench_drawing" "$@"
