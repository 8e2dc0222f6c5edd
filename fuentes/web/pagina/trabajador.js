// The page's Web Worker: holds the WebAssembly module and its last tree, so that a long build never
// freezes the page and the Stop button can end it by ending the worker.
'use strict';
importScripts('arbolex.js');

const listo = arbolex_module();

self.onmessage = async (event) => {
  const m = await listo;
  const pedido = event.data;
  switch (pedido.tipo) {
    case 'textos':
      postMessage({tipo: 'textos', idioma: pedido.idioma, tabla: JSON.parse(m.textos(pedido.idioma))});
      break;
    case 'construir': {
      m.usar_idioma(pedido.idioma);
      const inicio = performance.now();
      const r = m.construir(pedido.programa, pedido.objetivo, pedido.opciones);
      const ms = performance.now() - inicio;
      // The JSON's bytes, and the layout's arrays below, are handed over, not copied again.
      postMessage({tipo: 'arbol', error: r.error, json: r.json, aviso: r.aviso, salida: r.salida, piezas: r.piezas,
                   guard: r.guard, nodos: r.nodos, ms}, [r.json.buffer]);
      break;
    }
    case 'dibujo': {
      // The layout of the drawing; a small drawing's pieces come with it, a big one's when the page has
      // them in view.
      const inicio = performance.now();
      const maqueta = m.dibujar(pedido.nodos);
      const cuantas = maqueta.nodos.length;
      const fragmentos = cuantas <= pedido.todasHasta ? m.piezas(Array.from({length: cuantas}, (_, k) => k)) : null;
      postMessage({tipo: 'dibujo', version: pedido.version, nodos: pedido.nodos, maqueta, fragmentos,
                   ms: performance.now() - inicio},
                  ['cajas', 'marcas', 'colores', 'nodos', 'padres'].map((k) => maqueta[k].buffer));
      break;
    }
    case 'fragmentos':
      postMessage({tipo: 'fragmentos', version: pedido.version, cuales: pedido.cuales,
                   fragmentos: m.piezas(pedido.cuales)});
      break;
    case 'svg':
      postMessage({tipo: 'svg', version: pedido.version, svg: m.dibujo(pedido.nodos)});
      break;
    case 'traza':
      postMessage({tipo: 'traza', numero: pedido.numero, texto: m.traza(pedido.numero)});
      break;
  }
};
