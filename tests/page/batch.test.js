// The page's "Lote" part, as a person uses it: a table opened with the
// button or dropped on the part, strengths typed in its fields; the results
// table downloaded is what the native tensor3d-lote writes for the same file
// and options, byte for byte; the counts, the rows in error and the rows with
// the smallest factors are the ones the native program names; the histogram
// has a bar per bin of the engine's, as tall as its count; cancelling a long
// run stops it. A solver's table with its own names, a column named in the
// part's fields, its columns kept and the measures asked for, and a table of
// a rosette's readings give the native program's bytes too.
const {test} = require('node:test');
const assert = require('node:assert');
const {spawnSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {repository, usePage} = require('./browser.js');
const {downloadedFile, typeInto} = require('./page-reading.js');

const cases = path.join(repository, 'tests/batch/cases');
const nativeLote = path.join(repository, 'build/release/tools/tensor3d-lote');
const enginePath = path.join(repository, 'build/web/web/tensor3d-engine.js');

const tables = [
  {dialect: 'comma', file: 'every-criterion/input', name: 'piezas.csv',
    fields: {fluencia: '250', traccion: '150', compresion: '450', cohesion: '60', friccion: '28'}},
  {dialect: 'semicolon with decimal comma', file: 'semicolon-decimal-comma-crlf-bom/files/tabla.csv',
    name: 'tabla.csv', fields: {fluencia: '250'}},
  {dialect: 'tab', file: 'tab-through-standard-streams/input', name: 'nodos.tsv',
    fields: {}, directions: true},
  {dialect: 'blanks', file: 'blanks-with-quoted-name/input', name: 'puntos',
    fields: {fluencia: '10'}},
  {dialect: 'comma, rows in error', file: 'row-errors/input', name: 'errores.csv',
    fields: {fluencia: '100'}},
  {dialect: 'comma, engineering strains', file: 'engineering-strains/input', name: 'galgas.csv',
    fields: {}, strains: true, engineering: true},
];
const strengthNames = ['fluencia', 'traccion', 'compresion', 'cohesion', 'friccion'];

function optionsOf({fields, directions, strains, engineering}) {
  const options = [];
  if (strains) options.push('--deformaciones');
  if (engineering) options.push('--ingenieril');
  if (directions) options.push('--direcciones');
  for (const name of strengthNames) if (fields[name]) options.push(`--${name}`, fields[name]);
  return options;
}

// The program run on the table in a folder of its own: its results and its
// console lines.
function runNative(bytes, options) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tensor3d-lote-pagina-'));
  try {
    fs.writeFileSync(path.join(folder, 'tabla'), bytes);
    const run = spawnSync(nativeLote, [...options, 'tabla', 'resultados'], {cwd: folder});
    const results = path.join(folder, 'resultados');
    return {results: fs.existsSync(results) ? fs.readFileSync(results) : null, console: run.stderr.toString('latin1')};
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// The engine's own histogram of the table, run under node, with the
// settings the part's fields give.
async function engineHistogram(bytes, {fields, directions, strains, engineering}) {
  const engine = await require(enginePath)();
  let position = 0;
  const settings = {deformaciones: Boolean(strains), ingenieril: Boolean(engineering), direcciones: Boolean(directions)};
  for (const name of strengthNames) if (fields[name]) settings[name] = fields[name];
  const {summary} = engine.analyseTable(settings, {
    read(size) {
      const piece = bytes.subarray(position, position + size);
      position += piece.length;
      return piece;
    },
    write() {},
    progress() {},
  });
  return summary.histogram;
}

function dropTable(page, name, bytes) {
  return page.evaluate((fileName, content) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(content)], fileName));
    document.getElementById('lote-zona').dispatchEvent(
      new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));
  }, name, [...bytes]);
}

const columnKeys = ['id', 'xx', 'yy', 'zz', 'xy', 'yz', 'xz', 'a', 'b', 'c'];

async function setFields(page, table) {
  await page.select('#lote-tipo', table.kind ?? (table.strains ? 'deformaciones' : 'esfuerzos'));
  // The fields in sight: the rosette's, and its gauges', only for its readings.
  const shown = (id) => page.$eval(`#${id}`, (field) => field.offsetParent !== null);
  for (const name of [...strengthNames, 'young', 'poisson']) {
    if (await shown(`lote-${name}`)) await typeInto(page, `#lote-${name}`, table.fields[name] ?? '');
  }
  for (const key of columnKeys) {
    if (await shown(`lote-nombre-${key}`)) await typeInto(page, `#lote-nombre-${key}`, table.columns?.[key] ?? '');
  }
  for (const [id, wanted] of [['lote-ingenieril', table.engineering], ['lote-direcciones', table.directions],
    ['lote-conservar', table.keep], ['lote-medidas', table.measures]]) {
    if (await page.$eval(`#${id}`, (box) => box.checked) !== Boolean(wanted)) await page.click(`#${id}`);
  }
}

const session = usePage();
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'tensor3d-lote-tablas-'));
process.on('exit', () => fs.rmSync(scratch, {recursive: true, force: true}));

