// The web page: editors, settings, the tree drawn from the module's SVG, stepping, details, traces,
// links that carry a tree, and files. Every build runs in the worker (trabajador.js).
'use strict';

const $ = (id) => document.getElementById(id);
const SVG_NS = 'http://www.w3.org/2000/svg';

// The settings of the page, by their batch-command names, as the links carry them; the two switches
// are check boxes, the others take their control's value.
const AJUSTES = ['depth', 'selection', 'search', 'cycles', 'negation', 'unknown', 'after-error', 'library'];
const CASILLAS = ['cycles', 'negation'];

const estado = {
  tabla: {},         // the language table of the page's language
  nodos: [],         // the tree's nodes from its JSON, in pre-order (node n at n - 1)
  mostrados: 0,      // how many of them are drawn
  opcionesExtra: [], // options a link gave that the page has no control for
  mostrarTodo: false,
  escala: 1, x: 0, y: 0,
  vistaTocada: false,  // the user panned or zoomed: a new drawing keeps the view
  piezas: [],         // what the program printed, each piece with its node
  aviso: '',
  // The first drawing after a build, timed by phases from the worker's answer to the painted frame
  // (ms): the page reads the tree's JSON, the worker writes the SVG, the page puts it in the DOM and
  // fits it, the browser lays it out and paints it.
  primeraPintura: null,
};

// ---- language --------------------------------------------------------------------------------

// A label without the desktop's key hint, e.g. "Depth (-+)" -> "Depth".
function rotulo(clave) {
  const texto = estado.tabla[clave];
  return texto === undefined ? clave : texto.replace(/\s*\([^)]*\)\s*$/, '');
}

function formatear(clave, ...args) {
  let i = 0;
  return rotulo(clave).replace(/~[dwn]/g, (d) => (d === '~n' ? '\n' : String(args[i++])));
}

function aplicarTextos() {
  for (const el of document.querySelectorAll('[data-texto]')) el.textContent = rotulo(el.dataset.texto);
  document.documentElement.lang = $('idioma').value;
}

// ---- the worker ------------------------------------------------------------------------------

let trabajador = null;
let reloj = null;

function crearTrabajador() {
  trabajador = new Worker('trabajador.js');
  trabajador.onmessage = (e) => recibir(e.data);
  // The module stops only when memory runs out beyond what its guard foresaw: the worker is then
  // of no more use, and a fresh one takes its place.
  trabajador.onerror = (e) => {
    e.preventDefault();
    terminarProgreso();
    mostrarSalida(rotulo('error_falta_memoria'));
    document.body.dataset.estado = 'error';
    trabajador.terminate();
    crearTrabajador();
    pedir({tipo: 'textos', idioma: $('idioma').value});
  };
}

function pedir(mensaje) { trabajador.postMessage(mensaje); }

function empezarProgreso() {
  const inicio = performance.now();
  const pintar = () => {
    $('progreso').textContent = `${rotulo('web_construyendo')} ${((performance.now() - inicio) / 1000).toFixed(1)} s`;
  };
  pintar();
  reloj = setInterval(pintar, 200);
  $('construir').disabled = true;
  $('detener').disabled = false;
}

function terminarProgreso(texto = '') {
  clearInterval(reloj);
  $('progreso').textContent = texto;
  $('construir').disabled = false;
  $('detener').disabled = true;
}

function detener() {
  trabajador.terminate();
  crearTrabajador();
  pedir({tipo: 'textos', idioma: $('idioma').value});
  terminarProgreso(rotulo('web_detenido'));
  document.body.dataset.estado = 'detenido';
}

function recibir(r) {
  switch (r.tipo) {
    case 'textos':
      estado.tabla = r.tabla;
      aplicarTextos();
      if (document.body.dataset.estado === 'cargando') arrancar();
      break;
    case 'arbol':
      recibirArbol(r);
      break;
    case 'dibujo':
      if (r.nodos === estado.mostrados) pintar(r.svg, r.ms);
      break;
    case 'traza':
      $('detalle').textContent = r.texto ? `${rotulo('web_traza')}\n${r.texto}` : formatear('web_sin_traza', r.numero);
      break;
  }
}

// ---- building and stepping -------------------------------------------------------------------

function opciones() {
  const o = [];
  for (const id of AJUSTES) {
    if (id === 'cycles') o.push($(id).checked ? '--cycles' : '--no-cycles');
    else if (id === 'negation') o.push('--negation', $(id).checked ? 'si' : 'no');
    else o.push('--' + id, $(id).value);
  }
  return o.concat(estado.opcionesExtra);
}

