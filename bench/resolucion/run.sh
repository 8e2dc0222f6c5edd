#!/usr/bin/env bash
# Tree building: the fast builder against the reference algorithms, and a million-node tree against a
# small one (time per node, peak memory per node).
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-$PWD/build-bench}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DARBOLEX_BENCH=ON -DARBOLEX_TESTS=OFF >/dev/null
fi
ninja -C "$BUILD_DIR" -j1 bench_resolucion >/dev/null
"$BUILD_DIR/bench/resolucion/bench_resolucion"
