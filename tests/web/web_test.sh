#!/usr/bin/env bash
# The web version in a real browser: builds the site, serves it on the loopback, and drives headless
# Chromium to open every shipped example from a link, build its whole tree and compare the page's JSON
# and its number of drawn nodes with the native batch command's; then steps, clicks a node and an arc,
# follows a compressed link, sets the construction settings through their controls, shows an error,
# times perm8 against the native command, and the first paint of a tree of 111,111 nodes against its
# build; that tree's summary when seen whole, and its nodes in view when zoomed in.
# Skips, saying so, when emscripten, Chromium or a node with WebSocket is missing.
#   tests/web/web_test.sh [BUILD_DIR]   (BUILD_DIR holds the native arbolex-cli; default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cli="$(cd "${1:-$root/build}" && pwd)/arbolex-cli"
for tool in emcc chromium node python3; do
  command -v "$tool" >/dev/null || { echo "web_test: SKIPPED: $tool is not installed"; exit 0; }
done
# The DevTools driver talks over node's own WebSocket (node 20.10 and later).
node --experimental-websocket -e 'WebSocket' 2>/dev/null ||
  { echo "web_test: SKIPPED: this node ($(node --version)) has no WebSocket"; exit 0; }
[ -x "$cli" ] || { echo "web_test: no native batch command at $cli" >&2; exit 1; }
"$root/scripts/build-web.sh" >/dev/null

work="$(mktemp -d)"
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web/site" >/dev/null 2>&1 &
server=$!
trap 'kill $server; rm -rf "$work"' EXIT
for _ in $(seq 50); do python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break; sleep 0.1; done

browse() { node --experimental-websocket "$root/tests/web/navegador.js" "$@"; }
encode() { python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(open(sys.argv[1]).read(), safe=""))' "$1"; }
# A field of the page's report (first argument) from the JSON on standard input.
field() { python3 -c 'import json, sys; v = json.load(sys.stdin)[sys.argv[1]]; print(v if isinstance(v, str) else json.dumps(v))' "$1"; }
link() { echo "http://127.0.0.1:$port/index.html#programa=$(encode "$1")&objetivo=$(encode "$2")${3:-}"; }
failures=0
fail() { echo "web_test: FAILED: $*"; failures=$((failures + 1)); }

# Every shipped example: the same JSON and SVG as the batch command, the drawing's pieces as the page
# has them making that SVG too, and one data-node per node.
pieces="pedirSvg().then((svg) => {
  const d = estado.dibujo, todas = [...d.fragmentos.keys()].sort((a, b) => a - b);
  return {svg, piezas: partesSvg(d, todas).join('') + d.cierre}; })"
cd "$root/ejemplos"
for program in *.pl; do
  case "$program" in *objetivo.pl) continue ;; esac
  goal="${program%.pl}_objetivo.pl"
  [ "$program" = programa.pl ] && goal=objetivo.pl
  "$cli" --format json --seed 1 -e "$work/native.svg" "$program" "$goal" >"$work/native.json" 2>/dev/null
  browse "$(link "$program" "$goal" '&seed=1&show=all&lang=es')" --report "$pieces" >"$work/page.json" ||
    { fail "$program: the page did not build"; continue; }
  field json <"$work/page.json" >"$work/web.json"
  truncate -s -1 "$work/web.json"  # the field's own line end
  cmp -s "$work/native.json" "$work/web.json" || fail "$program: the page's JSON differs from arbolex-cli's"
  field extra <"$work/page.json" | field svg >"$work/web.svg"
  truncate -s -1 "$work/web.svg"
  cmp -s "$work/native.svg" "$work/web.svg" || fail "$program: the page's SVG differs from arbolex-cli's export"
  field extra <"$work/page.json" | field piezas >"$work/pieces.svg"
  truncate -s -1 "$work/pieces.svg"
  cmp -s "$work/native.svg" "$work/pieces.svg" || fail "$program: the drawing's pieces do not make arbolex-cli's SVG"
  nodes="$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["numero_nodos"])' "$work/native.json")"
  drawn="$(field nodos <"$work/page.json")"
  [ "$nodes" = "$drawn" ] || fail "$program: $drawn nodes drawn, the tree has $nodes"
