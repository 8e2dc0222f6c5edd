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
  json: null,        // the tree as the batch command's JSON, its UTF-8 bytes (textoJson reads them)
  nodos: null,       // its nodes, in pre-order (node n at n - 1), once read (nodosArbol)
  total: 0,          // how many nodes the tree has
  mostrados: 0,      // how many of them are drawn
  dibujo: null,      // the drawing of those (nuevoDibujo)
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
  // The module of a worker that ends takes its drawing along: what the page has of it stays.
  if (estado.dibujo) estado.dibujo.huerfano = true;
  ++version;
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
      pintar(r);
      break;
    case 'fragmentos':
      recibirFragmentos(r);
      break;
    case 'svg':
      if (svgPedido && r.version === version) svgPedido(r.svg);
      svgPedido = null;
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

// The tree's JSON as text, and its nodes, read when first needed: a big tree is drawn before.
function textoJson() {
  if (estado.json instanceof Uint8Array) estado.json = new TextDecoder().decode(estado.json);
  return estado.json || '';
}

function nodosArbol() {
  if (!estado.nodos) {
    const texto = textoJson();
    const arbol = texto ? JSON.parse(texto) : {};
    estado.nodos = arbol.arbol ? aplanar(arbol.arbol, []) : [];
  }
  return estado.nodos;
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
  estado.json = r.json;
  estado.nodos = null;
  estado.total = r.nodos;
  estado.dibujo = null;
  estado.ms = r.ms;
  estado.vistaTocada = false;
  for (const id of ['paso', 'exito', 'entero']) $(id).disabled = false;
  estado.primeraPintura = {construccion: r.ms, inicio: recibido, json: performance.now() - recibido};
  mostrar(estado.mostrarTodo ? estado.total : Math.min(1, estado.total));
}

function mostrar(n) {
  estado.mostrados = Math.max(0, Math.min(n, estado.total));
  $('cuenta').textContent = `${estado.mostrados} / ${estado.total}`;
  // Output holds what the nodes drawn so far printed, as the desktop's panel does while stepping.
  const impreso = estado.piezas.filter((p) => p.nodo <= estado.mostrados).map((p) => p.texto).join('');
  mostrarSalida([impreso, estado.aviso].filter((t) => t).join('\n'));
  document.body.dataset.estado = 'dibujando';
  pedir({tipo: 'dibujo', version: ++version, nodos: estado.mostrados, todasHasta: PIEZAS_DE_UNA_VEZ});
}

function siguienteExito() {
  const nodos = nodosArbol();
  let n = estado.mostrados;
  while (n < nodos.length && nodos[n].tipo !== 'exito') ++n;
  mostrar(n + 1);
}

function mostrarSalida(texto) { $('salida').textContent = texto; }

// ---- the drawing -----------------------------------------------------------------------------

// The module keeps the drawing; the page has its layout (one piece a node: its box, its mark, its
// parent) and puts into the DOM only the pieces in view, with a margin, as the module's SVG markup.
// A drawing of up to this many pieces comes with all their markup, and is drawn whole at any scale.
const PIEZAS_DE_UNA_VEZ = 1500;
// A bigger one seen from so far that its texts cannot be read (below this scale, or with more pieces
// than this in view) shows a summary on a canvas instead: the arcs and a mark for each node.
const ESCALA_LEGIBLE = 0.3;
const PIEZAS_EN_VISTA = 1500;
// The window of pieces in the DOM reaches this share of the view beyond each side of it.
const MARGEN = 0.5;

let version = 0;  // of the drawing the worker was last asked for

// The drawing as the worker hands it over (maqueta: the layout; fragmentos: the markup of every
// piece, or null for a big drawing).
function nuevoDibujo(maqueta, fragmentos) {
  const [vx, vy, ancho, alto] = /viewBox="([^"]*)"/.exec(maqueta.cabecera)[1].split(' ').map(Number);
  const sueltos = new Map();
  for (const s of maqueta.sueltos) sueltos.set(s.antes, s.svg);
  return {...maqueta, sueltos, vx, vy, ancho, alto, cuantas: maqueta.nodos.length,
          fragmentos: new Map(fragmentos ? fragmentos.map((f, k) => [k, f]) : []),
          ventana: null,    // the area whose pieces are in the DOM, or 'resumen' for the summary
          pedidos: null,    // the pieces asked of the worker and not yet come
          huerfano: false}; // its worker was stopped
}

