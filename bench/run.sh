#!/usr/bin/env bash
# Builds an optimised tree in build-bench/ and runs every benchmark folder's run.sh, which builds its
# own targets there (BUILD_DIR) and prints its figures.
set -euo pipefail
cd "$(dirname "$0")/.."
export BUILD_DIR="$PWD/build-bench"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DARBOLEX_BENCH=ON -DARBOLEX_TESTS=OFF \
  >/dev/null
# One failing benchmark does not hide the figures of the others; the status tells.
status=0
for script in bench/*/run.sh; do
  echo "== ${script%/run.sh}"
  bash "$script" || { echo "(failed: $script)"; status=1; }
done
exit $status
