// The worker that runs a table of tensors for the page's "Lote" part: the
// engine module, placed before this script in the worker's source, reads the
// opened file piece by piece and hands back its results block by block; the
// page hears only how far it got, a few times a second, and the summary with
// the whole results table at the end. Stopping it is ending the worker.
import {serveRequests} from './engine-start.js';

// Milliseconds between two progress messages: enough for the bar to move
// smoothly, few enough that the page has nothing to do.
const progressInterval = 100;
// Results' pieces gathered into one Blob at a time, so that the browser may
// keep the bytes of a large table outside the worker's memory.
const piecesPerBlob = 64;

function runTable(engine, file, settings) {
  const reader = new FileReaderSync();
  const parts = [];
  let position = 0;
  let lastProgress = -Infinity;
  const table = {
    read(size) {
      const piece = new Uint8Array(reader.readAsArrayBuffer(file.slice(position, position + size)));
      position += piece.length;
      return piece;
    },
    write(bytes) {
      parts.push(bytes.slice());
      if (parts.length === piecesPerBlob) parts.splice(0, parts.length, new Blob(parts));
    },
    progress(rows, bytesRead) {
      const now = performance.now();
      if (now - lastProgress < progressInterval) return;
      lastProgress = now;
      self.postMessage({progress: {rows, bytesRead}});
    },
  };
  const {problem, summary, note} = engine.analyseTable(settings, table);
  if (problem !== undefined) return {problem};
  return {summary, note, results: new Blob(parts, {type: 'text/csv'})};
}

serveRequests(({file, settings}, engine, error) => {
  if (!engine) {
    self.postMessage({done: {error: String(error)}});
    return;
  }
  try {
    self.postMessage({done: runTable(engine, file, settings)});
  } catch (failure) {
    self.postMessage({done: {error: String(failure)}});
  }
});