done

# The list library, which travels inside the module: a goal calls it with no program of its own.
printf '%% nothing of its own\n' >"$work/vacio.pl"
printf ':- append(X, Y, [1,2]).\n' >"$work/lista.pl"
"$cli" --format json "$work/vacio.pl" "$work/lista.pl" >"$work/native.json" 2>/dev/null
browse "$(link "$work/vacio.pl" "$work/lista.pl" '&show=all&lang=es')" | field json >"$work/web.json"
truncate -s -1 "$work/web.json"
grep -q '"exito"' "$work/native.json" || fail "the list library: the batch command found no answer"
cmp -s "$work/native.json" "$work/web.json" || fail "the list library: the page's JSON differs from arbolex-cli's"

# The construction settings the page has a control for, set there (not by the link), then carried by
# "Copy link": the page's tree and the one the link opens are the batch command's with that option. An
# undefined predicate raises the existence error, or fails; after an error the build stops, or goes on;
# the list library is one step, or its clauses.
printf ':- member(X, [a,b]), nada(X).\n' >"$work/desconocido.pl"
for setting in 'unknown error desconocido' 'unknown fail desconocido' 'after-error continue desconocido' \
               'library clauses lista'; do
  read -r id value goal <<<"$setting"
  # Status 3: the tree is written, and Prolog's run ends at an error.
  "$cli" --format json "--$id" "$value" "$work/vacio.pl" "$work/$goal.pl" >"$work/native.json" 2>/dev/null || [ $? = 3 ]
  browse "$(link "$work/vacio.pl" "$work/$goal.pl" '&lang=es')" \
    --step "document.getElementById('$id').value = '$value'; construir()" \
    --step "copiarEnlace().then(() => { document.body.dataset.estado = 'listo'; })" >"$work/set.json"
  field json <"$work/set.json" >"$work/web.json"
  truncate -s -1 "$work/web.json"
  cmp -s "$work/native.json" "$work/web.json" || fail "$id=$value from its control: the page's JSON differs from arbolex-cli's"
  # A copied link leaves Spanish out, and this browser's own language is English: Spanish again, as natively.
  browse "$(field href <"$work/set.json")" \
    --step "document.getElementById('idioma').value = 'es'; pedir({tipo: 'textos', idioma: 'es'}); construir()" |
    field json >"$work/web.json"
  truncate -s -1 "$work/web.json"
  cmp -s "$work/native.json" "$work/web.json" || fail "$id=$value: the copied link opens another tree"
  cp "$work/native.json" "$work/$id-$value.json"
done
grep -q existence_error "$work/unknown-error.json" || fail "unknown=error: no existence error"
grep -q existence_error "$work/unknown-fail.json" && fail "unknown=fail: an existence error"
count() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["numero_nodos"])' "$1"; }
"$cli" --format json "$work/vacio.pl" "$work/lista.pl" >"$work/steps.json" 2>/dev/null
[ "$(count "$work/steps.json")" != "$(count "$work/library-clauses.json")" ] ||
  fail "library=clauses: as many nodes as one step each"

# Stepping: two steps, then to the next success (node 4 of pertenencia); a node's click shows its
# goal and answer, an arc's the unification trace.
browse "$(link pertenencia.pl pertenencia_objetivo.pl '&lang=en')" --click '#paso' --click '#paso' \
  --step "document.getElementById('exito').click()" >"$work/steps.json"
