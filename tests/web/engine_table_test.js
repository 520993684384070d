// The engine's table entry, under node: for the batch program's own
// end-to-end tables (every dialect, quoted fields across line ends, stray and
// unclosed quotes, rows in error), a table of several blocks and one with a
// row past the longest row, the results equal the bytes the
// native tensor3d-lote writes with the same options, whatever pieces the
// table comes in: every split of a small table into two (so inside a number,
// inside a CR LF, inside quotes) and seeded random pieces of a large one. The
// engine is given the settings object the page gives, the options by name
// without their dashes. A refused header or setting gives the native
// program's message.
//
// Usage: node engine_table_test.js <tensor3d-engine.js> <native tensor3d-lote>
'use strict';
const assert = require('assert/strict');
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const cases = path.join(__dirname, '../batch/cases');
const tables = [
  {file: 'every-criterion/input', options: ['--fluencia', '250', '--traccion', '150', '--compresion', '450', '--cohesion', '60', '--friccion', '28']},
  {file: 'semicolon-decimal-comma-crlf-bom/files/tabla.csv', options: ['--fluencia', '250']},
  {file: 'tab-through-standard-streams/input', options: ['--direcciones']},
  {file: 'blanks-with-quoted-name/input', options: []},
  {file: 'quoted-fields/input', options: ['--conservar']},
  {file: 'row-errors/input', options: ['--fluencia', '100']},
  {file: 'engineering-strains/input', options: ['--deformaciones', '--ingenieril']},
  {file: 'stray-and-unclosed-quotes/input', options: ['--conservar']},
  {file: 'control-characters-shown-escaped/input', options: ['--fluencia', '250']},
  {file: 'solver-spellings/input', options: ['--medidas', '--fluencia', '150']},
  {file: 'named-columns-kept/input', options: ['--columnas', 'id=Nr,xx=Sigma X,yy=Sigma Y,zz=Sigma Z,xy=Tau XY,yz=Tau YZ,xz=Tau XZ', '--conservar']},
  {file: 'rosette-over-time/input', options: ['--roseta', 'rectangular', '--young', '200000', '--poisson', '0.3', '--fluencia', '250']},
  {file: 'rosette-delta-plane-strain/input', options: ['--roseta', 'delta', '--galgas', 'G 0,G 60,G 120', '--unidad-galgas', 'mm/m', '--lugar', 'deformacion-plana', '--young', '70000', '--poisson', '0,33', '--medidas']},
];

// The settings object the page would give for tensor3d-lote's `options`:
// an option alone is true, one with a value its text, the columns named
// (--columnas, --galgas, --id) an object by key.
const switches = ['deformaciones', 'ingenieril', 'conservar', 'direcciones', 'medidas'];
function settingsOf(options) {
  const settings = {};
  const columns = {};
  for (let i = 0; i < options.length; i++) {
    const name = options[i].slice(2);
    if (switches.includes(name)) {
      settings[name] = true;
    } else if (name === 'columnas') {
      for (const pair of options[++i].split(',')) {
        const [key, column] = pair.split('=');
        columns[key] = column;
      }
    } else if (name === 'galgas') {
      options[++i].split(',').forEach((column, k) => { columns['abc'[k]] = column; });
    } else {
      settings[name] = options[++i];
    }
  }
  if (Object.keys(columns).length > 0) settings.columnas = columns;
  return settings;
}

