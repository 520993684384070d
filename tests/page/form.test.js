// The form used as a student uses it: typed key by key, decimal commas, a
// symmetric tensor filled from its upper triangle, directions removed and
// added, kind 3 with E and nu; and the rosette helper on worked readings.
const {test} = require('node:test');
const assert = require('node:assert');
const {openPage, useBrowser} = require('./browser.js');
const {assertSameAsPrograms} = require('./native-programs.js');
const {downloadedFile, textOf, typeInto} = require('./page-reading.js');

const shared = useBrowser();

async function removeEveryDirection(page) {
  while (await page.$('#lista-direcciones button.quitar')) await page.click('#lista-direcciones button.quitar');
}

async function addDirection(page, frame, components) {
  await page.click('#agregar-direccion');
  const item = '#lista-direcciones > li:last-child';
  await page.select(`${item} select`, frame);
  for (const [axis, value] of components.entries()) {
    await typeInto(page, `${item} .componente-campo:nth-of-type(${axis + 1}) input`, value);
  }
}

test('a kind-3 problem typed in the form writes its data file and gives the program\'s report', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await typeInto(page, '#titulos', 'Placa de acero\nEnsayo del grupo 3, 15 €');
  await page.click('input[name="tipo"][value="3"]');
  await typeInto(page, '#unidades', 'N/mm2');
  const upper = {t11: '120,5', t12: '40', t13: '-15,25', t22: '-60', t23: '0', t33: '35,75'};
  for (const [cell, value] of Object.entries(upper)) await typeInto(page, `#${cell}`, value);
  assert.deepStrictEqual(await Promise.all(['#t21', '#t31', '#t32'].map((cell) => textOf(page, cell))),
    ['40', '-15,25', '0'], 'the symmetric components filled as typed');
  await removeEveryDirection(page);
  await addDirection(page, 'G', ['1', '1', '0']);
  await addDirection(page, 'P', ['0', '0', '1']);
  await typeInto(page, '#modulo-e', '200000');
  await typeInto(page, '#poisson', '0,3');

  const expected = [
    'Placa de acero', 'Ensayo del grupo 3, 15 €', '', '', '',
    '3    tipo: 3 esfuerzos, y deformaciones a partir de ellos',
    'Unidades de esfuerzo (hasta 10 caracteres; entre apostrofos si llevan / o blancos):',
    "'N/mm2'",
    'Tensor de esfuerzos, una fila por renglon:  Sxx Sxy Sxz / Syx Syy Syz / Szx Szy Szz',
    '120.5  40  -15.25',
    '40  -60  0',
    '-15.25  0  35.75',
    '2    numero de direcciones',
    'G  1  1  0',
    'P  0  0  1',
    'Propiedades elasticas: modulo de elasticidad E y relacion de Poisson nu',
    '200000  0.3',
  ].map((record) => `${record}\n`).join('');
  assert.strictEqual(await textOf(page, '#datos'), expected);
  // In Windows-1252 the euro sign is byte 0x80.
  const dataFile = Buffer.from(expected.replace('€', '\x80'), 'latin1');
  assert.ok(dataFile.equals(await downloadedFile(session, 'descargar-datos')),
    'the data file downloaded is the text in Windows-1252');
  await assertSameAsPrograms(session, dataFile);
  await session.context.close();
});

// The strains of a rosette, by the textbook formulas.
const rosetteCases = [
  {layout: 'rectangular', typed: ['0,00045', '0,0002', '-0,0001'], readings: [0.00045, 0.0002, -0.0001],
    strains: ([e0, e45, e90]) => ({exx: e0, eyy: e90, gammaXy: 2 * e45 - e0 - e90})},
  {layout: 'delta', typed: ['5E-4', '0,0002', '-0,0003'], readings: [5e-4, 0.0002, -0.0003],
    strains: ([e0, e60, e120]) => ({exx: e0, eyy: (2 * (e60 + e120) - e0) / 3, gammaXy: 2 * (e60 - e120) / Math.sqrt(3)})},
];

