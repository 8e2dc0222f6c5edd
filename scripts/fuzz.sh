#!/usr/bin/env bash
# Builds the fuzz targets into ./build-fuzz (clang, libFuzzer, address and undefined-behaviour
# sanitizers) and runs each for SECONDS (default 600), one after the other:
#   scripts/fuzz.sh [SECONDS] [TARGET...]      targets: reader startup_file language_file batch
# Seeds come from ejemplos/, lenguaje/ and the reference cases (tests/reference/), gathered into a
# temporary folder at each run; what a run learns stays in build-fuzz/corpus/TARGET for the next. A
# finding stops its target with status 1 and leaves the input in build-fuzz/findings/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(reader startup_file language_file batch)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DARBOLEX_FUZZ=ON -DARBOLEX_GUI=OFF -DARBOLEX_TESTS=OFF >/dev/null
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

seeds="$(mktemp -d)"
trap 'rm -rf "$seeds"' EXIT
mkdir -p "$seeds"/{reader,startup_file,language_file,batch}

# Program texts: the examples, each text the reference cases read, each goal they run as a directive.
cp ejemplos/*.pl "$seeds/reader/"
# Writes the first field of each row of a reference table, unescaped, between BEFORE and AFTER and
# ended by a line break, into a file of its own in FOLDER named PREFIX-ROW.
cases() {
  perl -e '
    my ($before, $after, $dir, $prefix) = @ARGV;
    <STDIN>;
    while (my $line = <STDIN>) {
      chomp $line;
      my @f = split /\t/, $line, -1;
      (my $field = $f[0]) =~ s/\\(.)/$1 eq "n" ? "\n" : $1 eq "t" ? "\t" : $1 eq "r" ? "\r" : $1/ge;
      open my $out, ">", "$dir/$prefix-$." or die;
      print $out "$before$field$after\n";
    }' "$@"
}
cases '' '' "$seeds/reader" syntax < tests/reference/syntax/expected.tsv
for topic in arithmetic order univ_types unify; do
  cases ':- ' . "$seeds/reader" "$topic" < "tests/reference/$topic/expected.tsv"
done
# Hostile texts, each within the -max_len below: long integer literals (the conversion at size), a long
# line with its error at the end, operators nested thousands deep, the common syntax errors, and
# arithmetic whose result passes the integer bound by a bit.
hostile() { perl -e "$2" > "$seeds/reader/hostile-$1"; }
hostile long-literal 'print ":- X is ", "9" x 8000, " + 1.\n"'
hostile long-hex 'print "a(0x", "f" x 8000, ").\n"'
hostile long-line 'print "p :- ", "a, " x 2600, "b c.\n"'
hostile deep-prefix 'print ":- X = ", "- " x 3000, "1.\n"'
hostile deep-infix 'print ":- X = ", "a+(" x 2000, "b", ")" x 2000, ".\n"'
hostile open-argument 'print ":- X = f(.\n"'
hostile operator-clash 'print ":- X = a :- b :- c.\n"'
hostile end-inside 'print ":- X = f(a\n"'
hostile past-bound 'print ":- X is 2^1048575 + 2^1048575, Y is \\ (2^1048576 - 1), Z is (1 << 1048575) * 2.\n"'
# Start-up files: one per setting, and every key together.
entries=('idioma(en).' "editor('/usr/bin/editor')." 'edInterno(grande).' 'ciclo(si).' 'negacion(no).'
         'max_nodos(5000).' 'nodoColor(red).' "falloColor('#ff0000')." 'uniColor(azul).')
for i in "${!entries[@]}"; do printf '%s\n' "${entries[$i]}" > "$seeds/startup_file/entry$i"; done
printf '%% settings\n%s\n' "${entries[@]}" > "$seeds/startup_file/all"
# Entries a folder from someone else may hold: a language code that is a path, a command.
printf '%s\n' "idioma('../evil')." "editor('sh -c \"touch owned\"')." > "$seeds/startup_file/hostile"
cp lenguaje/*.lng "$seeds/language_file/"
# A program and its goal: a byte of rules, a byte of depth, the program, NUL, the goal; the rules
# byte as the default settings, the search reversed, the right literal with cycle detection, and
# negation off.
rules=('\040\012' '\041\012' '\064\006' '\000\010')
for goal in ejemplos/*_objetivo.pl ejemplos/objetivo.pl; do
  program="${goal%_objetivo.pl}.pl"
  [ "$goal" = ejemplos/objetivo.pl ] && program=ejemplos/programa.pl
  for i in "${!rules[@]}"; do
    { printf "${rules[$i]}"; cat "$program"; printf '\000'; cat "$goal"; } > "$seeds/batch/$(basename "$program" .pl)$i"
  done
done
for f in "$seeds"/reader/*-*; do
  { printf '\040\010\000'; cat "$f"; } > "$seeds/batch/$(basename "$f")"
done

status=0
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target" "build-fuzz/findings/$target"
  echo "fuzz_$target: ${seconds}s"
  # Inputs bigger than a few pages add nothing the mutations do not reach; a build that takes more
  # than ten seconds or 2 GB is a finding of its own.
  if ! ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
       "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target/" \
       "build-fuzz/corpus/$target" "$seeds/$target" 2>"build-fuzz/fuzz_$target.log"; then
    tail -n 60 "build-fuzz/fuzz_$target.log"
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "build-fuzz/fuzz_$target.log" | tail -n 2 || true
done
exit "$status"
