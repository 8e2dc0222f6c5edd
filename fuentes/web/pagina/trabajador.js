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
      postMessage({tipo: 'arbol', error: r.error, json: r.json, aviso: r.aviso, salida: r.salida, piezas: r.piezas,
                   guard: r.guard, nodos: r.nodos, ms});
      break;
    }
    case 'dibujo': {
      const inicio = performance.now();
      const svg = m.dibujo(pedido.nodos);
      postMessage({tipo: 'dibujo', nodos: pedido.nodos, svg, ms: performance.now() - inicio});
      break;
    }
    case 'traza':
      postMessage({tipo: 'traza', numero: pedido.numero, texto: m.traza(pedido.numero)});
      break;
  }
};
