#!/usr/bin/env bash
# The whole batch pipeline (read, build, lay out, name, write the JSON) beside SWI-Prolog walking the
# same SLD trees with a plain meta-interpreter (arbol_sld.pl). Both are timed as whole processes in
# processor time (user + system), case by case and turn by turn, REPS times (6 unless set); "ratio" is
# the median over the turns of our time over the reference's in the same turn (goal: at most 1.0), and
# "B/node" our peak resident bytes per node. Node counts must agree, or the ratio is void and says so.
# Then the phases, as medians of the same turns, from one more run of ours per case: the JSON without
# boxes builds the tree, lays it out by points, names its nodes and writes them into a file; the boxes
# (measuring the texts, the layout fitted to them, its pass over the tree and the longer text) are what
# the JSON with them costs beyond that.
#
#   bench/pipeline/run.sh [CASE...]      (default: every case; REPS=n for the number of turns;
#                                          CLI=path times that batch command instead of building one;
#                                          PHASES=0 leaves the phases out)
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-$PWD/build-bench}"
REPS="${REPS:-6}"
PHASES="${PHASES:-1}"
here=bench/pipeline
TIME=/usr/bin/time
if [ ! -x "$TIME" ] || ! "$TIME" -f %M true >/dev/null 2>&1; then
  echo "GNU time (Debian package 'time') is needed for the processor time and peak memory" >&2
  exit 1
fi
command -v swipl >/dev/null || { echo "swipl is needed for the reference walk" >&2; exit 1; }
cli="${CLI:-$BUILD_DIR/arbolex-cli}"
if [ -z "${CLI:-}" ]; then
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DARBOLEX_TESTS=OFF >/dev/null
  fi
  ninja -C "$BUILD_DIR" -j1 arbolex-cli >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The ten-way tree: ten clauses resolving t(X) into t(f(X)); 1,111,111 nodes down to depth 6.
for _ in 1 2 3 4 5 6 7 8 9 10; do echo 't(X) :- t(f(X)).'; done >"$work/diez.pl"
echo ':- t(a).' >"$work/diez_objetivo.pl"

# name, program, goal, depth limit, cycle detection (si|no)
all_cases=(
  "perm6      $here/permutaciones.pl $here/perm6.pl           100 no"
  "perm7      $here/permutaciones.pl $here/perm7.pl           100 no"
  "perm8      $here/permutaciones.pl $here/perm8.pl           100 no"
  "perm9      $here/permutaciones.pl $here/perm9.pl           100 no"
  "queens8    $here/reinas.pl        $here/reinas8.pl         100 no"
  "nrev-perm7 $here/inversion.pl     $here/inversion7.pl      100 no"
  "ten-way    $work/diez.pl          $work/diez_objetivo.pl     6 no"
  "loops      $here/ciclos.pl        $here/ciclos_objetivo.pl 100 si"
)
cases=()
for line in "${all_cases[@]}"; do
  read -r name _ <<<"$line"
  if [ $# -eq 0 ] || [[ " $* " == *" $name "* ]]; then cases+=("$line"); fi
done
[ ${#cases[@]} -gt 0 ] || { echo "no such case: $*" >&2; exit 2; }

# One process: its processor seconds and peak resident KiB, appended to a file; its output to another.
measure() {
  local record=$1 output=$2
  shift 2
  "$TIME" -f '%U %S %M' -o "$work/time" "$@" >"$output" 2>/dev/null || true
  tail -1 "$work/time" | awk '{ printf "%.3f %d\n", $1 + $2, $3 }' >>"$record"
}

for ((turn = 1; turn <= REPS; turn++)); do
  for line in "${cases[@]}"; do
    read -r name program goal depth cycles <<<"$line"
    flags=(-n "$depth" -f json)
    [ "$cycles" = si ] && flags+=(-c) || flags+=(--no-cycles)
    measure "$work/$name.ours" "$work/$name.json" "$cli" "${flags[@]}" "$program" "$goal"
    { grep -o '"numero_nodos": [0-9]*' "$work/$name.json" || true; } | head -1 | awk '{ print $2 }' >"$work/$name.nodes"
    measure "$work/$name.ref" "$work/$name.swipl" \
      swipl -g main -t halt "$here/arbol_sld.pl" -- "$program" "$goal" "$depth" "$cycles"
    if [ "$PHASES" != 0 ]; then
      # Into a file like the full run, so that the difference is the boxes and not the writing.
      measure "$work/$name.noboxes" "$work/$name.noboxes.json" "$cli" "${flags[@]}" --text-fit no "$program" "$goal"
    fi
    awk '$1 == "nodes" { print $2 }' "$work/$name.swipl" >"$work/$name.refnodes"
  done
done

printf '%-11s %9s %9s %9s %8s %9s %9s %s\n' case nodes "ours s" "swipl s" ratio "B/node" "ns/node" "(ratios by turn)"
for line in "${cases[@]}"; do
  read -r name _ <<<"$line"
  nodes=$(cat "$work/$name.nodes")
  ref_nodes=$(cat "$work/$name.refnodes")
  paste "$work/$name.ours" "$work/$name.ref" | awk -v n="$name" -v nodes="${nodes:-0}" -v rn="${ref_nodes:-0}" '
    function median(a, k,   i, j, t) {
      for (i = 2; i <= k; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
      return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
    }
    {
      k++; ours[k] = $1; ref[k] = $3; if ($2 > kib) kib = $2
      r = $3 > 0.001 ? $3 : 0.001; ratio[k] = $1 / r; turns = turns sprintf(" %.2f", ratio[k])
    }
    END {
      if (nodes == 0) { printf "%-11s %9s %9.2f %9.2f %8s\n", n, "-", median(ours, k), median(ref, k), "no tree"; exit }
      o = median(ours, k); s = median(ref, k); q = median(ratio, k)
      shown = (nodes == rn) ? sprintf("%.2f", q) : "counts differ"
      printf "%-11s %9d %9.2f %9.2f %8s %9.0f %9.0f %s\n", n, nodes, o, s, shown, kib * 1024 / nodes, o * 1e9 / nodes, turns
    }'
done

[ "$PHASES" != 0 ] || exit 0
echo
printf '%-11s %14s %10s %8s\n' case "no boxes s" "boxes s" "boxes %"
for line in "${cases[@]}"; do
  read -r name _ <<<"$line"
  paste "$work/$name.noboxes" "$work/$name.ours" | awk -v n="$name" '
    function median(a, k,   i, j, t) {
      for (i = 2; i <= k; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
      return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
    }
    { k++; plain[k] = $1; full[k] = $3 }
    END {
      p = median(plain, k); f = median(full, k)
      printf "%-11s %14.2f %10.2f %8.0f\n", n, p, f - p, (f > 0 ? 100 * (f - p) / f : 0)
    }'
done