[ "$(field nodos <"$work/steps.json")" = 4 ] || fail "stepping: $(field nodos <"$work/steps.json") nodes drawn, not 4"
browse "$(link pertenencia.pl pertenencia_objetivo.pl '&lang=en&show=all')" --click '[data-node="3"] text' >"$work/node.json"
grep -q 'Goal: member(X,\[b,c\])' <<<"$(field detalle <"$work/node.json")" || fail "a node's click does not show its goal"
browse "$(link pertenencia.pl pertenencia_objetivo.pl '&lang=en&show=all')" --click '[data-arco="3"]' >"$work/arc.json"
grep -q 'Unification trace' <<<"$(field detalle <"$work/arc.json")" || fail "an arc's click does not show the trace"

# A compressed link made by "Copy link" opens the same tree, settings included.
browse "$(link regla_seleccion.pl regla_seleccion_objetivo.pl '&selection=derecha&depth=7')" \
  --step "copiarEnlace().then(() => { document.body.dataset.estado = 'listo'; })" >"$work/first.json"
compressed="$(field href <"$work/first.json")"
[[ "$compressed" == *"#z="* ]] || fail "Copy link made no compressed link: $compressed"
browse "$compressed" >"$work/second.json"
[ "$(field json <"$work/first.json")" = "$(field json <"$work/second.json")" ] || fail "the compressed link opens another tree"
grep -q '"numero_nodos"' <<<"$(field json <"$work/second.json")" || fail "the compressed link built nothing"

# A goal that does not read gives the reader's message in Output, and no tree.
printf ':- member(X, [a,b).\n' >"$work/mala.pl"
browse "$(link pertenencia.pl "$work/mala.pl" '&lang=en')" >"$work/bad.json" && fail "a bad goal was not refused"
[ -n "$(field salida <"$work/bad.json")" ] || fail "a bad goal left Output empty"

# perm8 in the browser against the batch command, in this same run: three turns, each the batch
# command then the page, and the median of each (one run of either varies by a fifth on a busy machine).
bench="$root/bench/pipeline"
natives=() webs=()
for _ in 1 2 3; do
  start=$(date +%s.%N)
  "$cli" --format json --depth 100 --no-cycles "$bench/permutaciones.pl" "$bench/perm8.pl" >/dev/null 2>&1
  natives+=("$(python3 -c "print(round(($(date +%s.%N) - $start) * 1000))")")
  browse "$(link "$bench/permutaciones.pl" "$bench/perm8.pl" '&depth=100&cycles=no')" --without-json >"$work/perm8.json" ||
    fail "perm8 did not build in the browser"
  webs+=("$(field ms <"$work/perm8.json")")
done
python3 - "${natives[*]}" "${webs[*]}" <<'REPORT'
import statistics, sys
native = [float(x) for x in sys.argv[1].split()]
web = [float(x) for x in sys.argv[2].split()]
n, w = statistics.median(native), statistics.median(web)
runs = ", ".join(f"{b:.0f}/{a:.0f}" for a, b in zip(native, web))
print(f"web_test: perm8: browser {w:.0f} ms, native arbolex-cli {n:.0f} ms, ratio {w / n:.2f} (medians of 3; browser/native ms by turn: {runs})")
REPORT

# The first paint of the ten-way tree of depth 5 (111,111 nodes, drawn whole) as a share of its build,
# both timed in the page: the build in the worker, then from the worker's answer to the frame painted.
for _ in $(seq 10); do echo 't(X) :- t(f(X)).'; done >"$work/diez.pl"
echo ':- t(a).' >"$work/diez_objetivo.pl"
browse "$(link "$work/diez.pl" "$work/diez_objetivo.pl" '&depth=5&show=all')" --without-json >"$work/diez.json" ||
  fail "the ten-way tree did not build in the browser"
python3 - "$work/diez.json" <<'REPORT'
import json, sys
page = json.load(open(sys.argv[1]))
p = page["primera_pintura"]
phases = ", ".join(f"{k} {p[k]:.0f}" for k in ("json", "svg", "traslado", "dom", "ajuste", "pintura"))
print(f"web_test: ten-way tree, {page['nodos_arbol']} nodes: build {p['construccion']:.0f} ms, first paint {p['total']:.0f} ms "
      f"(share {p['total'] / p['construccion']:.2f}; ms by phase: {phases}; "
      f"the browser's ms since the page opened: {page['navegador_ms']})")
