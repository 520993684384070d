// The engine's one structured result, under node: the problem as read with
// its records, the passes of the analysis and what the report and the picture
// show of them, the warnings with their codes, the read failures in Spanish,
// the limits, the units decoded as Windows-1252, the student's companion of
// every pass and the tensor in other axes. Problems alternate in
// one module, which must keep nothing between calls.
//
// Usage: node engine_result_test.js <tensor3d-engine.js>
'use strict';
const assert = require('assert/strict');
const path = require('path');

const bytesOf = (text) => Uint8Array.from(Buffer.from(text, 'latin1'));
const problemText = (kind, units, rows, rest) =>
  `PIEZA\nsegundo titulo\n\n\n\n${kind}\nunidades\n${units}\ntensor\n${rows}${rest}`;

const stress = problemText(3, "'\x80/m2\x89\x96'", '80 30 -20\n30 -40 10\n-20 10 60\n',
  '3\nG 1 1 1\nP 0,5 1 0\nX 1 0 0\nconstantes\n2.1E6 0.3\n');
const singular = problemText(4, 'MPa', 'NaN 0 0\n0 0 1\n0 0 NaN\n',
  '2\nP 1 0 0\nG 1 1 0\nconstantes\n200 0.25\n');
const doubtful = problemText(1, 'kPa', '1 2 0\n3 1 0\n0 0 1\n', '2\nP 0 0 0\ng 1 0 0\n');

const tests = [];
const test = (name, body) => tests.push([name, body]);

test('the problem as read, with the records of its items', (engine) => {
  const {problem} = engine.analyse(bytesOf(stress), {fileName: 'datos.txt'});
  assert.equal(problem.complete, true);
  assert.equal(problem.failure, null);
  assert.deepEqual(problem.titles, ['PIEZA', 'segundo titulo', '', '', '']);
  assert.deepEqual(problem.kind, {value: 3, records: {first: 6, last: 6}});
  assert.equal(problem.units.text, '€/m2‰–', 'Windows-1252, not Latin-1');
  assert.deepEqual(problem.tensor.rows, [[80, 30, -20], [30, -40, 10], [-20, 10, 60]]);
  assert.deepEqual(problem.tensor.records.map((r) => r.first), [10, 11, 12]);
  assert.deepEqual(problem.directionCount, {value: 3, records: {first: 13, last: 13}});
  assert.deepEqual(problem.directions.map((d) => [d.number, d.frame, d.axes, d.records.first]),
    [[1, 'G', 'G', 14], [2, 'P', 'P', 15], [3, 'X', 'other', 16]]);
  assert.deepEqual(problem.directions[1].components, [0, 5, 1], 'the comma separates two values');
  assert.equal(problem.elastic.E, 2.1e6);
  assert.equal(problem.elastic.nu, Math.fround(0.3));
  assert.deepEqual(problem.elastic.records, {first: 18, last: 18});
});

test('every pass, with what the report and the picture show of it', (engine) => {
  const result = engine.analyse(bytesOf(stress), {fileName: 'datos.txt'});
  const {passes, conversion} = result.analysis;
  assert.equal(passes.length, 2);
  assert.deepEqual(passes.map((p) => [p.number, p.kind, p.quantity, p.inReport]),
    [[1, 3, 'stress', true], [2, 2, 'strain', true]]);
  assert.deepEqual(result.passes.map((p) => p.values), passes.map((p) => p.principal),
    'the picture draws the analysis');
  assert.deepEqual(result.passes[0].units, '€/m2‰–');
  const report = Buffer.from(result.report).toString('latin1');
  for (const pass of passes) {
    assert.ok(report.includes(pass.principal[0].toFixed(4)), 'the report shows ' + pass.principal[0]);
  }
  const [first] = passes;
  assert.equal(first.cases.length, 3);
  assert.equal(first.reportedCases, 3);
  assert.equal(first.singularCase, 0);
  assert.equal(first.cases[0].axes, 'G');
  assert.notEqual(first.cases[0].general, null);
  assert.equal(first.cases[1].general, null, 'a direction in principal axes has no general block');
  assert.equal(first.cases[2].principal, null, 'another frame has no analysis');
  for (const key of ['extremeShear', 'tresca', 'vonMises', 'octahedralNormalStress',
    'octahedralShearStress', 'volumetricStrain', 'octahedralShearStrain']) {
    assert.equal(typeof first.derived[key], 'number', key);
  }
  assert.equal(first.derived.invariants.length, 3);
  assert.equal(conversion.quantity, 'strain');
  assert.equal(conversion.E, 2.1e6);
  assert.deepEqual(conversion.tensor, passes[1].tensor);
});

