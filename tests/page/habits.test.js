// People's habits: every field labelled, the keyboard alone enough, a phone's
// width without sideways scrolling, the last problem still there after a
// reload, the picture as PNG, a printout of report and picture; and
// screenshots at desktop and phone sizes, left in build/page-screenshots/.
const {test} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const {openPage, repository, useBrowser} = require('./browser.js');
const {textOf, typeInto} = require('./page-reading.js');

const screenshots = path.join(repository, 'build/page-screenshots');
const sizes = {escritorio: {width: 1280, height: 900}, telefono: {width: 375, height: 740}};

const shared = useBrowser();

test('every field has a label that names it', async () => {
  const session = await openPage(shared.browser);
  await session.page.click('#agregar-direccion');
  const unlabelled = await session.page.$$eval('input, select, textarea', (fields) => fields
    .filter((field) => [...field.labels].every((label) => label.textContent.trim() === ''))
    .map((field) => field.id || field.outerHTML));
  assert.deepStrictEqual(unlabelled, []);
  await session.context.close();
});

test('the keyboard alone adds a direction, fills it and removes it', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  const directions = () => page.$$eval('#lista-direcciones > li', (items) => items.length);
  const before = await directions();
  await page.focus('#estado-plano');
  let focused = '';
  for (let tab = 0; tab < 60 && focused !== 'agregar-direccion'; tab++) {
    await page.keyboard.press('Tab');
    focused = await page.evaluate(() => document.activeElement.id);
  }
  assert.strictEqual(focused, 'agregar-direccion', 'Tab reaches the button that adds a direction');
  await page.keyboard.press('Enter');
  assert.strictEqual(await directions(), before + 1);
  // The new direction's first component has the focus: type its three values.
  for (const value of ['1', '2', '3']) {
    await page.keyboard.type(value);
    await page.keyboard.press('Tab');
  }
  assert.match(await textOf(page, '#datos'), /^G {2}1 {2}2 {2}3$/m);
  await page.keyboard.press('Enter');
  assert.strictEqual(await directions(), before, 'Enter on its remove button removes it');
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});

test('the last problem and yield strength are still there after a reload', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await typeInto(page, '#t22', '-45,5');
  await typeInto(page, '#fluencia', '250');
  const text = await textOf(page, '#datos');
  const report = await textOf(page, '#informe');
  await page.reload();
  await page.waitForSelector('body[data-listo="si"]');
  assert.strictEqual(await textOf(page, '#datos'), text);
  assert.strictEqual(await textOf(page, '#t22'), '-45.5');
  assert.strictEqual(await textOf(page, '#fluencia'), '250');
  assert.strictEqual(await textOf(page, '#informe'), report);
  assert.match(await textOf(page, '#factor-von-mises'), /^\d/, 'the factor of the yield strength kept');
  await session.context.close();
});

test('the picture downloads as a PNG of twice its size', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await page.click('#descargar-png');
  await page.waitForFunction(() => document.getElementById('descargar-png').href.startsWith('blob:'));
  const png = await page.evaluate(async () => {
    const blob = await (await fetch(document.getElementById('descargar-png').href)).blob();
    const image = await createImageBitmap(blob);
    const svg = document.querySelector('#diagrama > svg');
    return {type: blob.type, width: image.width, height: image.height,
      svgWidth: Number(svg.getAttribute('width')), svgHeight: Number(svg.getAttribute('height'))};
  });
  assert.deepStrictEqual(png, {type: 'image/png', width: png.svgWidth * 2, height: png.svgHeight * 2,
    svgWidth: png.svgWidth, svgHeight: png.svgHeight});
  await session.context.close();
});

test('a printout shows the report and the picture, not the form', async () => {
  const session = await openPage(shared.browser);
  await session.page.emulateMediaType('print');
  const shown = await session.page.evaluate(() => Object.fromEntries(['problema', 'diagrama', 'informe']
    .map((id) => [id, document.getElementById(id).getClientRects().length > 0])));
  assert.deepStrictEqual(shown, {problema: false, diagrama: true, informe: true});
  await session.context.close();
});

for (const [name, viewport] of Object.entries(sizes)) {
  test(`at ${viewport.width} px wide nothing scrolls sideways; screenshot ${name}.png`, async () => {
    const session = await openPage(shared.browser, {viewport});
    fs.mkdirSync(screenshots, {recursive: true});
    await session.page.screenshot({path: path.join(screenshots, `${name}.png`), fullPage: true});
    const overflowing = await session.page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    assert.ok(overflowing <= 0, `the page is ${overflowing} px wider than the screen`);
    await session.context.close();
  });
}

test('on a 390 px phone the principal values stay in view while the form is filled', async () => {
  const session = await openPage(shared.browser, {viewport: {width: 390, height: 844}});
  const {page} = session;
  await typeInto(page, '#t11', '95');
  const summary = await page.$eval('#resumen', (element) => {
    const box = element.getBoundingClientRect();
    return {text: element.textContent, inView: box.height > 0 && box.top >= 0 && box.bottom <= window.innerHeight};
  });
  assert.ok(summary.inView, 'the summary is on screen');
  const principal = await page.$eval('#valores tr td:nth-child(2)', (cell) => cell.textContent);
  assert.ok(summary.text.includes(principal), `"${summary.text}" shows ${principal}`);
  await session.context.close();
});
