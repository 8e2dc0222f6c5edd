#!/usr/bin/env bash
# Regenerates the reference data from SWI-Prolog, the oracle the tests compare with:
#   scripts/refresh-reference.sh            rewrites every tests/reference/TOPIC/expected.* file
#   scripts/refresh-reference.sh --check    regenerates into a temporary folder and fails on any difference
#
# Layout: each folder tests/reference/TOPIC/ that holds a generate.pl is a topic, with
#   the inputs     one .txt file written by hand (cases.txt, goals.txt ...; the topic's generate.pl
#                  says its format), beside any fixtures the generator reads (.pl files)
#   generate.pl    run as `swipl tests/reference/TOPIC/generate.pl -- INPUT OUTPUT`, writes the results
#   expected.*     what it wrote (expected.tsv, expected.txt ...), committed; the tests read only this
# A new topic needs only these three; the tests that read its expected file name it themselves.
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
case "${1:-}" in
  --check) check=true ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
command -v swipl >/dev/null || { echo "$0: swipl is not installed" >&2; exit 2; }

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
status=0
topics=0
for generator in tests/reference/*/generate.pl; do
  topic="$(basename "$(dirname "$generator")")"
  folder="tests/reference/$topic"
  topics=$((topics + 1))
  expected=("$folder"/expected.*)
  inputs=()
  for f in "$folder"/*.txt; do [[ "$(basename "$f")" == expected.* ]] || inputs+=("$f"); done
  if [ ${#expected[@]} -ne 1 ] || [ ! -e "${expected[0]}" ] || [ ${#inputs[@]} -ne 1 ]; then
    echo "$topic: needs one input .txt file and one expected.* file beside generate.pl" >&2
    status=1
    continue
  fi
  if ! swipl "$generator" -- "${inputs[0]}" "$out/$topic.out"; then
    echo "$topic: generate.pl failed" >&2
    status=1
    continue
  fi
  if $check; then
    if ! diff -u "${expected[0]}" "$out/$topic.out" > "$out/$topic.diff"; then
      echo "$topic: ${expected[0]} is not what generate.pl writes from ${inputs[0]} (run $0):" >&2
      head -n 40 "$out/$topic.diff" >&2
      status=1
    fi
  else
    cp "$out/$topic.out" "${expected[0]}"
  fi
done
[ "$topics" -gt 0 ] || { echo "$0: no tests/reference/*/generate.pl" >&2; exit 1; }
$check && [ "$status" -eq 0 ] && echo "reference data current ($topics topics)"
exit "$status"