// What the view shows, in the drawing's own units, grown by `margen` of its size on each side.
function vista(margen = 0) {
  const d = estado.dibujo, lienzo = $('lienzo').getBoundingClientRect();
  const w = lienzo.width / estado.escala, h = lienzo.height / estado.escala;
  const x = d.vx - estado.x / estado.escala, y = d.vy - estado.y / estado.escala;
  return {x0: x - w * margen, y0: y - h * margen, x1: x + w * (1 + margen), y1: y + h * (1 + margen)};
}

function enVista(d, k, v) {
  const c = d.cajas, i = 4 * k;
  return c[i] <= v.x1 && c[i] + c[i + 2] >= v.x0 && c[i + 1] <= v.y1 && c[i + 1] + c[i + 3] >= v.y0;
}

function piezasEn(d, v) {
  const dentro = [];
  for (let k = 0; k < d.cuantas; ++k) if (enVista(d, k, v)) dentro.push(k);
  return dentro;
}

let ventanaPedida = false;

// After a pan or a zoom, once a frame: the window follows the view.
function seguirVista() {
  if (ventanaPedida || !estado.dibujo) return;
  ventanaPedida = true;
  requestAnimationFrame(() => { ventanaPedida = false; ponerVentana(); });
}

// Puts into the DOM what the view shows: the pieces in it (with the margin), or the summary when too
// many are. True when it is drawn, false while pieces are still on their way from the worker.
function ponerVentana() {
  const d = estado.dibujo;
  if (!d) return true;
  const v = vista();
  const resumen = $('resumen');
  const lejos = d.cuantas > PIEZAS_DE_UNA_VEZ &&
                (estado.escala < ESCALA_LEGIBLE || piezasEn(d, v).length > PIEZAS_EN_VISTA);
  if (lejos) {
    if (d.ventana !== 'resumen') {
      ponerSvg(d, []);
      d.ventana = 'resumen';
    }
    pintarResumen(d, v);
    resumen.hidden = false;
    return true;
  }
  const w = d.ventana;
  if (w && w !== 'resumen' && v.x0 >= w.x0 && v.x1 <= w.x1 && v.y0 >= w.y0 && v.y1 <= w.y1) return true;
  const ventana = vista(MARGEN);
  const dentro = piezasEn(d, ventana);
  // A drawing whose worker was stopped has only the pieces it got.
  const faltan = d.huerfano ? [] : dentro.filter((k) => !d.fragmentos.has(k));
  if (faltan.length) {
    if (!d.pedidos) {
      d.pedidos = faltan;
      pedir({tipo: 'fragmentos', version, cuales: faltan});
    }
    return false;
  }
  ponerSvg(d, dentro.filter((k) => d.fragmentos.has(k)));
  d.ventana = ventana;
  resumen.hidden = true;
  return true;
}

function recibirFragmentos(r) {
  const d = estado.dibujo;
  if (r.version !== version || !d) return;
  r.cuales.forEach((k, i) => d.fragmentos.set(k, r.fragmentos[i]));
  d.pedidos = null;
  if (ponerVentana()) terminarDibujo();
}

// The SVG document's opening, the given pieces (in drawing order) and the graphicals of no node, in
// drawing order: the whole document, with every piece and its end.
function partesSvg(d, dentro) {
  const partes = [d.cabecera];
  const claves = [...d.sueltos.keys()];  // in drawing order, as the layout lists them
  let i = 0;
  for (const k of dentro) {
    while (i < claves.length && claves[i] <= k) partes.push(d.sueltos.get(claves[i++]));
    partes.push(d.fragmentos.get(k));
  }
  while (i < claves.length) partes.push(d.sueltos.get(claves[i++]));
  return partes;
}

