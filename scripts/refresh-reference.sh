#!/usr/bin/env bash
# Regenerates the reference data from SWI-Prolog, the oracle the tests compare with:
#   scripts/refresh-reference.sh            rewrites every tests/reference/TOPIC/expected.tsv
#   scripts/refresh-reference.sh --check    regenerates into a temporary folder and fails on any difference
#
# Layout: each folder tests/reference/TOPIC/ that holds a generate.pl is a topic, with
#   cases.txt      the inputs, written by hand (one case a line; see tests/reference/cases.pl)
#   generate.pl    run as `swipl tests/reference/TOPIC/generate.pl -- INPUT OUTPUT`, writes the table
#   expected.tsv   the table it wrote, committed; the tests read only this file
# A new topic needs only these three files; the tests that read its table name it themselves.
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
  if ! swipl "$generator" -- "$folder/cases.txt" "$out/$topic.tsv"; then
    echo "$topic: generate.pl failed" >&2
    status=1
    continue
  fi
  if $check; then
    if ! diff -u "$folder/expected.tsv" "$out/$topic.tsv" > "$out/$topic.diff"; then
      echo "$topic: expected.tsv is not what generate.pl writes from cases.txt (run $0):" >&2
      head -n 40 "$out/$topic.diff" >&2
      status=1
    fi
  else
    cp "$out/$topic.tsv" "$folder/expected.tsv"
  fi
done
[ "$topics" -gt 0 ] || { echo "$0: no tests/reference/*/generate.pl" >&2; exit 1; }
$check && [ "$status" -eq 0 ] && echo "reference data current ($topics topics)"
exit "$status"
