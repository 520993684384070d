// The page's start: the engine, the examples, the two ways in kept in step,
// the last problem remembered across reloads.
import {analyse} from './analysis.js';
import {wireBatchPart} from './batch-part.js';
import {showCompanion, wireCompanion} from './companion.js';
import {layCriteriaRows} from './criteria-view.js';
import {editedDataFile} from './data-file-edits.js';
import {dataFileNumber} from './typed-number.js';
import {byId, setFlag, setText} from './dom.js';
import {followDownload, namedAfter, offerDownload, pictureAsPng, withdrawDownload} from './downloads.js';
import {engineBinary, startEngine} from './engine-start.js';
import {wireFullscreenPicture} from './picture-fullscreen.js';
import {wirePictureInView} from './picture-in-view.js';
import {whenIdle} from './idle.js';
import {
  formProblem, markInvalidFields, showProblem, showRosetteAngles, untypedDirections, wireForm,
} from './problem-form.js';
import {showPlaneView, wirePlaneView} from './plane-view.js';
import {showComputing, showFailure, showResults} from './results-view.js';
import {showAxesFields} from './rotation-view.js';
import {refusalNotices, restoreFields, takeLink, wireShareLink} from './share-link.js';
import {remember, storageKeys, storedState} from './storage.js';
import {state} from './state.js';
import {
  restoreStrengths, showStrengthFields, strengthsFollowUnits, typedStrengths, wireStrengthFields,
} from './strength-fields.js';
import {decodeDataFile, encodeWindows1252} from './windows1252.js';

const firstExample = 'esfuerzos.txt';
const dataFileType = 'text/plain;charset=windows-1252';
// The links that offer what the last visit stored under a key and the page
// could not use.
const unusableLinks = {[storageKeys.name]: 'descargar-nombre-guardado', [storageKeys.strengths]: 'descargar-resistencias-guardadas'};

function storeProblem() {
  if (!state.unstored) return;
  const {text, name} = state.unstored;
  state.unstored = null;
  const kept = remember(storageKeys.text, text) && remember(storageKeys.name, name);
  setText(byId('aviso-guardado'), kept ? '' :
    'El almacenamiento de este navegador está lleno: el problema no quedó guardado y no volverá a aparecer al recargar la página. Descargue el archivo de datos para conservarlo.');
}

// Storing costs a keystroke a quarter of a millisecond: the problem is
// stored once the page is idle after a burst of typing, and at once when
// the page is hidden or left.
function rememberProblem(text) {
  if (!state.unstored) whenIdle(storeProblem);
  state.unstored = {text, name: state.fileName};
}

// Shows an analysis; what went wrong if it could not. A problem just loaded
// in other units than the strengths' is not shown: they are cleared and it
// is analysed again (`again`).
function showAnalysis(result, read, loaded) {
  try {
    if (!strengthsFollowUnits(result, loaded)) return 'again';
    state.limits = result.limits;
    setFlag(byId('unidades'), 'maxLength', result.limits.unitsLength);
    if (read) showProblem(result.problem);
    showResults(result, untypedDirections());
    markInvalidFields(result.failure);
    return null;
  } catch (error) {
    return String(error);
  }
}

function offerDataFile(text) {
  offerDownload('descargar-datos', () => encodeWindows1252(text), dataFileType);
  byId('descargar-datos').download = state.fileName;
  byId('descargar-informe').download = namedAfter(state.fileName, 'resultados.txt');
  setText(byId('nombre-informe'), byId('descargar-informe').download);
  byId('descargar-svg').download = namedAfter(state.fileName, 'diagrama.svg');
  byId('descargar-png').download = namedAfter(state.fileName, 'diagrama.png');
}

// The text area holds lines ending in LF, as browsers keep them; the data
// file has the line ends it came with.
function withLineEnds(text) {
  return state.lineEnd === '\n' ? text : text.replaceAll('\n', state.lineEnd);
}