// The SVG with the given pieces, and a clickable box over each drawn arc label (data-arco) for its
// unification trace.
function ponerSvg(d, dentro) {
  const partes = partesSvg(d, dentro);
  const lista = dentro.length ? nodosArbol() : [];
  partes.push('<g>');
  for (const k of dentro) {
    const nodo = lista[d.nodos[k] - 1];
    if (d.nodos[k] > 1 && nodo && nodo.caja_etiqueta) {
      const [x, y, w, h] = nodo.caja_etiqueta;
      partes.push(`<rect x="${x}" y="${y}" width="${w}" height="${h}" data-arco="${nodo.numero}"/>`);
    }
  }
  partes.push('</g>', d.cierre);
  $('dibujo').innerHTML = partes.join('');
}

// The summary of a view too full to read: each arc as a line from its parent's mark to its node's,
// each node's mark (the box of its text) in its text's colour, at least a pixel wide.
function pintarResumen(d, v) {
  const lienzo = $('lienzo'), resumen = $('resumen');
  const escala = window.devicePixelRatio || 1;
  const w = lienzo.clientWidth, h = lienzo.clientHeight;
  if (resumen.width !== Math.round(w * escala) || resumen.height !== Math.round(h * escala)) {
    resumen.width = Math.round(w * escala);
    resumen.height = Math.round(h * escala);
    resumen.style.width = `${w}px`;
    resumen.style.height = `${h}px`;
  }
  const ctx = resumen.getContext('2d');
  ctx.setTransform(escala, 0, 0, escala, 0, 0);
  ctx.clearRect(0, 0, w, h);
  const s = estado.escala, ox = estado.x - d.vx * s, oy = estado.y - d.vy * s;
  const m = d.marcas, padres = d.padres;
  ctx.beginPath();
  for (let k = 0; k < d.cuantas; ++k) {
    const p = padres[k];
    if (p < 0 || !enVista(d, k, v)) continue;
    ctx.moveTo(ox + (m[4 * p] + m[4 * p + 2] / 2) * s, oy + (m[4 * p + 1] + m[4 * p + 3]) * s);
    ctx.lineTo(ox + (m[4 * k] + m[4 * k + 2] / 2) * s, oy + m[4 * k + 1] * s);
  }
  ctx.strokeStyle = '#808080';
  ctx.lineWidth = 1;
  ctx.stroke();
  let color = -1;
  for (let k = 0; k < d.cuantas; ++k) {
    if (!enVista(d, k, v)) continue;
    if (d.colores[k] !== color) {
      color = d.colores[k];
      ctx.fillStyle = `#${color.toString(16).padStart(6, '0')}`;
    }
    ctx.fillRect(ox + m[4 * k] * s, oy + m[4 * k + 1] * s,
                 Math.max(1, m[4 * k + 2] * s), Math.max(1, m[4 * k + 3] * s));
  }
}

// The node whose mark is under a point of the lienzo (client coordinates), on the summary; 0 for none.
function nodoDelResumen(cx, cy) {
  const d = estado.dibujo, r = $('lienzo').getBoundingClientRect();
  const x = d.vx + (cx - r.left - estado.x) / estado.escala, y = d.vy + (cy - r.top - estado.y) / estado.escala;
  const holgura = 3 / estado.escala;  // a mark of a pixel is hit from a few pixels away
  const m = d.marcas;
  let mejor = 0, distancia = Infinity;
  for (let k = 0; k < d.cuantas; ++k) {
    const dx = Math.max(m[4 * k] - x, 0, x - m[4 * k] - m[4 * k + 2]);
    const dy = Math.max(m[4 * k + 1] - y, 0, y - m[4 * k + 1] - m[4 * k + 3]);
    const e = Math.max(dx, dy);
    if (e <= holgura && e < distancia) { mejor = d.nodos[k]; distancia = e; }
  }
  return mejor;
}

// A drawing from the worker: fitted (unless the user moved the view), then its view put into the DOM.
function pintar(r) {
  if (r.version !== version) return;
  const medida = estado.primeraPintura && estado.primeraPintura.total === undefined ? estado.primeraPintura : null;
  const llegada = performance.now();
  estado.dibujo = nuevoDibujo(r.maqueta, r.fragmentos);
  if (!estado.vistaTocada) ajustar(false);
  else aplicarVista(false);
  const ajustado = performance.now();
  const listo = ponerVentana();
  if (medida) {
    Object.assign(medida, {svg: r.ms, traslado: llegada - medida.inicio - medida.json - r.ms,
                           ajuste: ajustado - llegada, dom: performance.now() - ajustado});
  }
  if (listo) terminarDibujo();
}

