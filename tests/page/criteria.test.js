// The failure criteria on the page, as a person uses them: strengths typed
// beside the problem give the factors that tensor3d-mohr lists for the same
// data file and options (its picture, with the envelopes, shown as well);
// the textbook cases of the criteria library's tests agree with the book to
// the digits it prints; a strength that cannot be used is marked with its
// reason; the strengths come back after a reload, and a problem in other
// units clears them, saying so.
const {test} = require('node:test');
const assert = require('node:assert');
const {openPage, useBrowser} = require('./browser.js');
const {assertSameAsPrograms, runNative} = require('./native-programs.js');
const {textOf, typeInto} = require('./page-reading.js');
const {pictureFactors} = require('../web/picture_factors.js');

const shared = useBrowser();

const strengthFields = {
  yield: ['#fluencia', '--fluencia'], tension: ['#resistencia-traccion', '--traccion'],
  compression: ['#resistencia-compresion', '--compresion'], cohesion: ['#cohesion', '--cohesion'],
  friction: ['#friccion', '--friccion'],
};

const optionsOf = (strengths) => Object.entries(strengths).flatMap(([key, text]) => [strengthFields[key][1], text]);

// The data file as the page holds it (the form writes ASCII only).
async function dataFileBytes(page) {
  return Buffer.from(await textOf(page, '#datos'), 'latin1');
}

async function typeStrengths(page, strengths) {
  for (const [key, text] of Object.entries(strengths)) await typeInto(page, strengthFields[key][0], text);
}

async function clickExample(page, name) {
  const [button] = await page.$$(`xpath/.//ul[@id="ejemplos"]//button[starts-with(., "${name}:")]`);
  await button.click();
}

// The rows of the page's table as shown: criterion, factor, reason, and
// whether it is marked as governing.
function shownFactors(page) {
  return page.$$eval('#tabla-criterios tbody:not([hidden]) tr[id]:not([hidden])', (rows) => rows.map((row) => ({
    id: row.querySelector('.factor').id,
    name: row.querySelector('.nombre-criterio').textContent,
    text: row.querySelector('.factor').textContent,
    reason: row.querySelector('.motivo-factor').textContent,
    governs: row.querySelector('.rige').checkVisibility(),
  })));
}

// The page's factors are the ones tensor3d-mohr lists for the page's own
// data file and the same strengths; its picture is the program's. Returns
// the rows shown.
async function assertFactorsOfPrograms(session, strengths) {
  const data = await dataFileBytes(session.page);
  const native = pictureFactors(runNative(data, 'datos.txt', optionsOf(strengths)).picture);
  const shown = await shownFactors(session.page);
  assert.deepStrictEqual(shown.map(({name, text, reason}) => ({name, text, reason})), native.factors);
  assert.deepStrictEqual(shown.filter(({governs}) => governs).map(({name}) => name),
    native.governing, 'the governing factor of each group, and only it, is marked');
  await assertSameAsPrograms(session, data, optionsOf(strengths));
  return shown;
}

// Budynas and Nisbett, Shigley's Mechanical Engineering Design, 10th ed.:
// Example 5-1 (b) to (d), plane stress in kpsi against Sy = 100 kpsi by
// distortion energy and maximum shear stress; Example 5-4, a 25 mm shaft of
// cast aluminium torqued to 230 N m (St = 160 MPa, Sc = 170 MPa), by
// Coulomb-Mohr. The book's factors, to the two decimals it prints.
const shaftShear = 16 * 230 / (Math.PI * 0.025 ** 3) / 1e6;
const textbook = [
  {example: '5-1 (b)', units: 'kpsi', plane: [60, 40, -15], strengths: {yield: '100'}, book: {'von-mises': '1.70', tresca: '1.47'}},
  {example: '5-1 (c)', units: 'kpsi', plane: [0, 40, 45], strengths: {yield: '100'}, book: {'von-mises': '1.14', tresca: '1.02'}},
  {example: '5-1 (d)', units: 'kpsi', plane: [-40, -60, 15], strengths: {yield: '100'}, book: {'von-mises': '1.70', tresca: '1.47'}},
  {example: '5-4', units: 'MPa', plane: [0, 0, shaftShear.toPrecision(7)], strengths: {tension: '160', compression: '170'}, book: {'coulomb-mohr': '1.10'}},
];