REPORT

# The same tree seen whole is the summary (no node's texts in the DOM), where a click on the root's
# mark shows its goal; near node 2, at natural size, the nodes in view are drawn, a few of them, and
# their clicks work as on a small tree; the program's listing is drawn in both.
lienzo="const d = estado.dibujo, m = d.marcas, r = document.getElementById('lienzo').getBoundingClientRect()"
browse "$(link "$work/diez.pl" "$work/diez_objetivo.pl" '&depth=5&show=all&lang=en')" --without-json \
  --step "{ $lienzo, k = d.nodos.indexOf(1);
          window.prueba = {resumen: !document.getElementById('resumen').hidden,
                          nodos: document.querySelectorAll('#dibujo [data-node]').length,
                          listado: document.querySelectorAll('#dibujo svg > text').length};
          const at = {bubbles: true, clientX: r.left + estado.x + (m[4 * k] + m[4 * k + 2] / 2 - d.vx) * estado.escala,
                      clientY: r.top + estado.y + (m[4 * k + 1] + m[4 * k + 3] / 2 - d.vy) * estado.escala};
          for (const t of ['pointerdown', 'pointerup']) document.getElementById('lienzo').dispatchEvent(new PointerEvent(t, at));
          window.prueba.detalle = document.getElementById('detalle').textContent;
          document.body.dataset.estado = 'listo'; }" \
  --step "{ $lienzo, k = d.nodos.indexOf(2);
          estado.vistaTocada = true;
          estado.escala = 1;
          estado.x = r.width / 2 - (m[4 * k] + m[4 * k + 2] / 2 - d.vx);
          estado.y = r.height / 2 - (m[4 * k + 1] - d.vy);
          aplicarVista();
          (function drawn() {
            if (d.ventana && d.ventana !== 'resumen' && !d.pedidos) document.body.dataset.estado = 'listo';
            else setTimeout(drawn, 50);
          })(); }" \
  --click '[data-node="2"] text' \
  --step "window.prueba.nodo = document.getElementById('detalle').textContent;
          window.prueba.listado_cerca = document.querySelectorAll('#dibujo svg > text').length;
          document.body.dataset.estado = 'listo'" \
  --click '[data-arco="2"]' --report 'window.prueba' >"$work/ventana.json" || fail "the ten-way tree's views did not draw"
python3 - "$work/ventana.json" <<'CHECK' || fail "the ten-way tree's views"
import json, sys
page = json.load(open(sys.argv[1]))
fit, errors = page["extra"], []
if not fit["resumen"] or fit["nodos"] != 0: errors.append(f"fitted: summary {fit['resumen']}, {fit['nodos']} nodes in the DOM")
if "Goal: t(a)" not in fit["detalle"]: errors.append(f"a click on the root's mark shows {fit['detalle']!r}")
if page["resumen"] or not 0 < page["nodos"] < 100: errors.append(f"near node 2: summary {page['resumen']}, {page['nodos']} nodes in the DOM")
if "Goal: t(f(a))" not in fit.get("nodo", ""): errors.append(f"a click on node 2 shows {fit.get('nodo')!r}")
# The program's listing, drawn by no node, is there in both views.
if not 0 < fit["listado"] == fit.get("listado_cerca"): errors.append(f"the listing's texts: {fit['listado']}, then {fit.get('listado_cerca')}")
if "Unification trace" not in page["detalle"]: errors.append(f"a click on node 2's arc shows {page['detalle']!r}")
for e in errors: print("web_test:", e)
sys.exit(1 if errors else 0)
CHECK

[ "$failures" -eq 0 ] || exit 1
echo "web_test: passed"