// The drawing is in the DOM: a first drawing after a build is timed to the frame that shows it.
function terminarDibujo() {
  const medida = estado.primeraPintura && estado.primeraPintura.total === undefined ? estado.primeraPintura : null;
  if (!medida) {
    document.body.dataset.estado = 'listo';
    return;
  }
  const enDom = performance.now();
  // The first callback runs before the frame that shows the new DOM, the second after it is painted.
  requestAnimationFrame(() => requestAnimationFrame(() => {
    const fin = performance.now();
    Object.assign(medida, {pintura: fin - enDom, total: fin - medida.inicio});
    delete medida.inicio;
    // What waits for the first frame: the tree's nodes, read from its JSON, and the JSON in the page.
    nodosArbol();
    $('json').textContent = textoJson();
    document.body.dataset.estado = 'listo';
  }));
}

// `seguir`: the window follows the view at the next frame.
function aplicarVista(seguir = true) {
  $('dibujo').style.transform = `translate(${estado.x}px, ${estado.y}px) scale(${estado.escala})`;
  if (seguir) seguirVista();
}

function ajustar(seguir = true) {
  const d = estado.dibujo;
  if (!d) return;
  const lienzo = $('lienzo').getBoundingClientRect();
  // In single precision, as the browser holds an SVG's width and height: the same fit as theirs.
  const w = Math.fround(d.ancho) || 1, h = Math.fround(d.alto) || 1;
  // Fitting makes a big tree smaller, never a small one bigger than its natural size.
  estado.escala = Math.min(1, Math.min(lienzo.width / w, lienzo.height / h) * 0.98);
  estado.x = (lienzo.width - w * estado.escala) / 2;
  estado.y = 4;
  aplicarVista(seguir);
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

// ---- saving ----------------------------------------------------------------------------------

let svgPedido = null;

// The SVG document of the drawing as far as it is drawn, as the batch command's export writes it.
function pedirSvg() {
  return new Promise((resolve) => {
    svgPedido = resolve;
    pedir({tipo: 'svg', version, nodos: estado.mostrados});
  });
}

function descargar(nombre, texto, tipo) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([texto], {type: tipo}));
  a.download = nombre;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}

function prepararGuardar() {
  $('guardar_svg').addEventListener('click', async (e) => {
    e.preventDefault();
    if (estado.dibujo && !estado.dibujo.huerfano) descargar('arbol.svg', await pedirSvg(), 'image/svg+xml');
  });
  $('guardar_json').addEventListener('click', (e) => {
    e.preventDefault();
    if (estado.json) descargar('arbol.json', textoJson(), 'application/json');
  });
}

function detalleNodo(n) {
  const nodo = nodosArbol()[n - 1];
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
    if (estado.dibujo && estado.dibujo.ventana === 'resumen') {
      const n = nodoDelResumen(e.clientX, e.clientY);
      if (n) detalleNodo(n);
      return;
    }
    const el = document.elementFromPoint(e.clientX, e.clientY);
    const arco = el && el.closest('[data-arco]');
    const nodo = el && el.closest('#dibujo [data-node]');
    if (arco) pedir({tipo: 'traza', numero: Number(arco.dataset.arco)});
    else if (nodo) detalleNodo(Number(nodo.dataset.node));
  });
  // A bigger lienzo shows more of the drawing: the window, or the summary, follows.
  window.addEventListener('resize', seguirVista);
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
  prepararGuardar();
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
  $('entero').onclick = () => mostrar(estado.total);
  $('ajustar').onclick = () => { estado.vistaTocada = false; ajustar(); };
  $('acercar').onclick = () => zoom(1.25);
  $('alejar').onclick = () => zoom(1 / 1.25);
  $('copiar').onclick = copiarEnlace;
  $('idioma').onchange = () => pedir({tipo: 'textos', idioma: $('idioma').value});
  crearTrabajador();
  pedir({tipo: 'textos', idioma: $('idioma').value});
}

iniciar();