for (const {example, units, plane: [sx, sy, txy], strengths, book} of textbook) {
  test(`Shigley 10th ed., example ${example}, typed in the form: the book's factors, as tensor3d-mohr gives them`, async () => {
    const session = await openPage(shared.browser);
    const {page} = session;
    await page.click('input[name="tipo"][value="1"]');
    await typeInto(page, '#unidades', units);
    const cells = {t11: sx, t22: sy, t33: 0, t12: txy, t13: 0, t23: 0};
    for (const [cell, value] of Object.entries(cells)) await typeInto(page, `#${cell}`, String(value));
    await typeStrengths(page, strengths);
    const shown = await assertFactorsOfPrograms(session, strengths);
    for (const [criterion, factor] of Object.entries(book)) {
      const row = shown.find(({id}) => id === `factor-${criterion}`);
      assert.strictEqual(Number(row.text).toFixed(2), factor, `${criterion}: ${row.text}`);
    }
    await session.context.close();
  });
}

test('a factor without meaning is a dash with its reason beside it; kind 2 has no factor', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await typeStrengths(page, {tension: '150'});
  let shown = await assertFactorsOfPrograms(session, {tension: '150'});
  const rankine = shown.find(({id}) => id === 'factor-rankine');
  assert.strictEqual(rankine.text, '—', 'compression and no compression strength');
  assert.match(rankine.reason, /falta la resistencia a compresión/);
  await clickExample(page, 'deformaciones.txt');
  await typeStrengths(page, {yield: '250', compression: '450'});
  shown = await assertFactorsOfPrograms(session, {tension: '150', yield: '250', compression: '450'});
  assert.ok(shown.length >= 4 && shown.every(({text, reason}) => text === '—' && /deformaciones/.test(reason)));
  await session.context.close();
});

// The headings of the groups of materials shown, each with the criteria
// under it and the one marked as governing there.
function shownGroups(page) {
  return page.$$eval('#tabla-criterios tbody:not([hidden])', (bodies) => bodies.map((body) => ({
    heading: body.querySelector('.grupo').innerText,
    criteria: [...body.querySelectorAll('tr[id]:not([hidden])')].map((row) => row.id.replace(/^fila-/, '')),
    governs: [...body.querySelectorAll('tr[id]:not([hidden])')].filter((row) => row.querySelector('.rige').checkVisibility())
      .map((row) => row.id.replace(/^fila-/, '')),
  })));
}

test('a steel\'s and a cast iron\'s strengths at once: each group of materials under its heading, each governed by its own criterion', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  const steel = {yield: '250'};
  await typeStrengths(page, steel);
  assert.deepStrictEqual(await shownGroups(page), [
    {heading: 'Materiales dúctiles (aceros, aluminios, cobre)', criteria: ['von-mises', 'tresca'], governs: ['tresca']},
  ]);
  const both = {...steel, tension: '150', compression: '450'};
  await typeStrengths(page, {tension: '150', compression: '450'});
  // esfuerzos.txt: Coulomb–Mohr (1.33903) is below Tresca (1.72782), yet
  // the steel is still governed by Tresca.
  assert.deepStrictEqual(await shownGroups(page), [
    {heading: 'Materiales dúctiles (aceros, aluminios, cobre)', criteria: ['von-mises', 'tresca'], governs: ['tresca']},
    {heading: 'Materiales frágiles (fundiciones, cerámicas, vidrio)', criteria: ['rankine', 'coulomb-mohr', 'mohr-modificado'], governs: ['coulomb-mohr']},
    {heading: 'Suelos, rocas y hormigón (sensibles a la presión)', criteria: ['drucker-prager'], governs: ['drucker-prager']},
  ]);
  await assertFactorsOfPrograms(session, both);
  await session.context.close();
});

test('a friction angle without the cohesion is marked as needing it, and nothing is measured', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await typeInto(page, '#friccion', '28');
  const mark = await page.$eval('#friccion', (input) => ({
    invalid: input.getAttribute('aria-invalid'),
    said: document.getElementById(input.getAttribute('aria-describedby')).innerText,
  }));
  assert.strictEqual(mark.invalid, 'true');
  assert.match(mark.said, /^La cohesión y la fricción van juntas: Mohr–Coulomb necesita las dos\.$/);
  assert.deepStrictEqual(await shownFactors(page), []);
  await typeInto(page, '#cohesion', '60');
  assert.strictEqual(await page.$eval('#friccion', (input) => input.hasAttribute('aria-invalid')), false);
  await assertFactorsOfPrograms(session, {cohesion: '60', friction: '28'});
  await session.context.close();
});

