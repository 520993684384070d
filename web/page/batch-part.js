// The page's "Lote" part: a table opened or dropped runs in a worker of its
// own (batch-worker.js) with the settings of the part's fields, which the
// engine takes as tensor3d-lote takes its options; the page shows how far it got, then the summary, the rows with the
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
const componentKeys = ['xx', 'yy', 'zz', 'xy', 'yz', 'xz'];
const gaugeKeys = ['a', 'b', 'c'];

// The fields' settings, named as tensor3d-lote's options without their
// dashes; a field left empty is not a setting. The engine takes them as the
// program takes its options.
function batchSettings() {
  const kind = byId('lote-tipo').value;
  const settings = {
    deformaciones: kind === 'deformaciones',
    ingenieril: byId('lote-ingenieril').checked,
    direcciones: byId('lote-direcciones').checked,
    conservar: byId('lote-conservar').checked,
    medidas: byId('lote-medidas').checked,
  };
  const typed = (id) => byId(id).value.trim();
  for (const name of strengthOptions) {
    if (typed(`lote-${name}`) !== '') settings[name] = typed(`lote-${name}`);
  }
  const columns = {};
  for (const key of ['id', ...(kind === 'roseta' ? gaugeKeys : componentKeys)]) {
    if (typed(`lote-nombre-${key}`) !== '') columns[key] = typed(`lote-nombre-${key}`);
  }
  settings.columnas = columns;
  if (kind === 'roseta') {
    settings.roseta = byId('lote-roseta-angulos').value;
    settings['unidad-galgas'] = byId('lote-roseta-unidad').value;
    settings.lugar = byId('lote-roseta-lugar').value;
    for (const name of ['young', 'poisson']) {
      if (typed(`lote-${name}`) !== '') settings[name] = typed(`lote-${name}`);
    }
  }
  return settings;
}

// A rosette's table names gauges, not components, and has its own fields.
function showKind() {
  const rosette = byId('lote-tipo').value === 'roseta';
  byId('lote-roseta').hidden = !rosette;
  for (const field of document.querySelectorAll('#lote-columnas .lote-tensor')) field.hidden = rosette;
  for (const field of document.querySelectorAll('#lote-columnas .lote-galga')) field.hidden = !rosette;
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
  const belowOne = summary.smallest.length === 0 ? '' :
    ` Filas con factor de seguridad menor que 1: ${summary.belowOne}.`;
  setText(byId('lote-cuentas'), `Filas: ${summary.rows}. Filas con error: ${summary.failedRows}.${belowOne}`);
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
  const {error, problem, summary, results, note} = data.done;
  const run = state.batchRun;
  setText(byId('lote-nota'), note ?? '');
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
  setText(byId('lote-nota'), '');
  byId('lote-resumen').hidden = true;
  withdrawDownload('lote-descargar');
  const worker = startEngineWorker('codigo-lote', state.engineBinary);
  // A rosette's readings give stresses.
  const quantity = byId('lote-tipo').value === 'deformaciones' ? 'deformaciones' : 'esfuerzos';
  state.batchRun = {worker, inputName: file.name, size: file.size, quantity};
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
  worker.postMessage({file, settings: batchSettings()});
}

export function wireBatchPart() {
  withdrawDownload('lote-descargar');
  showKind();
  byId('lote-tipo').addEventListener('change', showKind);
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