for (const {layout, typed, readings, strains} of rosetteCases) {
  test(`the ${layout} rosette in plane strain gives the in-plane tensor strains and nothing out of the plane`, async () => {
    const session = await openPage(shared.browser);
    const {page} = session;
    await page.click('input[name="tipo"][value="2"]');
    await page.click('#roseta summary');
    await page.select('#roseta-angulos', layout);
    await page.select('#roseta-unidad', 'adimensional');
    for (const [gauge, value] of typed.entries()) await typeInto(page, `#roseta-${'abc'[gauge]}`, value);
    await page.click('input[name="roseta-estado"][value="deformacion-plana"]');
    await page.click('#roseta-aplicar');

    const {exx, eyy, gammaXy} = strains(readings);
    const shown = {};
    for (const [name, cell] of Object.entries({exx: '#t11', eyy: '#t22', exy: '#t12', eyx: '#t21'})) {
      shown[name] = Number(await textOf(page, cell));
    }
    const close = (actual, wanted) => Math.abs(actual - wanted) <= 1e-6 * Math.abs(wanted);
    assert.ok(close(shown.exx, exx), `exx ${shown.exx} is ${exx}`);
    assert.ok(close(shown.eyy, eyy), `eyy ${shown.eyy} is ${eyy}`);
    assert.ok(close(shown.exy, gammaXy / 2), `exy ${shown.exy} is half of gamma ${gammaXy}`);
    assert.strictEqual(shown.eyx, shown.exy);
    // The example's strains out of the plane are gone.
    const outOfPlane = await Promise.all(['#t13', '#t23', '#t31', '#t32', '#t33'].map(async (cell) => Number(await textOf(page, cell))));
    assert.deepStrictEqual(outOfPlane, [0, 0, 0, 0, 0]);
    const text = await textOf(page, '#datos');
    assert.match(text, /^2 {4}tipo: 2 deformaciones/m);
    await assertSameAsPrograms(session, Buffer.from(text, 'latin1'));
    await session.context.close();
  });
}

// On a free surface the stress normal to it is zero: with Poisson's ratio
// the rosette gives the normal strain that leaves it so, and no shear out of
// the plane.
test('a rosette on a free surface, with the problem\'s nu, gives the strain normal to it', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await page.click('input[name="tipo"][value="4"]');
  await typeInto(page, '#poisson', '0,3');
  await page.click('#roseta summary');
  await page.select('#roseta-unidad', 'adimensional');
  for (const [gauge, value] of ['6E-4', '2E-4', '-1E-4'].entries()) await typeInto(page, `#roseta-${'abc'[gauge]}`, value);
  await page.click('#roseta-aplicar');
  const [exx, eyy, ezz, exz, eyz] = await Promise.all(['#t11', '#t22', '#t33', '#t13', '#t23']
    .map(async (cell) => Number(await textOf(page, cell))));
  const wanted = -0.3 * (exx + eyy) / (1 - 0.3);
  assert.ok(Math.abs(ezz - wanted) <= 1e-6 * Math.abs(wanted), `ezz ${ezz} is ${wanted}`);
  assert.deepStrictEqual([exz, eyz], [0, 0]);
  assert.match(await textOf(page, '#roseta-resultado'), /superficie libre/);
  await assertSameAsPrograms(session, Buffer.from(await textOf(page, '#datos'), 'latin1'));
  await session.context.close();
});

// Without Poisson's ratio a free surface's normal strain is unknown: the
// rosette says so and leaves the tensor as it was, never half written.
test('a rosette on a free surface without nu asks for it and changes nothing', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await page.click('input[name="tipo"][value="2"]');
  const cells = ['#t11', '#t12', '#t13', '#t22', '#t23', '#t33'];
  const before = await Promise.all(cells.map((cell) => textOf(page, cell)));
  await page.click('#roseta summary');
  await page.select('#roseta-unidad', 'adimensional');
  for (const [gauge, value] of ['6E-4', '2E-4', '-1E-4'].entries()) await typeInto(page, `#roseta-${'abc'[gauge]}`, value);
  await page.click('#roseta-aplicar');
  assert.match(await textOf(page, '#roseta-resultado'), /relación de Poisson.*El tensor no cambió/);
  assert.deepStrictEqual(await Promise.all(cells.map((cell) => textOf(page, cell))), before);
  await session.context.close();
});