test('a singular stop ends the report; the picture still has the second pass', (engine) => {
  const result = engine.analyse(bytesOf(singular), {fileName: 'datos.txt'});
  assert.equal(result.status, 0);
  const [first, second] = result.analysis.passes;
  assert.equal(first.singularCase, 2);
  assert.equal(first.reportedCases, 2);
  assert.equal(first.converged, false);
  assert.ok(Number.isNaN(first.tensor[0][0]), 'NaN comes across as NaN');
  assert.equal(second.inReport, false);
  assert.equal(result.problem.complete, true);
  assert.equal(result.problem.elastic.E, 200);
});

test('warnings as codes with their Spanish texts, one per console line', (engine) => {
  const result = engine.analyse(bytesOf(doubtful), {fileName: 'pieza.txt'});
  assert.deepEqual(result.warnings.map((w) => w.code),
    ['tensor-not-symmetric', 'frame-not-g-or-p', 'zero-length-direction']);
  assert.deepEqual(result.warnings[0].lines, [10, 11]);
  assert.equal(result.warnings[1].direction, 2);
  assert.deepEqual([result.warnings[2].pass, result.warnings[2].case], [1, 1]);
  const consoleLines = result.pictureConsole.trimEnd().split('\n');
  assert.equal(consoleLines.length, result.warnings.length);
  for (const warning of result.warnings) assert.match(warning.text, /[áéíóúñ]/, 'Spanish, with accents');
});

test('a read failure with its item, its record and its Spanish explanation', (engine) => {
  const {limits} = engine.analyse(bytesOf(stress), {fileName: 'datos.txt'});
  const rows = '1 0 0\n0 1 0\n0 0 1\n';
  const cases = [
    [problemText(7, 'MPa', rows, '0\n'), 64, 'kind', 0, 6, 6],
    [problemText(1, 'MPa', '1 0 0\n0 x 0\n', ''), 59, 'row', 2, 11, 11],
    [problemText(1, 'MPa', rows, `${limits.directions + 1}\n`), 64, 'count', 0, 13, 13],
    [problemText(2, 'MPa', rows, '2\nG 1 0 0\nP 1\n'), 24, 'direction', 2, 16, 15],
    [problemText(3, 'MPa', rows, '0\nconstantes\nE 0.3\n'), 59, 'constants', 0, 15, 15],
  ];
  // `first`: the record the item's read began on.
  for (const [text, number, item, index, record, first] of cases) {
    const result = engine.analyse(bytesOf(text), {fileName: '/d/datos.txt'});
    assert.deepEqual(
      [result.failure.number, result.failure.item, result.failure.index, result.failure.record],
      [number, item, index, record], text);
    assert.equal(result.status, number);
    assert.deepEqual(result.failure.records, {first, last: record}, 'the records of the item it stopped in');
    assert.ok(result.failure.explanation.startsWith(`Renglón ${record} del archivo de datos: se esperaba `),
      result.failure.explanation);
    assert.deepEqual(result.problem.failure, result.failure);
    assert.equal(result.problem.complete, false);
  }
  const ended = engine.analyse(bytesOf('a\nb\nc\nd\ne\n1\n'), {fileName: 'x'}).failure;
  assert.deepEqual([ended.item, ended.records], ['units', {first: 0, last: 0}],
    'no records taken when the file ends in the free text before the item');
  const tooMany = engine.analyse(bytesOf(cases[2][0]), {fileName: 'x'}).failure.explanation;
  assert.ok(tooMany.includes(`como máximo ${limits.directions}`), tooMany);
});

test('the limits of a data file', (engine) => {
  const {limits} = engine.analyse(bytesOf(doubtful), {fileName: 'x'});
  assert.deepEqual(limits, {directions: 20, unitsLength: 10, titles: 5, titleLength: 256,
    firstKind: 1, lastKind: 4});
});

test('each pass carries its companion, set beside the same analysis', (engine) => {
  const {passes, conversion} = engine.analyse(bytesOf(stress), {fileName: 'datos.txt'}).analysis;
  for (const pass of passes) {
    const {roots, directions, tensor, decomposition} = pass.companion;
    assert.deepEqual(roots.reported, pass.principal, 'the report\'s own values');
    directions.forEach((d, k) => assert.deepEqual(d.reported, pass.cosines.map((row) => row[k])));
    assert.deepEqual([0, 1, 2].map((i) => tensor[i][i]), [0, 1, 2].map((i) => pass.tensor[i][i]));
    const scale = Math.abs(pass.principal[0]) + Math.abs(pass.principal[2]);
    roots.values.forEach((value, k) => assert.ok(Math.abs(value - pass.principal[k]) <= 1e-6 * scale,
      `root ${value} beside ${pass.principal[k]}`));
    assert.ok(Math.abs(decomposition.mean - pass.derived.octahedralNormalStress) <= 1e-6 * scale);
  }
  assert.equal(passes[0].companion.stress, true);
  assert.equal(passes[1].companion.stress, false);
  assert.deepEqual(conversion.hooke.reported, conversion.tensor, 'the report\'s converted tensor');
  assert.equal(conversion.hooke.given, 'esfuerzos');
  assert.equal(typeof engine.analyse(bytesOf(stress), {fileName: 'x'}).analysis.conventions.lode, 'string');
  const [first] = engine.analyse(bytesOf(singular), {fileName: 'datos.txt'}).analysis.passes;
  assert.equal(first.companion.roots.case, 'no-finito');
});