function construir() {
  document.body.dataset.estado = 'construyendo';
  $('detalle').textContent = '';
  empezarProgreso();
  pedir({tipo: 'construir', programa: $('programa').value, objetivo: $('objetivo').value,
         opciones: opciones(), idioma: $('idioma').value});
}

function aplanar(nodo, lista) {
  lista[nodo.numero - 1] = nodo;
  if (nodo.subarbol) aplanar(nodo.subarbol, lista);
  for (const hijo of nodo.hijos || []) aplanar(hijo, lista);
  return lista;
}

function recibirArbol(r) {
  const recibido = performance.now();
  if (r.error) {
    terminarProgreso();
    mostrarSalida(r.error);
    document.body.dataset.estado = 'error';
    return;
  }
  terminarProgreso(`${formatear('web_nodos', r.nodos)} (${Math.round(r.ms)} ms)`);
  estado.piezas = r.piezas;
  estado.aviso = r.aviso;
  $('json').textContent = r.json;
  const arbol = JSON.parse(r.json);
  estado.nodos = arbol.arbol ? aplanar(arbol.arbol, []) : [];
  estado.ms = r.ms;
  estado.vistaTocada = false;
  for (const id of ['paso', 'exito', 'entero']) $(id).disabled = false;
  estado.primeraPintura = {construccion: r.ms, inicio: recibido, json: performance.now() - recibido};
  mostrar(estado.mostrarTodo ? estado.nodos.length : Math.min(1, estado.nodos.length));
}

function mostrar(n) {
  estado.mostrados = Math.max(0, Math.min(n, estado.nodos.length));
  $('cuenta').textContent = `${estado.mostrados} / ${estado.nodos.length}`;
  // Output holds what the nodes drawn so far printed, as the desktop's panel does while stepping.
  const impreso = estado.piezas.filter((p) => p.nodo <= estado.mostrados).map((p) => p.texto).join('');
  mostrarSalida([impreso, estado.aviso].filter((t) => t).join('\n'));
  document.body.dataset.estado = 'dibujando';
  pedir({tipo: 'dibujo', nodos: estado.mostrados});
}

function siguienteExito() {
  let n = estado.mostrados;
  while (n < estado.nodos.length && estado.nodos[n].tipo !== 'exito') ++n;
  mostrar(n + 1);
}

function mostrarSalida(texto) { $('salida').textContent = texto; }

// ---- the drawing -----------------------------------------------------------------------------

function caja(padre, [x, y, w, h], atributo, valor) {
  const r = document.createElementNS(SVG_NS, 'rect');
  r.setAttribute('x', x); r.setAttribute('y', y); r.setAttribute('width', w); r.setAttribute('height', h);
  r.setAttribute(atributo, valor);
  padre.appendChild(r);
}

// The module's SVG, which has one element per drawn node (data-node), with a clickable box over each
// drawn arc label (data-arco) for its unification trace. The canvas is measured before the DOM changes
// and the boxes go in at once, so that a big tree is laid out once, when it is painted.
function pintar(texto, msSvg) {
  const medida = estado.primeraPintura && estado.primeraPintura.total === undefined ? estado.primeraPintura : null;
  const llegada = performance.now();
  const lienzo = $('lienzo').getBoundingClientRect();
  const dibujo = $('dibujo');
  dibujo.innerHTML = texto;
  const svg = dibujo.querySelector('svg');
  if (!svg) return;
  const enDom = performance.now();
  const cajas = document.createElementNS(SVG_NS, 'g');
  for (let i = 1; i < estado.mostrados; ++i) {
    const nodo = estado.nodos[i];
    if (nodo.caja_etiqueta) caja(cajas, nodo.caja_etiqueta, 'data-arco', nodo.numero);
  }
  svg.appendChild(cajas);
  if (!estado.vistaTocada) ajustar(lienzo);
  if (!medida) {
    document.body.dataset.estado = 'listo';
    return;
  }
  const ajustado = performance.now();
  // The first callback runs before the frame that shows the new DOM, the second after it is painted.
  requestAnimationFrame(() => requestAnimationFrame(() => {
    const fin = performance.now();
    Object.assign(medida, {svg: msSvg, traslado: llegada - medida.inicio - medida.json - msSvg, dom: enDom - llegada,
                           ajuste: ajustado - enDom, pintura: fin - ajustado, total: fin - medida.inicio});
    delete medida.inicio;
    document.body.dataset.estado = 'listo';
  }));
}

