#!/usr/bin/env bash
# Time and size of the drawing's files (EPS, PDF, SVG, PNG) for full ten-way trees of about 1,000 and
# 10,000 nodes, as ratios to drawing the same tree on the canvas. Built in BUILD_DIR (bench/run.sh) or
# build-bench.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-$PWD/build-bench}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DARBOLEX_BENCH=ON -DARBOLEX_TESTS=OFF >/dev/null
fi
ninja -C "$BUILD_DIR" -j1 bench_export >/dev/null
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bench/export/bench_export" "$@"