// Analyses the data file's text and shows what that gives, the form too when
// the text was edited rather than the form (`read`). `form` is the form's
// problem that wrote the text, when a form edit did; otherwise the form as it
// then stands holds the text's problem (a strength changed, nothing else).
// `loaded`: a problem just opened. Calls `done` with whether it could be
// shown.
function update(shownText, {read, form = null, loaded = false}, done = () => {}) {
  const text = withLineEnds(shownText);
  offerDataFile(text);
  if (!state.engine) return;
  const later = analyse(text, state.fileName, typedStrengths(), ({result, error}) => {
    const failure = error ?? showAnalysis(result, read, loaded);
    if (failure === 'again') {
      update(shownText, {read, form}, done);
      return;
    }
    if (failure) {
      showFailure(`El cálculo se detuvo por un error de la página, y no hay resultados que mostrar: ${failure}`);
      done(false);
      return;
    }
    state.read = {text: shownText, problem: result.problem, form: form ?? formProblem()};
    showCompanion();
    showPlaneView();
    rememberProblem(text);
    done(true);
  });
  showComputing(later);
}

// A problem's text given to the page whole: a bundled example or a file.
function loadText(text, fileName, {openedFile = false} = {}, done = undefined) {
  Object.assign(state, {fileName, openedFile, lineEnd: /\r?\n/.exec(text)?.[0] ?? '\n'});
  byId('datos').value = text;
  update(byId('datos').value, {read: true, loaded: true}, done);
}

// Typed or pasted by hand, the problem is no longer the example it started
// from; a file the person opened keeps its name as they edit it.
function editedByHand() {
  if (!state.openedFile) state.fileName = 'datos.txt';
}

async function openFile(file) {
  loadText(decodeDataFile(new Uint8Array(await file.arrayBuffer())), file.name, {openedFile: true});
}

function example(name) {
  return document.querySelector(`script[data-ejemplo="${name}"]`);
}

function showExamples() {
  const list = byId('ejemplos');
  for (const element of document.querySelectorAll('script[data-ejemplo]')) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = `${element.dataset.ejemplo}: ${element.text.split('\n')[0].toLowerCase()}`;
    button.addEventListener('click', () => loadText(element.text, element.dataset.ejemplo));
    const item = document.createElement('li');
    item.append(button);
    list.append(item);
  }
}

// The form's edits since the engine last read the text, placed in that text,
// unless the text was typed since; or, where the read did not reach what
// they change, the whole problem written out (`written`, the engine's
// writing of it). Edits not analysed are placed again with the next one.
function textAfterFormEdit(problem, written) {
  const shown = byId('datos').value;
  const base = state.read;
  const placed = base && (shown === base.text || shown === state.formWritten) ?
    editedDataFile(base.text, base.problem, base.form, problem, written.records) : null;
  state.formWritten = placed ?? written.text;
  return state.formWritten;
}

// The page's own notices (a link opened, the stored problem lost or not
// stored) stay at the top of the screen, wherever the person has scrolled,
// until closed; closed, they sit at the top of the page, and a new notice
// brings them back into view.
function wireNotices() {
  const area = byId('avisos-fijos');
  byId('avisos-cerrar').addEventListener('click', () => area.classList.add('leido'));
  new MutationObserver(() => area.classList.remove('leido')).observe(area,
    {subtree: true, childList: true, characterData: true, attributeFilter: ['hidden']});
}