function aplicarVista() {
  $('dibujo').style.transform = `translate(${estado.x}px, ${estado.y}px) scale(${estado.escala})`;
}

function ajustar(lienzo = $('lienzo').getBoundingClientRect()) {
  const svg = $('dibujo').querySelector('svg');
  if (!svg) return;
  const w = svg.width.baseVal.value || 1, h = svg.height.baseVal.value || 1;
  // Fitting makes a big tree smaller, never a small one bigger than its natural size.
  estado.escala = Math.min(1, Math.min(lienzo.width / w, lienzo.height / h) * 0.98);
  estado.x = (lienzo.width - w * estado.escala) / 2;
  estado.y = 4;
  aplicarVista();
}

function zoom(factor, cx, cy) {
  estado.vistaTocada = true;
  const lienzo = $('lienzo').getBoundingClientRect();
  if (cx === undefined) { cx = lienzo.width / 2; cy = lienzo.height / 2; }
  estado.x = cx - (cx - estado.x) * factor;
  estado.y = cy - (cy - estado.y) * factor;
  estado.escala *= factor;
  aplicarVista();
}

function detalleNodo(n) {
  const nodo = estado.nodos[n - 1];
  $('detalle').textContent = `${nodo.texto}\n\n${rotulo('objetivo')}: ${nodo.objetivo.join(', ') || '[]'}\n` +
                             `${rotulo('umg')}: ${nodo.sustitucion}\n${rotulo('web_respuesta')}: ${nodo.respuesta}`;
}

function prepararLienzo() {
  const lienzo = $('lienzo');
  let arrastre = null;
  lienzo.addEventListener('pointerdown', (e) => {
    arrastre = {x: e.clientX - estado.x, y: e.clientY - estado.y, movido: false};
  });
  lienzo.addEventListener('pointermove', (e) => {
    if (!arrastre) return;
    arrastre.movido = true;
    estado.vistaTocada = true;
    estado.x = e.clientX - arrastre.x;
    estado.y = e.clientY - arrastre.y;
    aplicarVista();
  });
  lienzo.addEventListener('pointerup', (e) => {
    const fue = arrastre;
    arrastre = null;
    if (fue && fue.movido && (Math.abs(e.clientX - estado.x - fue.x) > 3)) return;
    const el = document.elementFromPoint(e.clientX, e.clientY);
    const arco = el && el.closest('[data-arco]');
    const nodo = el && el.closest('#dibujo [data-node]');
    if (arco) pedir({tipo: 'traza', numero: Number(arco.dataset.arco)});
    else if (nodo) detalleNodo(Number(nodo.dataset.node));
  });
  lienzo.addEventListener('wheel', (e) => {
    e.preventDefault();
    const r = lienzo.getBoundingClientRect();
    zoom(e.deltaY < 0 ? 1.15 : 1 / 1.15, e.clientX - r.left, e.clientY - r.top);
  }, {passive: false});
}

// ---- editors and files -----------------------------------------------------------------------

function prepararEditor(id) {
  const area = $(id);
  const numeros = area.parentElement.querySelector('.numeros');
  const numerar = () => {
    const lineas = area.value.split('\n').length;
    numeros.textContent = Array.from({length: lineas}, (_, i) => i + 1).join('\n');
    numeros.scrollTop = area.scrollTop;
  };
  area.addEventListener('input', numerar);
  area.addEventListener('scroll', () => { numeros.scrollTop = area.scrollTop; });
  area.numerar = numerar;
  $('abrir_' + id).addEventListener('change', async (e) => {
    const fichero = e.target.files[0];
    if (!fichero) return;
    area.value = await fichero.text();
    numerar();
    $('guardar_' + id).download = fichero.name;
  });
  $('guardar_' + id).addEventListener('click', (e) => {
    const a = e.currentTarget;
    if (a.href.startsWith('blob:')) URL.revokeObjectURL(a.href);
    a.href = URL.createObjectURL(new Blob([area.value], {type: 'text/plain'}));
  });
}

function poner(id, texto) { $(id).value = texto; $(id).numerar(); }

// ---- links -----------------------------------------------------------------------------------