async function openTable(table, bytes) {
  const {page} = session;
  // The summary of the table before out of sight, so that the wait below is
  // for this one's.
  await page.$eval('#lote-resumen', (summary) => { summary.hidden = true; });
  if (table.way === 'button') {
    const file = path.join(scratch, table.name);
    fs.writeFileSync(file, bytes);
    await (await page.$('#lote-abrir')).uploadFile(file);
  } else {
    await dropTable(page, table.name, bytes);
  }
  await page.waitForSelector('#lote-resumen:not([hidden])');
}

for (const table of tables.flatMap((each) => [{...each, way: 'button'}, {...each, way: 'drop'}])) {
  test(`a ${table.dialect} table (${table.way === 'button' ? 'opened' : 'dropped'}): the native program's results and summary`, async () => {
    const {page} = session;
    const bytes = fs.readFileSync(path.join(cases, table.file));
    const options = optionsOf(table);
    const native = runNative(bytes, options);
    assert.ok(native.results, 'the native program wrote its results');
    await setFields(page, table);
    await openTable(table, bytes);

    const downloaded = await downloadedFile(session, 'lote-descargar');
    assert.ok(downloaded.equals(native.results), 'the results downloaded are the native ones, byte for byte');
    assert.ok((await page.$eval('#lote-descargar', (link) => link.download)).includes('-resultados'),
      'named after the table');

    const shown = await page.evaluate(() => ({
      counts: document.getElementById('lote-cuentas').textContent,
      failures: [...document.querySelectorAll('#lote-fallos li')].map((item) => item.textContent),
      smallest: [...document.querySelectorAll('#lote-menores tbody tr')].map((row) =>
        [...row.cells].map((cell) => cell.textContent)),
    }));
    const count = (label) => native.console.match(new RegExp(`^tensor3d-lote: ${label}: (\\d+)`, 'm'))[1];
    assert.match(shown.counts, new RegExp(`Filas: ${count('filas')}\\. Filas con error: ${count('filas con errores')}\\.`));
    const nativeFailures = [...native.console.matchAll(/^tensor3d-lote: fila (\d+): (.*)$/gm)]
      .map(([, row, reason]) => `Fila ${row}: ${reason}`);
    assert.deepStrictEqual(shown.failures, nativeFailures, 'the rows in error with their reasons');
    const nativeSmallest = [...native.console.matchAll(/^tensor3d-lote: menor (\S+): \S+ en la fila (\d+)(?: \(id (.*)\))?$/gm)]
      .map(([, column, row, id]) => (id === undefined ? [column, row] : [column, row, id]));
    // Each criterion by its name, its column after it.
    const named = shown.smallest.map(([criterion, , row, id]) => {
      const [, name, column] = /^(.+) \((n_\w+)\)$/.exec(criterion) ?? [];
      assert.ok(name && !name.includes('_'), `named in words: ${criterion}`);
      return id === undefined ? [column, row] : [column, row, id];
    });
    assert.deepStrictEqual(named, nativeSmallest, 'the rows with the smallest factors');

    const histogram = await engineHistogram(bytes, table);
    const bars = await page.$$eval('#lote-histograma svg rect', (rects) => rects.map((rect) => Number(rect.getAttribute('height'))));
    assert.deepStrictEqual(bars, histogram.counts, 'a bar per bin, as tall as its count');
    const axes = await page.evaluate(() => Object.fromEntries(['lote-escala', 'lote-desde', 'lote-hasta', 'lote-eje-x']
      .map((id) => [id, document.getElementById(id).textContent])));
    assert.strictEqual(Number(axes['lote-escala']), Math.max(1, ...histogram.counts), 'the vertical axis runs to the tallest bar');
    assert.strictEqual(Number(axes['lote-desde']), histogram.edges[0]);
    assert.ok(Math.abs(Number(axes['lote-hasta']) - histogram.edges.at(-1)) <= 1e-5 * histogram.edges.at(-1), axes['lote-hasta']);
    assert.match(axes['lote-eje-x'], table.strains ?
      /deformación equivalente de von Mises.*adimensional/ : /esfuerzo equivalente de von Mises.*unidades de esfuerzo/);
    assert.deepStrictEqual(session.errors, []);
  });
}

test('a refused table says why, and offers nothing', async () => {
  const {page} = session;
  await setFields(page, {fields: {}});
  await dropTable(page, 'sin-columnas.csv', Buffer.from('id,sxx\n1,2\n'));
  await page.waitForFunction(() => document.getElementById('lote-aviso').textContent !== '');
  const native = runNative(Buffer.from('id,sxx\n1,2\n'), []);
  const said = await page.$eval('#lote-aviso', (note) => note.textContent);
  assert.ok(native.console.includes(said), `the native program's reason: ${said}`);
  assert.ok(await page.$eval('#lote-resumen', (summary) => summary.hidden));
});

