#!/usr/bin/env bash
# Read and read-plus-write speed on the reference system's library (all its .pl files, concatenated),
# ours beside the reference system's own reader on the same file. Needs swipl for the comparison.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-$PWD/build-bench}"
RUNS="${RUNS:-5}"
ninja -C "$BUILD_DIR" -j1 bench_read_write >/dev/null
corpus="$BUILD_DIR/read_write_corpus.pl"
find /usr/lib/swi-prolog/library -name '*.pl' -print0 | sort -z | xargs -0 awk 1 > "$corpus"
echo "input: $(du -h "$corpus" | cut -f1) of clauses, best of $RUNS runs"
ours=$("$BUILD_DIR/bench/read_write/bench_read_write" "$corpus" "$RUNS")
ref=$(swipl --traditional -g main -t halt bench/read_write/swipl_read_write.pl -- "$corpus" "$RUNS")
value() { echo "$1" | awk -v k="$2" '$1 == k { print $2 }'; }
for k in read_mb_s read_write_mb_s; do
  a=$(value "$ours" "$k"); b=$(value "$ref" "$k")
  printf '%-16s ours %8s MB/s   swipl %8s MB/s   ratio %s\n' "$k" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", a / b }')"
done