test('a strength that cannot be used marks its field and says why, and is drawn as none', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  const cases = [
    ['#fluencia', '-5', /^La resistencia de fluencia debe ser mayor que cero\.$/],
    ['#fluencia', '0', /mayor que cero/],
    ['#friccion', '90', /entre 0 y 90 grados/],
    ['#resistencia-traccion', 'abc', /debe ser un solo número/],
    ['#resistencia-compresion', '250 MPa', /debe ser un solo número/],
  ];
  for (const [field, typed, reason] of cases) {
    await typeInto(page, field, typed);
    const mark = await page.$eval(field, (input) => ({
      invalid: input.getAttribute('aria-invalid'),
      said: document.getElementById(input.getAttribute('aria-describedby')).innerText,
    }));
    assert.strictEqual(mark.invalid, 'true', `${field} ${typed}`);
    assert.match(mark.said, reason);
    assert.deepStrictEqual(await shownFactors(page), [], 'no factor of a refused strength');
    await assertSameAsPrograms(session, await dataFileBytes(page));
    await typeInto(page, field, '');
  }
  await typeInto(page, '#fluencia', '250,5');
  assert.strictEqual(await page.$eval('#fluencia', (input) => input.hasAttribute('aria-invalid')), false);
  await assertFactorsOfPrograms(session, {yield: '250.5'});
  await session.context.close();
});

test('each strength is labelled with the problem\'s units, the friction in degrees', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await typeInto(page, '#unidades', 'kpsi');
  const labels = await page.$$eval('#resistencias input', (inputs) => inputs.map((input) => input.labels[0].textContent));
  assert.strictEqual(labels.length, 5);
  assert.ok(labels.slice(0, 4).every((label) => label.endsWith('(kpsi)')), labels.join());
  assert.match(labels[4], /\(grados\)$/);
  await session.context.close();
});

test('the strengths survive a reload and are cleared, saying so, by a problem in other units', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  const strengths = {yield: '250', cohesion: '60', friction: '28'};
  await typeStrengths(page, strengths);
  const before = await shownFactors(page);
  await page.reload();
  await page.waitForSelector('body[data-listo="si"]');
  for (const [key, text] of Object.entries(strengths)) assert.strictEqual(await textOf(page, strengthFields[key][0]), text);
  assert.deepStrictEqual(await shownFactors(page), before);
  await clickExample(page, 'deformaciones_con_conversion.txt');
  assert.strictEqual(await textOf(page, '#fluencia'), '250', 'the same units (MPa) keep them');
  assert.strictEqual(await textOf(page, '#aviso-resistencias'), '');
  await assertFactorsOfPrograms(session, strengths);
  await clickExample(page, 'esfuerzos_con_conversion.txt');
  for (const key of Object.keys(strengths)) assert.strictEqual(await textOf(page, strengthFields[key][0]), '');
  assert.match(await textOf(page, '#aviso-resistencias'), /Se borraron las resistencias: estaban en MPa y el problema abierto está en kg\/cm2/);
  assert.deepStrictEqual(await shownFactors(page), []);
  await assertSameAsPrograms(session, await dataFileBytes(page));
  await page.reload();
  await page.waitForSelector('body[data-listo="si"]');
  assert.strictEqual(await textOf(page, '#fluencia'), '', 'cleared for good');
  await session.context.close();
});

test('a yield strength an older page kept comes back once; emptied, it stays empty', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  const reload = async () => {
    await page.reload();
    await page.waitForSelector('body[data-listo="si"]');
  };
  await page.evaluate(() => {
    localStorage.removeItem('tensor3d.resistencias');
    localStorage.setItem('tensor3d.fluencia', '250');
  });
  await reload();
  assert.strictEqual(await textOf(page, '#fluencia'), '250');
  assert.match(await textOf(page, '#factor-von-mises'), /^\d/);
  await typeInto(page, '#fluencia', '');
  await reload();
  assert.strictEqual(await textOf(page, '#fluencia'), '');
  assert.deepStrictEqual(await shownFactors(page), []);
  await session.context.close();
});

test('the formula of each criterion is behind "¿cómo se calcula?", in MathML', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await typeStrengths(page, {yield: '250', tension: '150', compression: '450', cohesion: '60', friction: '28'});
  const rows = await shownFactors(page);
  assert.strictEqual(rows.length, 7);
  await page.click('#fila-von-mises summary');
  const formula = await page.$eval('#fila-von-mises details', (details) => ({
    open: details.open, summary: details.querySelector('summary').textContent,
    math: details.querySelector('math')?.namespaceURI, height: details.querySelector('math').getBoundingClientRect().height,
  }));
  assert.deepStrictEqual({...formula, height: formula.height > 20}, {
    open: true, summary: '¿cómo se calcula?', math: 'http://www.w3.org/1998/Math/MathML', height: true,
  });
  assert.strictEqual(await page.$$eval('#tabla-criterios details math', (maths) => maths.length), 7);
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});
