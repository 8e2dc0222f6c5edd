#!/usr/bin/env bash
# Builds the web version into build-web/site/: GMP for WebAssembly (once), the module from the same
# sources as the desktop program (emscripten), the static page and the shipped examples. Any static
# file server, or a folder on a course website, serves the result.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# emscripten's JavaScript optimiser needs Debian's acorn, which not every node looks for by itself.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
command -v emcmake >/dev/null || { echo "build-web.sh: emscripten is not installed (scripts/install-deps.sh --tests)" >&2; exit 1; }
"$root/scripts/build-gmp-wasm.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
emcmake cmake -S "$root" -B "$root/build-web/wasm" -G Ninja -DARBOLEX_WASM=ON -DCMAKE_BUILD_TYPE=Release \
  "${launcher[@]}" >/dev/null
cmake --build "$root/build-web/wasm" -j"${JOBS:-4}"
site="$root/build-web/site"
rm -rf "$site"
mkdir -p "$site/ejemplos"
cp "$root/build-web/wasm/site/arbolex.js" "$root/build-web/wasm/site/arbolex.wasm" "$site/"
cp "$root"/fuentes/web/pagina/*.html "$root"/fuentes/web/pagina/*.js "$root"/fuentes/web/pagina/*.css "$site/"
cp "$root"/ejemplos/*.pl "$site/ejemplos/"
echo "build-web.sh: the site is in $site"
