// Runs the engine on a data file's text: on the page for a text of ordinary
// size, and in a worker with its own engine for a longer one, so that typing
// in it stays responsive. Every request gets the next number; a result is
// shown only when no newer request came since, and the worker skips a text
// that a newer one replaced while it was busy.
import {startEngineWorker} from './engine-start.js';
import {analysisOf} from './one-analysis.js';
import {state} from './state.js';

// Characters. The largest problem the programs take is about 2 000; the page
// reads one of 100 000 within a frame or two.
export const workerThreshold = 100_000;

function startWorker() {
  const worker = startEngineWorker('codigo-trabajador', state.engineBinary);
  worker.addEventListener('message', ({data}) => {
    const {show} = state.workerRequest;
    state.workerRequest = null;
    if (data.analysis === state.analysis) show(data);
    if (state.pending) sendToWorker(state.pending);
  });
  // A worker that cannot start fails the newest request; the next long
  // text makes a new one.
  worker.addEventListener('error', (event) => {
    event.preventDefault();
    const newest = state.pending ?? state.workerRequest;
    Object.assign(state, {worker: null, workerRequest: null, pending: null});
    if (newest?.request.analysis === state.analysis) {
      newest.show({error: event.message || 'el cálculo aparte no pudo empezar'});
    }
  });
  return worker;
}

function sendToWorker(waiting) {
  state.pending = null;
  state.workerRequest = waiting;
  state.worker ??= startWorker();
  state.worker.postMessage(waiting.request);
}

// Analyses `text` as the data file `fileName`, measured against the
// `strengths` typed, and calls `show` with what it gives (see analysisOf), at once or, for a long text, once the worker is
// done, unless a newer request came first. Returns whether the result is
// still to come.
export function analyse(text, fileName, strengths, show) {
  const request = {analysis: ++state.analysis, text, fileName, strengths};
  state.pending = null;
  if (text.length <= workerThreshold) {
    show(analysisOf(state.engine, request));
    return false;
  }
  if (state.workerRequest) state.pending = {request, show};
  else sendToWorker({request, show});
  return true;
}