test('the worked solution\'s planes beside the report\'s cases, and its factors\' numbers', (engine) => {
  const result = engine.analyse(bytesOf(stress), {fileName: 'datos.txt', strengths: {yield: '250', tension: '300', compression: '600'}});
  for (const pass of result.analysis.passes) {
    const {planes, largestShear} = pass.companion;
    const scale = Math.abs(pass.principal[0]) + Math.abs(pass.principal[2]);
    const near = (value, reported) => Math.abs(value - reported) <= 1e-6 * scale;
    assert.equal(planes.length, 3);
    [pass.cases[0].general, pass.cases[1].principal].forEach((shown, k) => {
      assert.ok(near(planes[k].normalValue, shown.normal), `plane ${k + 1}: ${planes[k].normalValue}`);
      assert.ok(near(planes[k].shearValue, shown.shear), `plane ${k + 1}: ${planes[k].shearValue}`);
    });
    // P 0,5 1 0: the components 0, 5 and 1 over their length, sqrt(26).
    planes[1].normal.forEach((c, i) => assert.ok(Math.abs(c - [0, 5, 1][i] / Math.sqrt(26)) < 1e-15));
    assert.equal(planes[2].defined, false, 'a frame neither G nor P');
    assert.ok(near(largestShear.shear, pass.extremeShear));
  }
  const {substitution, factors} = result.criteria;
  const vonMises = factors.find((factor) => factor.criterion === 'von-mises').value;
  assert.equal(substitution.yield, 250);
  assert.equal(substitution.cohesion, null);
  assert.ok(Math.abs(250 / substitution.vonMises - vonMises) <= 1e-12 * vonMises);
  assert.ok(substitution.cone.k > 0 && substitution.coulombLine === null);
});

test('a tensor in other axes: angles, principal axes, typed cosines', (engine) => {
  const [pass] = engine.analyse(bytesOf(stress), {fileName: 'datos.txt'}).analysis.passes;
  const {tensor} = pass.companion;
  const unturned = engine.rotate(tensor, 'zyx', [0, 0, 0]);
  assert.equal(unturned.status, 'ortonormales');
  assert.deepEqual(unturned.rotated.tensor, tensor);
  const quarter = engine.rotate(tensor, 'zxz', [90, 0, 0]).rotated.tensor;
  assert.deepEqual([quarter[0][0], quarter[1][1], quarter[2][2]].map(Math.round), [-40, 80, 60]);
  // Rows of R: the report's principal directions, so T' is their diagonal
  // (normalised, which makes the triad right-handed whatever its third's sense).
  const principalAxes = [0, 1, 2].map((k) => pass.cosines.map((row) => row[k]));
  const diagonal = engine.rotate(tensor, 'cosenos-normalizados', principalAxes).rotated.tensor;
  diagonal.forEach((row, i) => row.forEach((value, j) => assert.ok(
    Math.abs(value - (i === j ? pass.principal[i] : 0)) < 1e-3, `T'${i + 1}${j + 1} = ${value}`)));
  const typed = [[1, 1, 0], [-1, 1, 0], [0, 0, 1]];
  const refused = engine.rotate(tensor, 'cosenos', typed);
  assert.equal(refused.status, 'no-ortonormales');
  assert.equal(refused.rotated, null);
  assert.match(refused.note, /no son ortonormales/);
  const normalised = engine.rotate(tensor, 'cosenos-normalizados', typed);
  assert.equal(normalised.status, 'ortonormales');
  assert.deepEqual(normalised.axes, refused.normalised);
  assert.throws(() => engine.rotate(tensor, 'xyz', [0, 0, 0]), RangeError);
});

test('calls in turn give what each gives alone', (engine) => {
  const texts = [stress, singular, doubtful];
  const alone = texts.map((t) => engine.analyse(bytesOf(t), {fileName: 'x'}));
  for (let round = 0; round < 2; ++round) {
    texts.forEach((t, i) => assert.deepEqual(engine.analyse(bytesOf(t), {fileName: 'x'}), alone[i]));
  }
});

async function main() {
  const createTensor3dEngine = require(path.resolve(process.argv[2]));
  const engine = await createTensor3dEngine();
  let failed = 0;
  for (const [name, body] of tests) {
    try {
      body(engine);
      console.log('ok: ' + name);
    } catch (error) {
      failed += 1;
      console.log('FAILED: ' + name + '\n' + error.message);
    }
  }
  console.log(`engine result: ${tests.length - failed} of ${tests.length} passed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(2);
});