test('cancel stops a long run at once and says so', async () => {
  const {page} = session;
  const file = path.join(scratch, 'grande.csv');
  const row = '1,2,3,4,5,6\n';
  fs.writeFileSync(file, 'sxx,syy,szz,sxy,syz,sxz\n' + row.repeat(3_000_000));
  await setFields(page, {fields: {}});
  await (await page.$('#lote-abrir')).uploadFile(file);
  await page.waitForFunction(() => /filas analizadas/.test(document.getElementById('lote-avance').textContent));
  await page.click('#lote-cancelar');
  assert.match(await page.$eval('#lote-avance', (status) => status.textContent), /Cancelado/);
  await new Promise((resolve) => setTimeout(resolve, 1500));
  assert.match(await page.$eval('#lote-avance', (status) => status.textContent), /Cancelado/,
    'the worker said nothing more');
  assert.ok(await page.$eval('#lote-resumen', (summary) => summary.hidden), 'no summary of a cancelled run');
  assert.ok(await page.$eval('#lote-cancelar', (button) => button.disabled));
});

// What an analyst exports: the solver's names, a unit after them, an element
// column; the person names the corrected zz column, keeps every column and
// asks for the measures.
test('a solver\'s table: a column named, the columns kept, the measures and the rows below a factor of 1', async () => {
  const {page} = session;
  const bytes = Buffer.from('Element,Zona,S11 (MPa),S22 (MPa),S33 (MPa),S12 (MPa),S23 (MPa),S13 (MPa),S33 corregido\n' +
    '101,ala,100,0,7,0,0,0,0\n102,alma,-50,-50,9,0,0,0,-50\n103,alma,0,0,0,80,0,0,0\n104,ala,0,-300,1,0,0,0,0\n');
  const native = runNative(bytes, ['--columnas', 'zz=S33 corregido', '--conservar', '--medidas', '--fluencia', '150']);
  assert.ok(native.results, 'the native program wrote its results');
  await setFields(page, {fields: {fluencia: '150'}, columns: {zz: 'S33 corregido'}, keep: true, measures: true});
  await openTable({way: 'button', name: 'modelo.csv'}, bytes);
  const downloaded = await downloadedFile(session, 'lote-descargar');
  assert.ok(downloaded.equals(native.results), 'the results downloaded are the native ones, byte for byte');
  assert.match(downloaded.toString().split('\n')[0], /^Element,Zona,S11 \(MPa\),.*,S33 corregido,s1,.*,s_media,triaxialidad,angulo_lode,s_max_abs,/,
    'the input\'s columns first, the measures after the equivalents');
  const below = native.console.match(/^tensor3d-lote: filas con factor de seguridad menor que 1: (\d+)/m)[1];
  assert.match(await page.$eval('#lote-cuentas', (counts) => counts.textContent),
    new RegExp(`Filas con factor de seguridad menor que 1: ${below}\\.`));
  assert.strictEqual(await page.$eval('#lote-columna-id', (cell) => cell.textContent), 'Element',
    'the rows with the smallest factors named by the table\'s own identifier');
  assert.deepStrictEqual(session.errors, []);
});

test('a table of a rosette\'s readings over time: the native program\'s stresses and factors', async () => {
  const {page} = session;
  const bytes = Buffer.from('tiempo;G1;G2;G3\n0;0;0;0\n0,5;0,8;0,55;-0,2\n1;1,6;1,1;-0,4\n');
  const options = ['--roseta', 'delta', '--galgas', 'G1,G2,G3', '--unidad-galgas', 'mm/m', '--lugar', 'deformacion-plana',
    '--young', '200000', '--poisson', '0,3', '--fluencia', '250'];
  const native = runNative(bytes, options);
  assert.ok(native.results, 'the native program wrote its results');
  await page.select('#lote-tipo', 'roseta');
  assert.ok(await page.$eval('#lote-nombre-xx', (field) => field.offsetParent === null), 'no components to name');
  await page.select('#lote-roseta-angulos', 'delta');
  await page.select('#lote-roseta-unidad', 'mm/m');
  await page.select('#lote-roseta-lugar', 'deformacion-plana');
  await setFields(page, {kind: 'roseta', fields: {fluencia: '250', young: '200000', poisson: '0,3'},
    columns: {a: 'G1', b: 'G2', c: 'G3'}});
  await openTable({way: 'drop', name: 'lecturas.csv'}, bytes);
  const downloaded = await downloadedFile(session, 'lote-descargar');
  assert.ok(downloaded.equals(native.results), 'the results downloaded are the native ones, byte for byte');
  assert.match(downloaded.toString(), /^tiempo;s1;s2;s3;/);
  await page.select('#lote-tipo', 'esfuerzos');
  assert.deepStrictEqual(session.errors, []);
});

test('a table whose rows nothing identifies says which columns stay out', async () => {
  const {page} = session;
  const bytes = Buffer.from('SXX,SYY,SZZ,SXY,SYZ,SZX,Zona\n1,2,3,0,0,0,ala\n');
  await setFields(page, {fields: {}});
  await openTable({way: 'drop', name: 'sin-id.csv'}, bytes);
  const note = await page.$eval('#lote-nota', (shown) => shown.textContent);
  assert.ok(note.includes('Zona') && runNative(bytes, []).console.includes(note), `the native program's note: ${note}`);
});