function base64url(bytes) {
  let s = '';
  for (const b of bytes) s += String.fromCharCode(b);
  return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function deBase64url(texto) {
  const s = atob(texto.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(s, (c) => c.charCodeAt(0));
}

async function transformar(bytes, transformacion) {
  const flujo = new Blob([bytes]).stream().pipeThrough(transformacion);
  return new Uint8Array(await new Response(flujo).arrayBuffer());
}

function parametrosActuales() {
  const p = new URLSearchParams();
  p.set('programa', $('programa').value);
  p.set('objetivo', $('objetivo').value);
  for (const id of AJUSTES) p.set(id, CASILLAS.includes(id) ? ($(id).checked ? 'si' : 'no') : $(id).value);
  for (let i = 0; i < estado.opcionesExtra.length; ++i) {
    const nombre = estado.opcionesExtra[i].replace(/^--/, '');
    const valor = estado.opcionesExtra[i + 1];
    if (valor !== undefined && !valor.startsWith('--')) { p.set(nombre, valor); ++i; } else p.set(nombre, '');
  }
  if ($('idioma').value !== 'es') p.set('lang', $('idioma').value);
  return p;
}

async function copiarEnlace() {
  const texto = new TextEncoder().encode(parametrosActuales().toString());
  const z = base64url(await transformar(texto, new CompressionStream('deflate-raw')));
  const enlace = `${location.origin}${location.pathname}#z=${z}`;
  history.replaceState(null, '', enlace);
  try { await navigator.clipboard.writeText(enlace); } catch (e) { /* the address bar holds it */ }
  $('progreso').textContent = rotulo('web_enlace_copiado');
}

// The address's fragment: "#z=..." (compressed) or plain "#programa=...&objetivo=...&depth=7...".
async function leerEnlace() {
  let fragmento = location.hash.replace(/^#/, '');
  if (!fragmento) return null;
  if (fragmento.startsWith('z=')) {
    const bytes = await transformar(deBase64url(fragmento.slice(2)), new DecompressionStream('deflate-raw'));
    fragmento = new TextDecoder().decode(bytes);
  }
  return new URLSearchParams(fragmento);
}

// A value a list does not offer goes to the module as it stands, so that its message names it.
function tieneValor(control, valor) {
  return control.tagName !== 'SELECT' || Array.from(control.options).some((o) => o.value === valor);
}

function aplicarEnlace(p) {
  estado.opcionesExtra = [];
  for (const [clave, valor] of p) {
    if (clave === 'programa') poner('programa', valor);
    else if (clave === 'objetivo') poner('objetivo', valor);
    else if (clave === 'show') estado.mostrarTodo = valor === 'all';
    else if (clave === 'lang') $('idioma').value = valor === 'en' ? 'en' : 'es';
    else if (CASILLAS.includes(clave)) $(clave).checked = valor !== 'no';
    else if (AJUSTES.includes(clave) && tieneValor($(clave), valor)) $(clave).value = valor;
    else estado.opcionesExtra.push('--' + clave, ...(valor === '' ? [] : [valor]));
  }
}

// ---- start -----------------------------------------------------------------------------------

let enlace = null;

async function arrancar() {
  document.body.dataset.estado = 'inicio';
  if (enlace && enlace.has('programa') && enlace.has('objetivo')) { construir(); return; }
  try {
    const [programa, objetivo] = await Promise.all(
        ['ejemplos/programa.pl', 'ejemplos/objetivo.pl'].map((f) => fetch(f).then((r) => (r.ok ? r.text() : ''))));
    poner('programa', programa);
    poner('objetivo', objetivo);
  } catch (e) { /* an empty editor then */ }
}

async function iniciar() {
  prepararEditor('programa');
  prepararEditor('objetivo');
  prepararLienzo();
  $('idioma').value = (navigator.language || 'es').startsWith('en') ? 'en' : 'es';
  try {
    enlace = await leerEnlace();
    if (enlace) aplicarEnlace(enlace);
  } catch (e) {
    mostrarSalida(String(e));
  }
  $('construir').onclick = construir;
  $('detener').onclick = detener;
  $('paso').onclick = () => mostrar(estado.mostrados + 1);
  $('exito').onclick = siguienteExito;
  $('entero').onclick = () => mostrar(estado.nodos.length);
  $('ajustar').onclick = () => { estado.vistaTocada = false; ajustar(); };
  $('acercar').onclick = () => zoom(1.25);
  $('alejar').onclick = () => zoom(1 / 1.25);
  $('copiar').onclick = copiarEnlace;
  $('idioma').onchange = () => pedir({tipo: 'textos', idioma: $('idioma').value});
  crearTrabajador();
  pedir({tipo: 'textos', idioma: $('idioma').value});
}

iniciar();
