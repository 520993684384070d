// The answer on a phone's screen and a desktop's, as a person gets it: the
// picture's words large enough to read, in its box and full-screen, where a
// finger or the mouse drags and zooms it; the factors' table within the
// phone's width; the principal values and the smallest factor of safety in
// the summary bar, links between the problem and the results, a notice
// where the person is looking, no accessibility violation found by
// axe-core; screenshots of both sizes, made in the test's own folder and
// copied to build/page-screenshots/.
const {after, test} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {violations} = require('./accessibility.js');
const {openPage, repository, useBrowser} = require('./browser.js');
const {lookAtPicture, textOf, typeInto} = require('./page-reading.js');

const screenshots = path.join(repository, 'build/page-screenshots');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tensor3d-telefono-'));
after(() => fs.rmSync(folder, {recursive: true, force: true}));
const sizes = {escritorio: {width: 1366, height: 768}, telefono: {width: 390, height: 844}};
// A phone's screen as the browser emulates one: touch, and a viewport
// meta tag obeyed.
const touchPhone = {...sizes.telefono, isMobile: true, hasTouch: true};
// The smallest text a person reads without pinching, in CSS pixels: in the
// picture's sliding box, and full-screen or in the page's own text.
const readableHeight = 9;
const readableSize = 12;

const shared = useBrowser();