function runNative(program, bytes, options) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tensor3d-tabla-'));
  try {
    fs.writeFileSync(path.join(folder, 'tabla'), bytes);
    const run = spawnSync(program, [...options, 'tabla', 'resultados'], {cwd: folder});
    const output = path.join(folder, 'resultados');
    return {
      results: fs.existsSync(output) ? fs.readFileSync(output) : null,
      stderr: run.stderr.toString('latin1'),
    };
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// The engine run on `bytes`, handed over in the pieces `pieceSize(size)`
// says (never more than asked for).
function runEngine(engine, bytes, options, pieceSize) {
  let position = 0;
  const written = [];
  let lastRows = 0;
  // Options as the command line's words, or the settings object itself.
  const settings = Array.isArray(options) ? settingsOf(options) : options;
  const result = engine.analyseTable(settings, {
    read(size) {
      const count = Math.min(size, pieceSize(size, position));
      const piece = bytes.subarray(position, position + count);
      position += piece.length;
      return piece;
    },
    write(view) {
      written.push(Buffer.from(view));
    },
    progress(rows) {
      assert.ok(rows >= lastRows, 'progress never goes back');
      lastRows = rows;
    },
  });
  return {...result, results: Buffer.concat(written)};
}

// A small seeded generator, so that a failure comes back the same.
function seeded(seed) {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

// Rows enough for several of the engine's blocks, some in error, some with an
// identifier quoted across a line end.
function largeTable(rows) {
  const lines = ['id;sxx;syy;szz;sxy;syz;sxz\r\n'];
  for (let i = 1; i <= rows; i++) {
    const id = i % 7 === 0 ? `"fila\r\n${i}"` : String(i);
    const sxx = i % 1000 === 0 ? 'x' : `${i},5`;
    lines.push(`${id};${sxx};-${i};0,25;1e-3;${i % 13};-7\r\n`);
  }
  return Buffer.from(lines.join(''));
}

async function main() {
  const [enginePath, nativeLote] = process.argv.slice(2).map((file) => path.resolve(file));
  const engine = await require(enginePath)();
  let checks = 0;

  for (const {file, options} of tables) {
    const bytes = fs.readFileSync(path.join(cases, file));
    const native = runNative(nativeLote, bytes, options);
    assert.ok(native.results, `${file}: the native program wrote its results`);
    for (let split = 0; split <= bytes.length; split++) {
      const run = runEngine(engine, bytes, options, (size, position) => (position < split ? split - position : size));
      assert.equal(run.problem, undefined, file);
      assert.ok(run.results.equals(native.results), `${file} split at byte ${split}`);
      checks++;
    }
  }

  const random = seeded(20261213);
  const large = largeTable(60000);
  const options = ['--fluencia', '250', '--direcciones'];
  const native = runNative(nativeLote, large, options);
  for (const largest of [61, 4099, 300000]) {
    const run = runEngine(engine, large, options, () => 1 + Math.floor(random() * largest));
    assert.ok(run.results.equals(native.results), `the large table in pieces of up to ${largest} bytes`);
    assert.equal(run.summary.rows, 60000);
    assert.equal(run.summary.failedRows, 60);
    assert.deepEqual(run.summary.firstFailures.map(({row}) => row), [1000, 2000, 3000, 4000, 5000]);
    assert.equal(run.summary.histogram.counts.reduce((sum, count) => sum + count, 0), 60000 - 60,
      'the histogram counts every analysed row');
    checks++;
  }

  // A row past the longest row (16 MiB) is one row in error, whatever pieces
  // it comes in; what follows it is read as ever.
  const note = Buffer.alloc(16 * 1024 * 1024, 'y');
  const longRow = Buffer.concat([Buffer.from('id,nota,sxx,syy,szz,sxy,syz,sxz\nA,x,1,2,3,0,0,0\nB,'), note,
    Buffer.from('FAKE,9,9,9,9,9,9,9\nC,z,4,5,6,0,0,0\n')]);
  const nativeLong = runNative(nativeLote, longRow, []);
  for (const largest of [4099, 3000000]) {
    const run = runEngine(engine, longRow, [], () => 1 + Math.floor(random() * largest));
    assert.ok(run.results.equals(nativeLong.results), `the long row in pieces of up to ${largest} bytes`);
    assert.equal(run.summary.rows, 3);
    assert.equal(run.summary.failedRows, 1);
    checks++;
  }

  const missing = Buffer.from('id,sxx,syy\n1,2,3\n');
  const refused = runEngine(engine, missing, [], (size) => size);
  assert.ok(refused.problem, 'a header without the components is refused');
  assert.ok(runNative(nativeLote, missing, []).stderr.includes(refused.problem),
    'with the native program\'s message');
  assert.equal(refused.results.length, 0, 'and nothing written');
  const misused = runEngine(engine, missing, ['--fluencia', '-5'], (size) => size);
  assert.ok(misused.problem, 'a strength refused');
  assert.ok(runNative(nativeLote, missing, ['--fluencia', '-5']).stderr.includes(misused.problem),
    'with the native program\'s message');
  // A setting off is no setting; an unknown one is refused as an unknown
  // option, a column's unknown key as --columnas refuses it.
  const plain = Buffer.from('id,sxx,syy,szz,sxy,syz,sxz\n1,2,3,4,0,0,0\n');
  const off = runEngine(engine, plain, {conservar: false, medidas: false}, (size) => size);
  assert.ok(off.results.equals(runNative(nativeLote, plain, []).results), 'settings turned off change nothing');
  for (const [settings, options] of [[{medida: true}, ['--medida']], [{columnas: {zz2: 'S33'}}, ['--columnas', 'zz2=S33']]]) {
    const refusal = runEngine(engine, plain, settings, (size) => size);
    assert.ok(refusal.problem && runNative(nativeLote, plain, options).stderr.includes(refusal.problem),
      `${JSON.stringify(settings)} refused with the program's message`);
  }
  console.log(`engine table checks passed: ${checks} runs`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
