// The student's companion on the page, used as a person does: the worked
// solution in MathML beside the report's values, the decomposition's
// numbers, the tensor in other axes and made the problem, a link that
// carries the problem, a damaged link, the printout; screenshots at desktop
// and phone sizes, left in build/page-screenshots/.
const {test} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const {openPage, pageUrl, repository, useBrowser} = require('./browser.js');
const {downloadBytes, pasteDataFile, textOf, typeInto} = require('./page-reading.js');

const screenshots = path.join(repository, 'build/page-screenshots');
const sizes = {escritorio: {width: 1366, height: 768}, telefono: {width: 390, height: 844}};
const examples = fs.readdirSync(path.join(repository, 'examples')).filter((name) => name.endsWith('.txt')).sort();

const shared = useBrowser();

// The report above the sections is laid out only once it comes into view,
// which moves what is below it: a click waits until that has happened.
async function clickSummary(page, id) {
  await page.$eval(`#${id} > summary`, (summary) => summary.scrollIntoView({block: 'center'}));
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  await page.click(`#${id} > summary`);
}

async function openSection(page, id) {
  await clickSummary(page, id);
  await page.waitForFunction((section) => document.getElementById(section).open &&
    document.getElementById(`${section}-contenido`)?.childElementCount !== 0, {}, id);
}

function settled(page) {
  return page.waitForFunction(() => document.getElementById('calculando').hidden);
}

test('the worked solution is MathML that shows, with the roots beside the report\'s values', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await openSection(page, 'pasos');
  const maths = await page.$$eval('#pasos math', (elements) => elements.map((element) => {
    const box = element.getBoundingClientRect();
    return {width: box.width, height: box.height};
  }));
  assert.ok(maths.length >= 20, `${maths.length} formulas`);
  assert.ok(maths.every(({width, height}) => width > 20 && height > 8), 'every formula is drawn');
  const text = await textOf(page, '#pasos');
  for (const value of ['95.6872', '53.3162', '-49.0034', '0.879508']) assert.ok(text.includes(value), value);
  assert.match(text, /Las tres raíces son distintas/);
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});

test('the decomposition\'s ids hold J2, J3, the Lode angle and the triaxiality alone', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await openSection(page, 'descomposicion');
  const shown = await page.evaluate(() => Object.fromEntries(['j2', 'j3', 'lode', 'triaxialidad']
    .map((id) => [id, document.getElementById(id).textContent])));
  for (const text of Object.values(shown)) assert.match(text, /^-?\d+(\.\d+)?(e[-+]\d+)?$/);
  // The kind-1 example: principal values 95.6872, 53.3162, -49.0034.
  const [s1, s2, s3] = [95.6872, 53.3162, -49.0034];
  const j2 = ((s1 - s2) ** 2 + (s2 - s3) ** 2 + (s3 - s1) ** 2) / 6;
  const mean = (s1 + s2 + s3) / 3;
  const near = (value, expected) => Math.abs(value - expected) <= 1e-4 * Math.abs(expected);
  assert.ok(near(Number(shown.j2), j2), `J2 ${shown.j2}`);
  assert.ok(near(Number(shown.j3), (s1 - mean) * (s2 - mean) * (s3 - mean)), `J3 ${shown.j3}`);
  assert.ok(near(Number(shown.triaxialidad), mean / Math.sqrt(3 * j2)), `triaxiality ${shown.triaxialidad}`);
  assert.ok(Number(shown.lode) >= 0 && Number(shown.lode) <= 60);
  await session.context.close();
});

test('other axes: a quarter turn about z, typed cosines normalised, the rotated tensor made the problem', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await clickSummary(page, 'giro');
  await typeInto(page, '#giro-a', '90');
  const cell = (i, j) => textOf(page, `#t-girado-${i}${j}`);
  // x' = y, y' = -x: T'11 = T22, T'22 = T11, T'12 = -T12.
  assert.deepStrictEqual([await cell(1, 1), await cell(2, 2), await cell(1, 2), await cell(3, 3)],
    ['-40', '80', '-30', '60']);
  await page.select('#giro-convencion', 'zxz');
  assert.strictEqual(await cell(1, 1), '-40', 'a turn about z alone is the same in both conventions');
  await page.click('input[name="giro-forma"][value="cosenos"]');
  await typeInto(page, '#giro-l11', '1');
  await typeInto(page, '#giro-l12', '1');
  assert.match(await textOf(page, '#giro-aviso'), /no son ortonormales/);
  assert.strictEqual(await page.$('#t-girado-11'), null);
  await page.click('#giro-normalizar');
  assert.strictEqual(await textOf(page, '#giro-aviso'), '');
  assert.ok(Math.abs(Number(await textOf(page, '#giro-l11')) - Math.SQRT1_2) < 1e-15);
  const rotated = await textOf(page, '#t-girado-33');
  await page.click('#giro-usar');
  await settled(page);
  assert.strictEqual(Number(await textOf(page, '#t33')), Number(rotated));
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});

