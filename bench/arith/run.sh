#!/usr/bin/env bash
# Evaluations per second of is/2 on a generated mixed corpus (small integers, floats, big integers),
# ours beside SWI-Prolog's is/2 on the same expressions, and heap allocations per small-integer
# evaluation (expected 0). Needs swipl for the comparison.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-$PWD/build-bench}"
RUNS="${RUNS:-5}"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DARBOLEX_BENCH=ON -DARBOLEX_TESTS=OFF >/dev/null
fi
ninja -C "$BUILD_DIR" -j1 bench_arith >/dev/null
bench="$BUILD_DIR/bench/arith/bench_arith"
corpus="$BUILD_DIR/arith_corpus.pl"
"$bench" --corpus "$corpus"
echo "corpus: $(wc -l < "$corpus") expressions (1400 small-integer, 300 float, 300 big-integer), best of $RUNS runs"
ours=$("$bench" "$corpus" "$RUNS")
ref=$(swipl --traditional -g main -t halt bench/arith/swipl_arith.pl -- "$corpus" "$RUNS")
value() { echo "$1" | awk -v k="$2" '$1 == k { print $2 }'; }
for k in evals_per_s small_evals_per_s; do
  a=$(value "$ours" "$k"); b=$(value "$ref" "$k")
  printf '%-18s ours %12s   swipl %12s   ratio %s\n' "$k" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", a / b }')"
done
echo "allocations per small-integer evaluation: $(value "$ours" allocations_per_small_eval)"
