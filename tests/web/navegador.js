// Drives headless Chromium through its DevTools protocol (no npm packages): opens a page, waits until
// it says it is ready (body data-estado), runs the given steps, and prints what the page shows as JSON
// (its tree JSON, the number of drawn nodes and of the tree's, whether the summary of a view too full
// to read is shown, the Output panel, the build's time, the phases of its first drawing and the
// browser's time in style, layout and script), optionally after a screenshot. Run with node
// --experimental-websocket.
//   navegador.js URL [--step JS | --click SELECTOR]... [--screenshot FILE] [--without-json] [--report JS]
// A click is the mouse's, at the middle of the element the selector finds; --report adds the value of
// an expression (a promise's once it settles), at the end, as the field "extra".
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const args = process.argv.slice(2);
const url = args.shift();
const steps = [];
let screenshot = null;
let withJson = true;  // a big tree's JSON is better left in the page
let extra = 'null';
while (args.length) {
  const a = args.shift();
  if (a === '--step') steps.push({js: args.shift()});
  else if (a === '--click') steps.push({click: args.shift()});
  else if (a === '--screenshot') screenshot = args.shift();
  else if (a === '--without-json') withJson = false;
  else if (a === '--report') extra = args.shift();
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'arbolex-chromium-'));
const browser = spawn(process.env.CHROMIUM || 'chromium',
                      ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run', '--remote-debugging-port=0',
                       `--user-data-dir=${profile}`, '--window-size=1500,950', 'about:blank'],
                      {stdio: ['ignore', 'ignore', 'ignore']});

function finish(code, message) {
  if (message) process.stderr.write(message + '\n');
  browser.kill();
  setTimeout(() => { fs.rmSync(profile, {recursive: true, force: true}); process.exit(code); }, 300);
}
setTimeout(() => finish(2, 'navegador.js: timed out'), Number(process.env.TIMEOUT_MS || 120000));

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function devtoolsPort() {
  const file = path.join(profile, 'DevToolsActivePort');
  for (let i = 0; i < 200; ++i) {
    if (fs.existsSync(file)) {
      const port = fs.readFileSync(file, 'utf8').split('\n')[0];
      if (port) return port;
    }
    await sleep(50);
  }
  throw new Error('chromium did not start');
}

async function main() {
  const port = await devtoolsPort();
  const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
  const page = targets.find((t) => t.type === 'page');
  const ws = new WebSocket(page.webSocketDebuggerUrl);
  await new Promise((resolve, reject) => { ws.onopen = resolve; ws.onerror = reject; });
  let next = 0;
  const pending = new Map();
  ws.onmessage = (e) => {
    const m = JSON.parse(e.data);
    if (m.id && pending.has(m.id)) { pending.get(m.id)(m); pending.delete(m.id); }
  };
  const send = (method, params = {}) => new Promise((resolve) => {
    const id = ++next;
    pending.set(id, resolve);
    ws.send(JSON.stringify({id, method, params}));
  });
  const evaluate = async (expression) => {
    const r = await send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
    if (r.result.exceptionDetails) throw new Error(r.result.exceptionDetails.text + ': ' + expression);
    return r.result.result.value;
  };
  const settled = async () => {
    for (;;) {
      const s = await evaluate('document.body ? document.body.dataset.estado : ""');
      if (s === 'listo' || s === 'error' || s === 'inicio') return s;
      await sleep(50);
    }
  };
  await send('Page.enable');
  await send('Performance.enable');
  await send('Page.navigate', {url});
  await sleep(200);
  let estado = await settled();
  for (const step of steps) {
    if (step.js) {
      await evaluate(`document.body.dataset.estado = 'paso'; ${step.js}`);
      estado = await settled();
      continue;
    }
    const at = await evaluate(`(() => { const r = document.querySelector(${JSON.stringify(step.click)}).getBoundingClientRect();
                                        return {x: r.left + r.width / 2, y: r.top + r.height / 2}; })()`);
    for (const type of ['mousePressed', 'mouseReleased'])
      await send('Input.dispatchMouseEvent', {type, x: at.x, y: at.y, button: 'left', clickCount: 1});
    await sleep(300);
  }
  const shown = await evaluate(`JSON.stringify({estado: document.body.dataset.estado,
      json: ${withJson} ? document.getElementById('json').textContent : '',
      nodos: document.querySelectorAll('#dibujo [data-node]').length, nodos_arbol: estado.total,
      resumen: !document.getElementById('resumen').hidden,
      salida: document.getElementById('salida').textContent,
      detalle: document.getElementById('detalle').textContent,
      ms: estado.ms, primera_pintura: estado.primeraPintura, href: location.href})`);
  const extraValue = await evaluate(extra);
  // The browser's own time since the page opened, in ms: style, layout and script (a profile's summary).
  const metrics = (await send('Performance.getMetrics')).result.metrics;
  const browserMs = Object.fromEntries(metrics.filter((m) => /^(RecalcStyle|Layout|Script|Task)Duration$/.test(m.name))
                                           .map((m) => [m.name.replace('Duration', ''), Math.round(m.value * 1000)]));
  const report = JSON.stringify({...JSON.parse(shown), extra: extraValue, navegador_ms: browserMs});
  if (screenshot) {
    const shot = await send('Page.captureScreenshot', {format: 'png'});
    fs.writeFileSync(screenshot, Buffer.from(shot.result.data, 'base64'));
  }
  process.stdout.write(report + '\n');
  finish(estado === 'error' ? 1 : 0);
}

main().catch((e) => finish(2, 'navegador.js: ' + e.message));