// Opens the link the page gives for `text` in a fresh session and returns the
// report behind each page's download link.
async function reportsThroughLink(text) {
  const first = await openPage(shared.browser);
  await pasteDataFile(first.page, text);
  await settled(first.page);
  await first.page.click('#copiar-enlace');
  await first.page.waitForFunction(() => document.getElementById('enlace').value !== '');
  const link = await textOf(first.page, '#enlace');
  const sent = await downloadBytes(first.page, 'descargar-informe');
  await first.context.close();
  const second = await openPage(shared.browser, {url: link});
  const received = await downloadBytes(second.page, 'descargar-informe');
  const notice = await textOf(second.page, '#aviso-inicio');
  const shownText = await textOf(second.page, '#datos');
  await second.context.close();
  return {link, sent, received, notice, shownText};
}

test('other axes as points: the planes of x′, y′, z′ drawn on the circles where the table puts them', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await typeInto(page, '#t13', '-15');
  await settled(page);
  await clickSummary(page, 'giro');
  await typeInto(page, '#giro-a', '30');
  await typeInto(page, '#giro-b', '20');
  await typeInto(page, '#giro-c', '-40');
  await page.click('#giro-en-circulos');
  await page.waitForSelector('#giro-dibujo svg');
  const drawn = await page.evaluate(() => {
    const svg = document.querySelector('#giro-dibujo svg');
    const number = (element, name) => Number(element.getAttribute(name));
    const dot = (element) => ({x: number(element, 'cx'), y: number(element, 'cy'), r: number(element, 'r')});
    const table = [...document.querySelectorAll('#giro-resultado table')].find(({caption}) => /como puntos/.test(caption.textContent));
    const rows = [...table.rows].slice(1);
    return {
      circles: [...svg.querySelectorAll('.mohr-circle')].map(dot),
      points: [...svg.querySelectorAll('.plane-point')].map(dot),
      labels: [...svg.querySelectorAll('.point-label')].map((label) => label.textContent),
      // Centred on their values: the shear axis's ticks and a tick stepped aside from it end at theirs.
      ticks: [...svg.querySelectorAll('.tick-label:not(.end)')].map((label) => ({x: number(label, 'x'),
        y: number(label, 'y'), value: Number(label.textContent)})),
      normals: rows.map((row) => Number(row.cells[1].textContent)),
    };
  });
  assert.deepStrictEqual(drawn.labels, ['x′', 'y′', 'z′']);
  assert.strictEqual(drawn.circles.length, 3);
  // The outer circle is drawn first; every plane lies inside it and outside the two others, or on them.
  const [outer, ...inner] = drawn.circles;
  const distance = (point, circle) => Math.hypot(point.x - circle.x, point.y - circle.y);
  for (const point of drawn.points) {
    assert.ok(distance(point, outer) <= outer.r + 1, `inside the outer circle: ${JSON.stringify(point)}`);
    for (const circle of inner) assert.ok(distance(point, circle) >= circle.r - 1, `outside a small circle: ${JSON.stringify(point)}`);
  }
  // The normal axis's ticks stand on one line under the plot; x′ is where its normal value falls on that scale.
  const below = Math.max(...drawn.ticks.map(({y}) => y));
  const ticks = drawn.ticks.filter(({y, value}) => y === below && Number.isFinite(value));
  const [first, last] = [ticks[0], ticks.at(-1)];
  const xOf = (value) => first.x + (value - first.value) * (last.x - first.x) / (last.value - first.value);
  assert.ok(Math.abs(drawn.points[0].x - xOf(drawn.normals[0])) < 1, `x′ at ${drawn.points[0].x}, not ${xOf(drawn.normals[0])}`);
  await page.click('#giro-en-circulos');
  assert.strictEqual(await page.$('#giro-dibujo'), null, 'unchecked: no picture');
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});

