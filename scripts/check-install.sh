#!/usr/bin/env bash
# Checks what an installation gives a user, from the build folder named (default build):
# 1. `cmake --install` into a temporary prefix; the installed batch command, run from another folder,
#    finds its language files and speaks English when arbolex.ini says idioma(en);
# 2. the Debian package holds the launcher, icon, metainfo, manual pages (English and Spanish) and
#    data, lintian accepts it and the metainfo validates;
# 3. installed on this machine (then removed again), its launcher's Exec line, started from the
#    home folder on a virtual screen, opens the main window on the examples.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

# ---- 1. The installed layout.
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
mkdir -p "$scratch/elsewhere" "$scratch/config"
printf 'idioma(en).\n' >"$scratch/elsewhere/arbolex.ini"
cli() {
  (cd "$scratch/elsewhere" && XDG_CONFIG_HOME="$scratch/config" "$scratch/usr/bin/arbolex-cli" "$@")
}
examples="$scratch/usr/share/arbolex/ejemplos"
tree=$(cli -f json "$examples/programa" "$examples/objetivo" 2>"$scratch/err") ||
  fail "the installed arbolex-cli failed: $(cat "$scratch/err")"
[ -s "$scratch/err" ] && fail "the installed arbolex-cli warned: $(cat "$scratch/err")"
grep -q '"texto": "6. success' <<<"$tree" || fail "no English node text in: $tree"
cli nofile "$examples/objetivo" 2>"$scratch/err" && fail "a missing program was not reported"
grep -q '^File not found' "$scratch/err" || fail "no English message in: $(cat "$scratch/err")"

# ---- 2. The package.
deb=$(realpath "$(scripts/package.sh "$build")")
contents=$(dpkg -c "$deb")
for file in usr/bin/arbolex usr/bin/arbolex-cli usr/share/applications/arbolex.desktop \
            usr/share/icons/hicolor/scalable/apps/arbolex.svg usr/share/man/man1/arbolex.1.gz \
            usr/share/man/man1/arbolex-cli.1.gz usr/share/man/es/man1/arbolex.1.gz \
            usr/share/man/es/man1/arbolex-cli.1.gz usr/share/metainfo/org.example.arbolex.metainfo.xml \
            usr/share/arbolex/lenguaje/en.lng \
            usr/share/arbolex/ejemplos/programa.pl usr/share/arbolex/docs/guia.md; do
  grep -q " \./$file\$" <<<"$contents" || fail "the package lacks $file"
done
said=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian rejected $deb: $said"
appstreamcli validate --no-net "$scratch/usr/share/metainfo/org.example.arbolex.metainfo.xml" >"$scratch/as" 2>&1 ||
  fail "the AppStream metainfo does not validate: $(cat "$scratch/as")"

# ---- 3. The package installed, and its launcher.
if dpkg-query -W -f='${Status}' arbolex 2>/dev/null | grep -q 'install ok installed'; then
  echo "check-install: arbolex is already installed here; the launcher check is left out" >&2
  exit 0
fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
apt() {
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=120 -y -qq "$@" >"$scratch/apt" 2>&1 ||
    fail "apt-get $* failed: $(cat "$scratch/apt")"
}
apt install "$deb"
trap 'apt purge arbolex; rm -rf "$scratch"' EXIT
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/arbolex.desktop | sed 's/ *%[a-zA-Z]//g')
[ -n "$exec_line" ] || fail "the launcher has no Exec line"
width=1280
mkdir -m 700 "$scratch/runtime"
xvfb-run -a -s "-screen 0 ${width}x800x24" bash -c '
  cd "$HOME"
  XDG_CONFIG_HOME="$1" XDG_RUNTIME_DIR="$5" $2 &
  app=$!
  for _ in $(seq 60); do
    sleep 0.5
    kill -0 "$app" 2>/dev/null || { echo "the program ended before its window opened" >&2; exit 1; }
    # The main window is titled with its files and the program, and starts maximised: without a window
    # manager to maximise it, at three quarters of the screen. A message box (a missing file) is small.
    for w in $(xdotool search --onlyvisible --name "Arbolex 3\.2\$" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$w")"
      if [ "$WIDTH" -ge $(($3 * 3 / 4)) ]; then
        if command -v import >/dev/null; then import -window root "$4"; fi
        kill "$app"
        wait "$app" || true
        exit 0
      fi
    done
  done
  kill "$app"
  echo "no main window after 30 seconds" >&2
  exit 1' launcher "$scratch/config" "$exec_line" "$width" "$build/launcher.png" "$scratch/runtime" ||
  fail "the launcher's Exec line ($exec_line) did not open the main window from $HOME"
echo "check-install: installed layout, package and launcher are sound"