// A rectangular rosette reading 800, 550 and -200 microstrain on steel
// (E = 200 000, nu = 0.3, Sy = 250): by hand, on a free surface the plane
// stress gives sigma = 171.7, 0, -0.29 and a von Mises factor of 1.45; taken
// as plane strain the part could not shrink in z, and the factor, 1.60, is on
// the unsafe side.
test('the rosette\'s place decides the safety factor, as the hand formulas give it', async () => {
  const [e0, e45, e90] = [800e-6, 550e-6, -200e-6];
  const [E, nu] = [200000, 0.3];
  const [exx, eyy, gxy] = [e0, e90, 2 * e45 - e0 - e90];
  const vonMises = ([a, b, c]) => Math.sqrt(((a - b) ** 2 + (b - c) ** 2 + (c - a) ** 2) / 2);
  const inPlane = (sx, sy, txy) => {
    const [centre, radius] = [(sx + sy) / 2, Math.hypot((sx - sy) / 2, txy)];
    return [centre + radius, centre - radius];
  };
  const shear = E / (2 * (1 + nu)) * gxy;
  const plane = E / (1 - nu * nu);
  const freeSurface = [...inPlane(plane * (exx + nu * eyy), plane * (eyy + nu * exx), shear), 0];
  const lambda = E * nu / ((1 + nu) * (1 - 2 * nu));
  const mu = E / (2 * (1 + nu));
  const planeStrain = [...inPlane(lambda * (exx + eyy) + 2 * mu * exx, lambda * (exx + eyy) + 2 * mu * eyy, shear),
    lambda * (exx + eyy)];
  for (const [place, stresses] of [['superficie-libre', freeSurface], ['deformacion-plana', planeStrain]]) {
    const session = await openPage(shared.browser);
    const {page} = session;
    await page.click('input[name="tipo"][value="4"]');
    await typeInto(page, '#modulo-e', '200000');
    await typeInto(page, '#poisson', '0,3');
    await typeInto(page, '#fluencia', '250');
    await page.click('#roseta summary');
    // Read as the gauges' instrument reads them, in microstrain: the choice
    // the page starts with.
    for (const [gauge, value] of ['800', '550', '-200'].entries()) await typeInto(page, `#roseta-${'abc'[gauge]}`, value);
    await page.click(`input[name="roseta-estado"][value="${place}"]`);
    await page.click('#roseta-aplicar');
    await page.waitForFunction(() => document.getElementById('factor-von-mises')?.textContent.trim() !== '');
    assert.deepStrictEqual([Number(await textOf(page, '#t11')), Number(await textOf(page, '#t22'))], [e0, e90],
      'the tensor holds strains');
    assert.match(await textOf(page, '#datos'), /^0\.0008 /m, 'and so does the data file');
    assert.doesNotMatch(await textOf(page, '#mensajes'), /desmesurad/, 'a gauge\'s real strain raises no doubt');
    const factor = Number(await textOf(page, '#factor-von-mises'));
    const wanted = 250 / vonMises(stresses);
    assert.ok(Math.abs(factor - wanted) <= 1e-4 * wanted, `${place}: factor ${factor} is ${wanted}`);
    await assertSameAsPrograms(session, Buffer.from(await textOf(page, '#datos'), 'latin1'), ['--fluencia', '250']);
    await session.context.close();
  }
  assert.ok(250 / vonMises(freeSurface) < 1.46 && 250 / vonMises(planeStrain) > 1.59, 'the two places differ as the books say');
});

