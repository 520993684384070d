// The page's "Lote" part: a table opened or dropped runs in a worker of its
// own (batch-worker.js) with tensor3d-lote's options taken from the part's
// fields; the page shows how far it got, then the summary, the rows with the
// smallest factors, the von Mises histogram and the results table to
// download, each named in words with its unit. Cancelling ends the worker
// at once.
import {histogramPicture} from './batch-histogram.js';
import {byId, setText} from './dom.js';
import {followDownload, offerDownload, withdrawDownload} from './downloads.js';
import {startEngineWorker} from './engine-start.js';
import {shownValue} from './number-format.js';
import {state} from './state.js';

const strengthOptions = ['fluencia', 'traccion', 'compresion', 'cohesion', 'friccion'];


// The command line tensor3d-lote would get for the part's fields; the
// engine reads the strengths as the program does.
function batchOptions() {
  const options = [];
  if (byId('lote-tipo').value === 'deformaciones') options.push('--deformaciones');
  if (byId('lote-ingenieril').checked) options.push('--ingenieril');
  if (byId('lote-direcciones').checked) options.push('--direcciones');
  for (const name of strengthOptions) {
    const typed = byId(`lote-${name}`).value.trim();
    if (typed !== '') options.push(`--${name}`, typed);
  }
  return options;
}

// tabla.csv gives tabla-resultados.csv.
function resultsName(inputName) {
  const dot = inputName.lastIndexOf('.');
  return dot > 0 ?
    `${inputName.slice(0, dot)}-resultados${inputName.slice(dot)}` :
    `${inputName}-resultados.csv`;
}

function finishRun(message) {
  state.batchRun?.worker.terminate();
  state.batchRun = null;
  byId('lote-cancelar').disabled = true;
  setText(byId('lote-avance'), message);
}

function showSmallest(summary) {
  const body = byId('lote-menores').tBodies[0];
  body.replaceChildren();
  byId('lote-menores').hidden = summary.smallest.length === 0;
  byId('lote-columna-id').hidden = !summary.identified;
  setText(byId('lote-columna-id'), summary.idColumn ?? '');
  for (const {column, criterion, value, row, id} of summary.smallest) {
    const line = body.insertRow();
    line.insertCell().textContent = `${criterion} (${column})`;
    line.insertCell().textContent = value === null ? '—' : shownValue(value);
    line.insertCell().textContent = row === null ? '—' : String(row);
    if (summary.identified) line.insertCell().textContent = id ?? '';
  }
}

// What the von Mises column of a table of `quantity` holds, and its unit.
const equivalents = {
  esfuerzos: {name: 'esfuerzo equivalente de von Mises', unit: 'unidades de esfuerzo de la tabla'},
  deformaciones: {name: 'deformación equivalente de von Mises', unit: 'adimensional'},
};

function showHistogram({histogram}, quantity) {
  const figure = byId('lote-histograma');
  figure.querySelector('svg')?.remove();
  figure.querySelector('.eje').after(histogramPicture(histogram));
  const {edges, scale} = histogram;
  const {name, unit} = equivalents[quantity];
  setText(byId('lote-escala'), String(scale));
  setText(byId('lote-desde'), shownValue(edges[0]));
  setText(byId('lote-hasta'), shownValue(edges.at(-1)));
  setText(byId('lote-eje-x'), `Eje horizontal: ${name} (${unit})`);
  setText(byId('lote-histograma-texto'),
    `Histograma del ${name} de las filas analizadas: ${histogram.counts.length} barras de ${shownValue(edges[1])} de ancho`);
}

function showSummary(summary, results, {inputName, quantity}) {
  setText(byId('lote-cuentas'), `Filas: ${summary.rows}. Filas con error: ${summary.failedRows}.`);
  byId('lote-fallos').replaceChildren(...summary.firstFailures.map(({row, reason}) => {
    const item = document.createElement('li');
    item.textContent = `Fila ${row}: ${reason}`;
    return item;
  }));
  showSmallest(summary);
  showHistogram(summary, quantity);
  offerDownload('lote-descargar', () => results, results.type);
  byId('lote-descargar').download = resultsName(inputName);
  byId('lote-resumen').hidden = false;
}

function heard({data}) {
  if (data.progress) {
    byId('lote-progreso').value = data.progress.bytesRead;
    setText(byId('lote-avance'), `${data.progress.rows} filas analizadas`);
    return;
  }
  const {error, problem, summary, results} = data.done;
  const run = state.batchRun;
  if (summary) {
    byId('lote-progreso').value = run.size;
    finishRun(`Terminado: ${summary.rows} filas`);
    showSummary(summary, results, run);
  } else {
    finishRun('');
    setText(byId('lote-aviso'), problem ?? `El cálculo se detuvo por un error de la página: ${error}`);
  }
}

function runTable(file) {
  finishRun('');
  setText(byId('lote-aviso'), '');
  byId('lote-resumen').hidden = true;
  withdrawDownload('lote-descargar');
  const worker = startEngineWorker('codigo-lote', state.engineBinary);
  state.batchRun = {worker, inputName: file.name, size: file.size, quantity: byId('lote-tipo').value};
  worker.addEventListener('message', heard);
  worker.addEventListener('error', (event) => {
    event.preventDefault();
    finishRun('');
    setText(byId('lote-aviso'), `El cálculo aparte no pudo empezar: ${event.message}`);
  });
  byId('lote-progreso').max = Math.max(file.size, 1);
  byId('lote-progreso').value = 0;
  byId('lote-cancelar').disabled = false;
  setText(byId('lote-avance'), `Analizando ${file.name}…`);
  worker.postMessage({file, options: batchOptions()});
}

export function wireBatchPart() {
  withdrawDownload('lote-descargar');
  byId('lote-abrir').addEventListener('change', (event) => {
    const [file] = event.target.files;
    if (file) runTable(file);
    event.target.value = '';
  });
  const zone = byId('lote-zona');
  zone.addEventListener('dragover', (event) => event.preventDefault());
  // A table dropped here is not the problem's data file.
  zone.addEventListener('drop', (event) => {
    event.preventDefault();
    event.stopPropagation();
    const [file] = event.dataTransfer.files;
    if (file) runTable(file);
  });
  byId('lote-cancelar').addEventListener('click', () => finishRun('Cancelado: la tabla no se terminó de analizar.'));
  byId('lote-descargar').addEventListener('click', followDownload);
}
