// The page's start: the engine, the examples, the two ways in kept in step,
// the last problem remembered across reloads.

const storageKeys = {text: 'tensor3d.datos', name: 'tensor3d.nombre', yield: 'tensor3d.fluencia'};
const firstExample = 'esfuerzos.txt';
const state = {engine: null, fileName: 'datos.txt', result: null};

function remember(key, value) {
  try {
    localStorage.setItem(key, value);
  } catch {
    // A browser that keeps nothing for local files still computes.
  }
}

function remembered(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

function yieldStrength() {
  const typed = byId('fluencia').value.trim();
  const value = Number(dataFileNumber(typed));
  return typed !== '' && Number.isFinite(value) && value > 0 ? value : null;
}

function analyse() {
  const text = byId('datos').value;
  const bytes = encodeWindows1252(text);
  offerDownload('descargar-datos', () => bytes, 'text/plain;charset=windows-1252');
  byId('descargar-datos').download = state.fileName;
  remember(storageKeys.text, text);
  remember(storageKeys.name, state.fileName);
  if (!state.engine) return;
  try {
    state.result = state.engine.analyse(bytes, state.fileName);
  } catch (error) {
    byId('mensajes').textContent = `El cálculo se detuvo por un error de la página: ${error}`;
    return;
  }
  showResults(state.result, yieldStrength());
}

function loadText(text, fileName) {
  state.fileName = fileName;
  byId('datos').value = text;
  showProblem(readDataFile(text));
  analyse();
}

async function openFile(file) {
  loadText(decodeDataFile(new Uint8Array(await file.arrayBuffer())), file.name);
}

function showExamples() {
  const list = byId('ejemplos');
  for (const example of document.querySelectorAll('script[data-ejemplo]')) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = `${example.dataset.ejemplo}: ${example.text.split('\n')[0].toLowerCase()}`;
    button.addEventListener('click', () => loadText(example.text, example.dataset.ejemplo));
    const item = document.createElement('li');
    item.append(button);
    list.append(item);
  }
}

function wirePage() {
  wireForm(() => {
    byId('datos').value = writeDataFile(formProblem());
    analyse();
  });
  byId('datos').addEventListener('input', () => {
    showProblem(readDataFile(byId('datos').value));
    analyse();
  });
  byId('fluencia').addEventListener('input', () => {
    remember(storageKeys.yield, byId('fluencia').value);
    if (state.result) showDerivedValues(state.result.passes, yieldStrength());
  });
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
  for (const linkId of ['descargar-informe', 'descargar-datos', 'descargar-svg']) {
    byId(linkId).addEventListener('click', followDownload);
  }
  byId('descargar-png').addEventListener('click', async (event) => {
    const offered = downloads.get('descargar-png');
    if (offered?.url) return;
    event.preventDefault();
    if (!offered || !state.result?.picture) return;
    const png = await pictureAsPng(state.result.picture);
    offerDownload('descargar-png', () => png, 'image/png', {now: true});
    byId('descargar-png').click();
  });
  byId('imprimir').addEventListener('click', () => window.print());
}

// The engine module fetches its own embedded data: URL when the browser has
// fetch; without it, it decodes the embedded bytes itself. Hidden while the
// module starts, the page makes no request at all.
function startEngine() {
  const browserFetch = window.fetch;
  window.fetch = undefined;
  try {
    return createTensor3dEngine();
  } finally {
    window.fetch = browserFetch;
  }
}

async function startPage() {
  showExamples();
  showRosetteAngles();
  wirePage();
  byId('fluencia').value = remembered(storageKeys.yield) ?? '';
  const storedText = remembered(storageKeys.text);
  const example = document.querySelector(`script[data-ejemplo="${firstExample}"]`);
  loadText(storedText ?? example.text, storedText === null ? firstExample : remembered(storageKeys.name) ?? 'datos.txt');
  try {
    state.engine = await startEngine();
  } catch (error) {
    byId('mensajes').textContent = `No se pudo iniciar el cálculo en este navegador: ${error}`;
    return;
  }
  analyse();
  performance.mark('tensor3d-primer-resultado');
  document.body.dataset.listo = 'si';
}

startPage();