// Gauges read in microstrain: the page starts there, each gauge's label says
// the unit chosen, and the same readings in any unit give the same strains.
// Readings of microstrain taken as strains give results no material could
// hold: the page says so beside them, in each pass, and still shows them.
test('the rosette\'s readings are in microstrain unless said otherwise, and strains no material holds are said', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await page.click('input[name="tipo"][value="4"]');
  await typeInto(page, '#modulo-e', '200000');
  await typeInto(page, '#poisson', '0,3');
  await page.click('#roseta summary');
  const choice = await page.$eval('#roseta-unidad', (select) => ({
    chosen: select.selectedIndex, options: [...select.options].map((option) => option.textContent)}));
  assert.strictEqual(choice.chosen, 0);
  assert.match(choice.options[0], /^µε/);
  assert.match(choice.options[1], /^mm\/m/);
  assert.match(choice.options[2], /adimensional/);
  const labels = () => page.$$eval('#roseta .fila label', (shown) => shown.map((label) => label.textContent));
  assert.ok((await labels()).every((label) => label.endsWith('en µε')), (await labels()).join('; '));

  const tensorAfter = async (unit, readings) => {
    await page.select('#roseta-unidad', unit);
    for (const [gauge, value] of readings.entries()) await typeInto(page, `#roseta-${'abc'[gauge]}`, value);
    await page.click('#roseta-aplicar');
    return Promise.all(['#t11', '#t22', '#t12', '#t33'].map((cell) => textOf(page, cell)));
  };
  const inMicrostrain = await tensorAfter('microdeformacion', ['800', '550', '-200']);
  assert.strictEqual(inMicrostrain[0], '0.0008');
  assert.deepStrictEqual(await tensorAfter('mm/m', ['0,8', '0.55', '-0.2']), inMicrostrain);
  assert.ok((await labels()).every((label) => label.endsWith('en mm/m')), (await labels()).join('; '));
  assert.doesNotMatch(await textOf(page, '#mensajes'), /desmesurad/);

  const asStrains = await tensorAfter('adimensional', ['800', '550', '-200']);
  assert.deepStrictEqual(asStrains.slice(0, 2), ['800', '-200']);
  const said = await page.$$eval('#mensajes > .mensaje-aviso > p:first-child', (shown) => shown.map((p) => p.textContent));
  assert.ok(said.some((text) => /^Deformación desmesurada \(primera pasada\): 8\d\d(\.\d+)?, más de 0\.05;/.test(text)),
    said.join(' | '));
  assert.ok(said.some((text) => /^Esfuerzo desmesurado \(segunda pasada\)/.test(text) && text.includes('20000')), said.join(' | '));
  assert.notStrictEqual(await textOf(page, '#valores'), '', 'the results are still shown');
  await assertSameAsPrograms(session, Buffer.from(await textOf(page, '#datos'), 'latin1'));
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});

test('a yield strength with no stress at all gives no factor of safety, and says why', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  for (const cell of ['t11', 't12', 't13', 't22', 't23', 't33']) await typeInto(page, `#${cell}`, '0');
  await typeInto(page, '#fluencia', '250');
  assert.strictEqual(await textOf(page, '#factor-von-mises'), '—');
  assert.strictEqual(await textOf(page, '#fila-von-mises .motivo-factor'), 'sin esfuerzos');
  assert.doesNotMatch(await textOf(page, '#resultados'), /Infinity|NaN/);
  await session.context.close();
});

// A field of numbers holds one: typed with two, it is marked and named, and
// no result of the values it would shift is shown; a value the program cannot
// read marks the fields of its item.
test('a field with two numbers, or one the program cannot read, is marked and named in Spanish', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  const invalid = () => page.$$eval('[aria-invalid="true"]', (fields) => fields.map((field) => field.id));
  await typeInto(page, '#t22', '-40 10');
  assert.deepStrictEqual(await invalid(), ['t22']);
  assert.match(await textOf(page, '#aviso-campos'), /un solo número.*yy/);
  assert.strictEqual(await textOf(page, '#informe'), '', 'no report of shifted values');
  await typeInto(page, '#t22', '-40x');
  assert.deepStrictEqual(await invalid(), ['t21', 't22', 't23']);
  assert.strictEqual(await textOf(page, '#aviso-campos'), '');
  assert.match(await textOf(page, '#mensajes'), /se esperaba la fila 2 del tensor/);
  await typeInto(page, '#t22', '-40,5');
  assert.deepStrictEqual(await invalid(), []);
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});