async function saveScreenshot(page, name) {
  const file = path.join(folder, `${name}.png`);
  await page.screenshot({path: file});
  fs.mkdirSync(screenshots, {recursive: true});
  fs.copyFileSync(file, path.join(screenshots, `${name}.png`));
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
    // Brought up to date and laid out only once in view (content-visibility):
    // two frames after.
    await lookAtPicture(page);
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
  // The factors' list is the page's own table, within the phone's width, in
  // words as large as the page's text.
  await page.$eval('#tabla-criterios', (table) => table.scrollIntoView());
  const table = await page.$eval('#tabla-criterios', (element) => ({
    right: element.getBoundingClientRect().right,
    smallest: Math.min(...[...element.querySelectorAll('tr:not([hidden]) :is(th, td, .rige:not([hidden]))')]
      .map((cell) => parseFloat(getComputedStyle(cell).fontSize))),
  }));
  assert.ok(table.right <= sizes.telefono.width, `the factors' table reaches ${table.right} px`);
  assert.ok(table.smallest >= readableSize, `its smallest words are ${table.smallest} px`);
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

// The picture full-screen as rendered: the scale of the drawing on screen,
// the smallest font size of its texts (their subscripts aside) and the
// smallest height of a text's box, in CSS pixels, and where its title is.
function fullScreenPicture(page) {
  return page.$eval('#visor-vista svg', (svg) => {
    const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
    const texts = [...svg.querySelectorAll('text')].filter((text) => text.textContent.trim() !== '');
    const title = texts[0].getBoundingClientRect();
    return {
      scale,
      count: texts.length,
      smallestSize: Math.min(...texts.map((text) => parseFloat(getComputedStyle(text).fontSize) * scale)),
      smallestHeight: Math.min(...texts.map((text) => text.getBoundingClientRect().height)),
      title: {x: title.left, y: title.top},
    };
  });
}

// Touches as a phone reports them: `fingers` at their places, in order.
function touch(client, type, fingers) {
  return client.send('Input.dispatchTouchEvent',
    {type, touchPoints: fingers.map(([x, y], id) => ({x, y, id}))});
}

async function dragWithFinger(client, from, by) {
  await touch(client, 'touchStart', [from]);
  for (let step = 1; step <= 4; step++) {
    await touch(client, 'touchMove', [[from[0] + by[0] * step / 4, from[1] + by[1] * step / 4]]);
  }
  await touch(client, 'touchEnd', []);
}

// Two fingers 100 px apart about `at`, moved apart to 200 px.
async function spreadTwoFingers(client, at) {
  const fingers = (apart) => [[at[0] - apart / 2, at[1]], [at[0] + apart / 2, at[1]]];
  await touch(client, 'touchStart', fingers(100));
  for (let apart = 125; apart <= 200; apart += 25) await touch(client, 'touchMove', fingers(apart));
  await touch(client, 'touchEnd', []);
}

const approximately = (value) => Math.round(value * 100) / 100;
const activeId = (page) => page.evaluate(() => document.activeElement?.id);

// A phone drags with a finger and zooms with two; a desktop drags with the
// mouse and zooms with two notches of the wheel (there the picture first
// fits the screen's width, and moves sideways only once larger).
const handlings = {
  telefono: {
    viewport: touchPhone,
    open: (page) => page.tap('#diagrama-pantalla'),
    async drag(page, from, by) {
      await dragWithFinger(await page.createCDPSession(), from, by);
    },
    async zoom(page, at) {
      await spreadTwoFingers(await page.createCDPSession(), at);
    },
  },
  escritorio: {
    viewport: sizes.escritorio,
    open: (page) => page.click('#diagrama-pantalla'),
    async drag(page, from, by) {
      await page.mouse.move(...from);
      await page.mouse.down();
      await page.mouse.move(from[0] + by[0], from[1] + by[1], {steps: 4});
      await page.mouse.up();
    },
    async zoom(page, at) {
      await page.mouse.move(...at);
      await page.mouse.wheel({deltaY: -100});
      await page.mouse.wheel({deltaY: -100});
    },
  },
};

for (const [size, handling] of Object.entries(handlings)) {
  test(`${size}: the picture full-screen, its smallest words ${readableSize} px, dragged, zoomed, closed back to its button; screenshot`, async () => {
    const session = await openPage(shared.browser, {viewport: handling.viewport});
    const {page} = session;
    await typeInto(page, '#fluencia', '250');
    await settled(page);
    await page.$eval('#diagrama-pantalla', (button) => button.scrollIntoView({block: 'center'}));
    await handling.open(page);
    const opened = await fullScreenPicture(page);
    assert.ok(opened.count > 20, `${opened.count} texts`);
    assert.ok(approximately(opened.smallestSize) >= readableSize, `the smallest text is ${opened.smallestSize} px`);
    assert.ok(opened.smallestHeight >= readableSize, `the lowest text's box is ${opened.smallestHeight} px`);
    assert.ok(await inView(page, '#visor-cerrar'), 'the way out in view');
    assert.strictEqual(await activeId(page), 'visor-vista', 'the keyboard on the picture');
    await saveScreenshot(page, `respuesta-${size}-pantalla-completa`);
    assert.deepStrictEqual(await violations(page), [], 'axe-core, full-screen');

    await handling.zoom(page, [200, 400]);
    const zoomed = await fullScreenPicture(page);
    assert.ok(zoomed.scale > opened.scale * 1.4, `zoomed from ${opened.scale} to ${zoomed.scale}`);

    // Dragged left, the drawing follows: its right part comes into view.
    await handling.drag(page, [300, 400], [-120, 0]);
    const dragged = await fullScreenPicture(page);
    assert.strictEqual(approximately(dragged.title.x - zoomed.title.x), -120, 'the drawing moved with the drag');
    assert.strictEqual(dragged.scale, zoomed.scale, 'a drag does not zoom');

    await page.click('#visor-alejar');
    assert.ok((await fullScreenPicture(page)).scale < zoomed.scale, 'the button − zooms out');
    await page.click('#visor-acercar');
    assert.strictEqual(approximately((await fullScreenPicture(page)).scale), approximately(zoomed.scale), 'and + back in');

    await page.keyboard.press('Escape');
    assert.strictEqual(await page.$eval('#visor-diagrama', (dialog) => dialog.open), false, 'Escape closes it');
    assert.strictEqual(await activeId(page), 'diagrama-pantalla', 'the focus back on its button');

    // By the keyboard alone: opened with Enter, zoomed by +, moved by the
    // arrows, closed with its button.
    await page.keyboard.press('Enter');
    const again = await fullScreenPicture(page);
    assert.strictEqual(again.scale, opened.scale, 'opened again at the first zoom');
    await page.keyboard.press('+');
    await page.keyboard.press('+');
    const larger = await fullScreenPicture(page);
    assert.ok(larger.scale > again.scale * 1.4, 'the key + zooms in');
    await page.keyboard.press('ArrowRight');
    assert.ok((await fullScreenPicture(page)).title.x < larger.title.x, 'an arrow key moves the drawing');
    await page.focus('#visor-cerrar');
    await page.keyboard.press('Enter');
    assert.strictEqual(await page.$eval('#visor-diagrama', (dialog) => dialog.open), false, 'its button closes it');
    assert.strictEqual(await activeId(page), 'diagrama-pantalla');

    // A text that gives no picture leaves nothing to open.
    await page.$eval('#datos', (area) => {
      area.value = '';
      area.dispatchEvent(new Event('input', {bubbles: true}));
    });
    await page.waitForFunction(() => document.getElementById('diagrama').childElementCount === 0);
    assert.strictEqual(await page.$eval('#diagrama-pantalla', (button) => button.getClientRects().length), 0);
    assert.deepStrictEqual(session.errors, []);
    await session.context.close();
  });
}

test('telefono: turned sideways while full-screen, the drawing is placed again to fill the screen', async () => {
  const session = await openPage(shared.browser, {viewport: touchPhone});
  const {page} = session;
  await settled(page);
  await page.$eval('#diagrama-pantalla', (button) => button.scrollIntoView({block: 'center'}));
  await page.tap('#diagrama-pantalla');
  const gaps = () => page.evaluate(() => {
    const view = document.getElementById('visor-vista').getBoundingClientRect();
    const drawing = document.querySelector('#visor-vista svg').getBoundingClientRect();
    return {left: drawing.left - view.left, top: drawing.top - view.top,
      right: view.right - drawing.right, bottom: view.bottom - drawing.bottom};
  });
  // Taller than the sideways screen, narrower than the upright one is tall:
  // upright it is centred, sideways it must start at the top.
  // The page's own listener, added as it started, runs before this one.
  const resized = page.evaluate(() => new Promise((resolve) => window.addEventListener('resize', resolve, {once: true})));
  await page.setViewport({...touchPhone, width: touchPhone.height, height: touchPhone.width});
  await resized;
  const turned = await gaps();
  assert.ok(Object.values(turned).every((gap) => gap <= 0.5), `no part of the screen left bare: ${JSON.stringify(turned)}`);
  await saveScreenshot(page, 'respuesta-telefono-pantalla-completa-horizontal');
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});
