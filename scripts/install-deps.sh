#!/usr/bin/env bash
# Installs the Debian packages Arbolex needs that are missing (as root, or through sudo).
# --package adds what making the Debian package takes; --tests adds that and what the tests use.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libgmp-dev libgtest-dev qt6-base-dev libcairo2-dev
          fonts-dejavu-core)
case "${1:-}" in
  --package | --tests)
    # dpkg-shlibdeps computes the package's dependencies; CPack finds the executables with file.
    packages+=(dpkg-dev file) ;;&
  --tests)
    # Reference oracle, headless display and file checks used only by the tests; the package's
    # checker, and a way to find the launcher's window on the headless display.
    packages+=(swi-prolog-nox ghostscript xvfb xauth lintian xdotool)
    # pdflatex with TikZ and beamer, which compile the LaTeX drawings of the examples.
    packages+=(texlive-latex-base texlive-pictures texlive-latex-recommended)
    # Qt's translations (Qt's own texts in Spanish) and the metainfo's validator.
    packages+=(qt6-translations-l10n appstream)
    # The web version: its compiler (with the JavaScript parser its optimiser needs), GMP's Debian
    # source unpacked with Debian's tools, and a browser for its test.
    packages+=(emscripten node-acorn dpkg-dev chromium python3)
    # The fuzz targets: clang with libFuzzer and its sanitizer runtimes.
    packages+=(clang-14 libclang-rt-14-dev libfuzzer-14-dev) ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