test('a link carries every example and titles with hidden characters: the same report bytes', async () => {
  const texts = examples.map((name) => fs.readFileSync(path.join(repository, 'examples', name), 'latin1'));
  const tricky = texts[0].split('\n');
  tricky[0] = 'Año 2025 — «tensión» en l’acier d\'Ángela, 3/4 de €; kg/cm2 ‘x’ \t fin';
  tricky[1] = 'C:\\datos\\ensayo 1/2 \u00a0con espacio duro';
  texts.push(tricky.join('\n'), tricky.join('\r\n'));
  for (const text of texts) {
    const {link, sent, received, notice, shownText} = await reportsThroughLink(text);
    assert.ok(link.startsWith(`${pageUrl}#problema=`));
    assert.ok(sent.equals(received), 'the same report bytes');
    assert.strictEqual(shownText, text.replaceAll('\r\n', '\n'));
    assert.match(notice, /problema del enlace/);
  }
});

test('a link carries the page\'s own fields: the yield strength and the new axes as typed', async () => {
  const first = await openPage(shared.browser);
  await typeInto(first.page, '#fluencia', '250');
  await clickSummary(first.page, 'giro');
  await first.page.select('#giro-convencion', 'zxz');
  await typeInto(first.page, '#giro-a', '30');
  await typeInto(first.page, '#giro-b', '-15');
  await first.page.click('#giro-en-circulos');
  const rotated = await textOf(first.page, '#t-girado-12');
  await first.page.click('#copiar-enlace');
  await first.page.waitForFunction(() => document.getElementById('enlace').value !== '');
  const link = await textOf(first.page, '#enlace');
  await first.context.close();
  const second = await openPage(shared.browser, {url: link});
  const fields = await second.page.evaluate(() => Object.fromEntries(
    ['fluencia', 'giro-convencion', 'giro-a', 'giro-b', 'giro-c'].map((id) => [id, document.getElementById(id).value])));
  assert.deepStrictEqual(fields, {'fluencia': '250', 'giro-convencion': 'zxz', 'giro-a': '30', 'giro-b': '-15', 'giro-c': '0'});
  assert.strictEqual(await second.page.$eval('#giro-en-circulos', (box) => box.checked), true);
  // The section fills once its toggle event, which comes after the click, is handled.
  await clickSummary(second.page, 'giro');
  await second.page.waitForSelector('#t-girado-12');
  assert.strictEqual(await textOf(second.page, '#t-girado-12'), rotated);
  assert.deepStrictEqual(second.errors, []);
  await second.context.close();
});

test('a damaged or foreign link keeps the stored problem and says so', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await typeInto(page, '#t22', '-45,5');
  await settled(page);
  const stored = await textOf(page, '#datos');
  const foreign = zlib.deflateRawSync(Buffer.from('{"format":"otro","text":"x"}')).toString('base64url');
  for (const fragment of ['#problema=esto-no-es-un-enlace', `#problema=${foreign}`]) {
    // A new tab of the same browser profile, which holds the stored problem.
    const other = await session.context.newPage();
    await other.goto(`${pageUrl}${fragment}`);
    await other.waitForSelector('body[data-listo="si"]');
    assert.strictEqual(await textOf(other, '#datos'), stored);
    assert.match(await textOf(other, '#aviso-inicio'), /dañado o no es de tensor3d/);
    await other.close();
  }
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});

test('the printout includes the worked solution when it is open, not the closed sections', async () => {
  const session = await openPage(shared.browser);
  await openSection(session.page, 'pasos');
  await session.page.emulateMediaType('print');
  const shown = await session.page.evaluate(() => Object.fromEntries(['pasos', 'giro', 'descomposicion']
    .map((id) => [id, document.getElementById(id).getClientRects().length > 0])));
  assert.deepStrictEqual(shown, {pasos: true, giro: false, descomposicion: false});
  await session.context.close();
});

for (const [name, viewport] of Object.entries(sizes)) {
  test(`the sections open at ${viewport.width} px wide without sideways scrolling; screenshot companero-${name}.png`, async () => {
    const session = await openPage(shared.browser, {viewport});
    const {page} = session;
    // The kind-3 example, whose worked solution ends with Hooke's law.
    const [example] = await page.$$('xpath/.//*[@id="ejemplos"]//button[starts-with(., "esfuerzos_con_conversion")]');
    await example.click();
    await settled(page);
    for (const id of ['pasos', 'descomposicion']) await openSection(page, id);
    assert.match(await textOf(page, '#pasos'), /Ley de Hooke con E y ν/);
    await clickSummary(page, 'giro');
    await typeInto(page, '#giro-a', '30');
    fs.mkdirSync(screenshots, {recursive: true});
    const pasos = await page.$('#pasos');
    await pasos.screenshot({path: path.join(screenshots, `companero-${name}.png`)});
    const overflowing = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    assert.ok(overflowing <= 0, `the page is ${overflowing} px wider than the screen`);
    await session.context.close();
  });
}
