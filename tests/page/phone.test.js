// The answer on a phone's screen and a desktop's, as a person gets it: the
// picture's words large enough to read, the principal values and the
// smallest factor of safety in the summary bar, links between the problem
// and the results, a notice where the person is looking, no accessibility
// violation found by axe-core; screenshots of both sizes in
// build/page-screenshots/.
const {test} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const {violations} = require('./accessibility.js');
const {openPage, repository, useBrowser} = require('./browser.js');
const {textOf, typeInto} = require('./page-reading.js');

const screenshots = path.join(repository, 'build/page-screenshots');
const sizes = {escritorio: {width: 1366, height: 768}, telefono: {width: 390, height: 844}};
// The smallest text a person reads without pinching, in CSS pixels.
const readableHeight = 9;

const shared = useBrowser();

function saveScreenshot(page, name) {
  fs.mkdirSync(screenshots, {recursive: true});
  return page.screenshot({path: path.join(screenshots, `${name}.png`)});
}

// Whether the element is on screen and nothing covers its middle.
function inView(page, selector) {
  return page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    if (box.height === 0 || box.top < 0 || box.bottom > window.innerHeight) return false;
    const middle = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return element.contains(middle);
  });
}

function settled(page) {
  return page.waitForFunction(() => document.getElementById('calculando').hidden);
}

for (const [size, viewport] of Object.entries(sizes)) {
  test(`${size}: the picture's words are readable where it is shown, the page does not scroll sideways; screenshot`, async () => {
    const session = await openPage(shared.browser, {viewport});
    const {page} = session;
    await typeInto(page, '#fluencia', '250');
    await settled(page);
    // Laid out only once in view (content-visibility): two frames after.
    await page.$eval('#diagrama', (picture) => picture.scrollIntoView());
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const heights = await page.$$eval('#diagrama text', (texts) => texts
      .filter((text) => text.textContent.trim() !== '')
      .map((text) => ({text: text.textContent, height: text.getBoundingClientRect().height})));
    assert.ok(heights.length > 20, `${heights.length} texts`);
    const small = heights.filter(({height}) => height < readableHeight);
    assert.deepStrictEqual(small, [], 'every text of the picture, its list of factors included');
    const overflowing = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    assert.ok(overflowing <= 0, `the page is ${overflowing} px wider than the screen`);
    await saveScreenshot(page, `respuesta-${size}-diagrama`);
    assert.deepStrictEqual(await violations(page), []);
    assert.deepStrictEqual(session.errors, []);
    await session.context.close();
  });
}

test('on a phone the summary bar holds the principal values and the smallest factor, and leads to either part', async () => {
  const session = await openPage(shared.browser, {viewport: sizes.telefono});
  const {page} = session;
  await typeInto(page, '#fluencia', '250');
  await typeInto(page, '#resistencia-traccion', '300');
  await typeInto(page, '#resistencia-compresion', '600');
  await settled(page);
  assert.ok(await inView(page, '#resumen'), 'the summary bar is on screen while the form is filled');
  const governing = await page.$eval('#tabla-criterios tr:has(.rige:not([hidden])) .factor', (cell) => cell.textContent);
  const factors = await page.$$eval('#tabla-criterios tbody tr:not([hidden]) .factor', (cells) => cells.map((cell) => cell.textContent));
  assert.ok(factors.length >= 3, factors.join(' '));
  assert.strictEqual(await textOf(page, '#resumen-factor'), governing, 'the governing factor, the number alone');
  assert.ok(factors.every((factor) => Number(factor) >= Number(governing)), `${governing} is the smallest of ${factors.join(' ')}`);
  const principal = await page.$eval('#valores tr td:nth-child(2)', (cell) => cell.textContent);
  const summary = () => page.$eval('#resumen', (bar) => bar.innerText);
  assert.ok((await summary()).includes(principal.replace(/\s+/g, ' ')), await summary());
  await saveScreenshot(page, 'respuesta-telefono-resumen');

  const [toResults] = await page.$$('xpath/.//*[@id="resumen"]//a[. = "Ver los resultados"]');
  await toResults.click();
  assert.ok(await inView(page, '#titulo-resultados'), 'the results\' heading in view');
  const [toProblem] = await page.$$('xpath/.//*[@id="resumen"]//a[. = "Volver al problema"]');
  await toProblem.click();
  assert.ok(await inView(page, '#titulo-problema'), 'the problem\'s heading in view');
  const [backFromResults] = await page.$$('xpath/.//*[@id="resultados"]//a[. = "Volver al problema"]');
  assert.ok(backFromResults, 'the results lead back to the problem too');

  // No strength, no factor: the summary says none.
  await typeInto(page, '#fluencia', '');
  await typeInto(page, '#resistencia-traccion', '');
  await typeInto(page, '#resistencia-compresion', '');
  await settled(page);
  assert.ok(!(await summary()).includes('mín.'), await summary());
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});

test('on a phone a notice is said where the person is looking, until closed: the link just opened', async () => {
  const first = await openPage(shared.browser, {viewport: sizes.telefono});
  await typeInto(first.page, '#t22', '-45,5');
  await settled(first.page);
  await first.page.click('#copiar-enlace');
  await first.page.waitForFunction(() => document.getElementById('enlace').value !== '');
  assert.ok(await inView(first.page, '#aviso-enlace'), 'the link copied, said in view');
  const link = await textOf(first.page, '#enlace');
  await first.context.close();

  const session = await openPage(shared.browser, {url: link, viewport: sizes.telefono});
  const {page} = session;
  assert.match(await textOf(page, '#aviso-inicio'), /problema del enlace/);
  assert.ok(await inView(page, '#aviso-inicio'), 'on screen as the page opens');
  assert.strictEqual(await page.$eval('#aviso-inicio', (notice) => notice.closest('[role="region"]').getAttribute('aria-label')),
    'Avisos de la página');
  assert.strictEqual(await page.$eval('#aviso-inicio', (notice) => notice.getAttribute('role')), 'status');
  await page.$eval('#informe', (report) => report.scrollIntoView());
  assert.ok(await inView(page, '#aviso-inicio'), 'still on screen far down the page');
  await saveScreenshot(page, 'respuesta-telefono-aviso');
  assert.deepStrictEqual(await violations(page), [], 'axe-core, with the notice on show');
  await page.click('#avisos-cerrar');
  assert.ok(!(await inView(page, '#aviso-inicio')), 'closed, it leaves the screen');
  await page.evaluate(() => window.scrollTo(0, 0));
  assert.ok(await inView(page, '#aviso-inicio'), 'and stays at the top of the page');
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});
