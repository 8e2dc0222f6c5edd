#!/usr/bin/env bash
# The whole batch pipeline (read, build, lay out, name, write the JSON) on trees of ten thousand to a few
# hundred thousand nodes, beside SWI-Prolog walking the same SLD trees with a plain meta-interpreter
# (arbol_sld.pl). Both are timed as whole processes; "ratio" is our time over the reference's (goal: at
# most 1.0). Node counts must agree, or the comparison is void and the line says so.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-$PWD/build-bench}"
here=bench/pipeline
TIME=/usr/bin/time
if [ ! -x "$TIME" ] || ! "$TIME" -f %M true >/dev/null 2>&1; then
  echo "GNU time (Debian package 'time') is needed for the peak memory figures" >&2
  exit 1
fi
command -v swipl >/dev/null || { echo "swipl is needed for the reference walk" >&2; exit 1; }
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DARBOLEX_TESTS=OFF >/dev/null
fi
ninja -C "$BUILD_DIR" -j1 arbolex-cli >/dev/null
cli="$BUILD_DIR/arbolex-cli"
out="$BUILD_DIR/pipeline_tree.json"
measures="$BUILD_DIR/pipeline_time.txt"
trap 'rm -f "$out" "$measures"' EXIT

# name, program, goal, cycle detection (si|no)
cases=(
  "perm6      permutaciones perm6             no"
  "perm7      permutaciones perm7             no"
  "perm8      permutaciones perm8             no"
  "queens8    reinas        reinas8           no"
  "nrev-perm7 inversion     inversion7        no"
  "loops      ciclos        ciclos_objetivo   si"
)
depth=100

printf '%-11s %9s %9s %11s %10s %9s %9s %7s\n' case nodes "ours s" "nodes/s" "bytes/node" "swipl s" "swipl n" ratio
for line in "${cases[@]}"; do
  read -r name program goal cycles <<<"$line"
  flags=(-n "$depth" -f json -o "$out")
  [ "$cycles" = si ] && flags+=(-c)
  "$TIME" -f '%e %M' -o "$measures" "$cli" "${flags[@]}" "$here/$program.pl" "$here/$goal.pl"
  read -r ours_s ours_kb <"$measures"
  nodes=$(grep -o '"numero_nodos": [0-9]*' "$out" | head -1 | awk '{ print $2 }')

  ref_nodes=$("$TIME" -f '%e %M' -o "$measures" swipl -g main -t halt "$here/arbol_sld.pl" -- \
                "$here/$program.pl" "$here/$goal.pl" "$depth" "$cycles" | awk '$1 == "nodes" { print $2 }')
  read -r ref_s _ <"$measures"

  awk -v n="$name" -v nodes="$nodes" -v s="$ours_s" -v kb="$ours_kb" -v rs="$ref_s" -v rn="$ref_nodes" 'BEGIN {
    if (s <= 0) s = 0.005; if (rs <= 0) rs = 0.005
    ratio = (nodes == rn) ? sprintf("%.2f", s / rs) : "counts differ"
    printf "%-11s %9d %9.2f %11.0f %10.0f %9.2f %9d %7s\n", n, nodes, s, nodes / s, kb * 1024 / nodes, rs, rn, ratio
  }'
done