function wirePage() {
  wireNotices();
  // A field holding more than one number is marked, and never reaches the
  // data file: its text and the file offered keep their last good state.
  wireForm(() => {
    if (!state.engine) return;
    editedByHand();
    const problem = formProblem();
    const written = state.engine.writeDataFile(problem);
    if (written.refused.length > 0) {
      markInvalidFields(null);
      showFailure('Hay campos con más de un número o con espacios: los resultados aparecerán cuando cada campo lleve uno solo.');
      return;
    }
    const text = textAfterFormEdit(problem, written);
    byId('datos').value = text;
    update(text, {read: false, form: problem});
  });
  byId('datos').addEventListener('input', (event) => {
    if (event.inputType === 'insertFromPaste' || event.inputType === 'insertFromDrop') state.openedFile = false;
    editedByHand();
    update(byId('datos').value, {read: true});
  });
  wireStrengthFields(() => update(byId('datos').value, {read: false}));
  byId('abrir').addEventListener('change', (event) => {
    const [file] = event.target.files;
    if (file) openFile(file);
    event.target.value = '';
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    const [file] = event.dataTransfer.files;
    if (file) openFile(file);
  });
  for (const linkId of ['descargar-informe', 'descargar-datos', 'descargar-svg', 'descargar-guardado', ...Object.values(unusableLinks)]) {
    byId(linkId).addEventListener('click', followDownload);
  }
  byId('descargar-png').addEventListener('click', async (event) => {
    const offered = state.downloads.get('descargar-png');
    if (offered?.url) return;
    event.preventDefault();
    if (!offered || !state.result?.picture) return;
    const png = await pictureAsPng(state.result.picture);
    offerDownload('descargar-png', () => png, 'image/png', {when: 'now'});
    byId('descargar-png').click();
  });
  byId('imprimir').addEventListener('click', () => window.print());
  wireCompanion((rows) => {
    const problem = formProblem();
    problem.tensor = rows;
    const {text} = state.engine.writeDataFile(problem);
    editedByHand();
    byId('datos').value = text;
    update(text, {read: true});
  });
  wirePlaneView();
  wireShareLink();
  wireBatchPart();
  wireFullscreenPicture();
  wirePictureInView();
  window.addEventListener('pagehide', storeProblem);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') storeProblem();
  });
}


// The problem of the link the page was opened with (`link`, see takeLink),
// before the stored one; a link that cannot be opened is said, and the
// stored problem opens.
async function openLinkOrLastProblem(link, stored, ready) {
  const linked = await link;
  if (linked?.problem) {
    const {name, text, fields} = linked.problem;
    restoreFields(fields);
    showStrengthFields();
    showAxesFields();
    setText(byId('aviso-inicio'), `Se abrió el problema del enlace, en lugar del último guardado en este navegador.${
      linked.whole ? '' : ' El enlace traía además datos que esta página no usa: se dejaron de lado.'}`);
    loadText(text, name, {}, ready);
    return;
  }
  if (linked?.refused) setText(byId('aviso-inicio'), refusalNotices[linked.refused]);
  openLastProblem(stored, ready);
}

// The problem of the last visit, or the first example when there is none or
// it cannot be shown; then the page says so and offers the stored text.
function openLastProblem({text: stored, name: storedName}, ready) {
  const startWithExample = () => loadText(example(firstExample).text, firstExample, {}, ready);
  if (stored === null) {
    startWithExample();
    return;
  }
  const storedFailed = () => {
    byId('problema-guardado').hidden = false;
    byId('descargar-guardado').download = storedName;
    offerDownload('descargar-guardado', () => encodeWindows1252(stored), dataFileType, {when: 'idle'});
    startWithExample();
  };
  try {
    loadText(stored, storedName, {}, (shown) => (shown ? ready() : storedFailed()));
  } catch {
    storedFailed();
  }
}

// What the last visit stored and the page could not use, offered as it was
// stored.
function offerUnusable(unusable) {
  byId('guardado-descartado').hidden = unusable.size === 0;
  for (const [key, text] of unusable) {
    const link = byId(unusableLinks[key]);
    link.parentElement.hidden = false;
    offerDownload(link.id, () => text, 'text/plain;charset=utf-8', {when: 'idle'});
  }
}

async function startPage() {
  const link = takeLink();
  showExamples();
  showRosetteAngles();
  layCriteriaRows();
  wirePage();
  withdrawDownload('descargar-guardado');
  const stored = storedState();
  offerUnusable(stored.unusable);
  restoreStrengths(stored.strengths);
  showAxesFields();
  try {
    state.engineBinary = await engineBinary();
    state.engine = await startEngine(state.engineBinary);
  } catch (error) {
    showFailure(`No se pudo iniciar el cálculo en este navegador: ${error}`);
    return;
  }
  openLinkOrLastProblem(link, stored, () => {
    performance.mark('tensor3d-primer-resultado');
    document.body.dataset.listo = 'si';
  });
}

startPage();
