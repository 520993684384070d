// Starts the engine module embedded in the page, on the page or in a worker.
// The page carries the module's WebAssembly gzip-compressed, as text
// (binary-in-text.js), in the element `motor-wasm` (its attribute
// `data-bytes`: the compressed length); the page expands it once and hands
// the bytes to each engine it starts, so no engine asks for a file.
import {textAsBytes} from './binary-in-text.js';

async function expanded(element) {
  const compressed = textAsBytes(element.text, Number(element.dataset.bytes));
  const stream = new Blob([compressed]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Response(stream).arrayBuffer();
}

// The engine module's WebAssembly, from the page (not from a worker).
export function engineBinary() {
  return expanded(document.getElementById('motor-wasm'));
}

// An engine module from the module's WebAssembly bytes.
export function startEngine(wasmBinary) {
  return globalThis.createTensor3dEngine({wasmBinary});
}

// A worker whose source is the engine module then the script in the element
// `scriptId`; its first message is the engine's WebAssembly bytes.
export function startEngineWorker(scriptId, wasmBinary) {
  const source = [document.getElementById('motor').text, '\n', document.getElementById(scriptId).text];
  const url = URL.createObjectURL(new Blob(source, {type: 'text/javascript'}));
  const worker = new Worker(url);
  const revoke = () => URL.revokeObjectURL(url);
  worker.addEventListener('message', revoke, {once: true});
  worker.addEventListener('error', revoke, {once: true});
  worker.postMessage(wasmBinary);
  return worker;
}

// In a worker made by startEngineWorker: `answer(request, engine)` for each
// message after the engine's bytes, once the engine has started, or
// `answer(request, null, error)` when it cannot start.
export function serveRequests(answer) {
  let engine = null;
  self.addEventListener('message', async ({data}) => {
    if (engine === null) {
      engine = startEngine(data);
      engine.catch(() => {});
      return;
    }
    let started;
    try {
      started = await engine;
    } catch (error) {
      answer(data, null, error);
      return;
    }
    answer(data, started);
  });
}
