// What must not stop the page or leave it showing what no longer holds: a
// repeat count of hundreds of millions, a stored problem that cannot be
// shown, an engine that fails, a 10 MB paste, a note about a file that was
// since completed, an example's name on a problem typed by hand; and the
// Content-Security-Policy, which lets no form post anywhere.
const {test, before, after} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const {openPage, pageUrl, repository, useBrowser} = require('./browser.js');
const {runNative} = require('./native-programs.js');
const {downloadBytes, pasteDataFile, textOf, typeInto} = require('./page-reading.js');

const shared = useBrowser();
const firstExample = fs.readFileSync(path.join(repository, 'examples/esfuerzos.txt'), 'latin1');
const titles = 'titulo\n\n\n\n\n';
const forcedFailure = 'FALLA FORZADA';

// A page whose engine throws on any data file that holds `forcedFailure`, as
// an engine that runs out of memory would.
async function openPageWithFailingEngine(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument((marker) => {
    let wrapped;
    Object.defineProperty(window, 'createTensor3dEngine', {
      configurable: true,
      get: () => wrapped,
      set: (create) => {
        wrapped = async (...options) => {
          const engine = await create(...options);
          const analyse = engine.analyse;
          engine.analyse = (bytes, name) => {
            if (new TextDecoder('latin1').decode(bytes).includes(marker)) throw new RangeError('sin memoria');
            return analyse.call(engine, bytes, name);
          };
          return engine;
        };
      },
    });
  }, forcedFailure);
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-listo="si"]');
  return {page, context, errors};
}

// The report offered is the native program's for the data file `text`.
async function assertReportOf(page, text, message = 'the native report of the text shown') {
  assert.ok(runNative(Buffer.from(text, 'latin1')).report.equals(await downloadBytes(page, 'descargar-informe')), message);
}

// What the results area shows: messages, values, picture, report, and the
// result downloads still offered.
function shownResults(page) {
  return page.evaluate(() => ({
    messages: [...document.querySelectorAll('#mensajes p')].map((p) => p.textContent),
    values: document.getElementById('valores').textContent,
    picture: document.querySelectorAll('#diagrama > *').length,
    report: document.getElementById('informe').textContent,
    offered: ['descargar-informe', 'descargar-svg', 'descargar-png']
      .filter((id) => document.getElementById(id).hasAttribute('href')),
  }));
}

test('a stored problem with a repeat count of 200 000 000 opens at once', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  const text = `${titles}1\nu\nMPa\nt\n200000000*80.0\n30 -40 10\n-20 10 60\n0\n`;
  await pasteDataFile(page, text);
  const started = Date.now();
  await page.reload();
  await page.waitForSelector('body[data-listo="si"]');
  assert.ok(Date.now() - started < 5000, 'the page starts');
  assert.strictEqual(await textOf(page, '#datos'), text);
  assert.deepStrictEqual(await Promise.all(['#t11', '#t12', '#t13'].map((cell) => textOf(page, cell))),
    ['80', '80', '80']);
  await assertReportOf(page, text);
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});

test('an engine failure leaves no earlier result on show, and says so in Spanish', async () => {
  const session = await openPageWithFailingEngine(shared.browser);
  const {page} = session;
  const before = await shownResults(page);
  assert.ok(before.report !== '' && before.picture === 1 && before.offered.length === 3, 'the first example shows');
  await pasteDataFile(page, `${forcedFailure}\n${firstExample}`);
  const after = await shownResults(page);
  assert.deepStrictEqual({...after, messages: after.messages.length},
    {messages: 1, values: '', picture: 0, report: '', offered: []});
  assert.match(after.messages[0], /El cálculo se detuvo por un error de la página.*sin memoria/);
  await pasteDataFile(page, firstExample);
  assert.deepStrictEqual(await shownResults(page), before, 'the next text shows its results again');
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});

test('a stored problem that cannot be shown gives way to the first example, and is offered', async () => {
  const session = await openPageWithFailingEngine(shared.browser);
  const {page} = session;
  const stored = `${forcedFailure} ñ\n${firstExample}`;
  // The page stores the example it opened with once idle, or as it unloads:
  // that is awaited, so that the problem written here is the one kept.
  await page.waitForFunction(() => localStorage.getItem('tensor3d.datos') !== null);
  await page.evaluate((text) => {
    localStorage.setItem('tensor3d.datos', text);
    localStorage.setItem('tensor3d.nombre', 'placa.txt');
  }, stored);
  await page.reload();
  await page.waitForSelector('body[data-listo="si"]');
  assert.strictEqual(await textOf(page, '#datos'), firstExample);
  await assertReportOf(page, firstExample);
  assert.match(await page.$eval('#problema-guardado', (note) => (note.hidden ? '' : note.textContent)),
    /No se pudo abrir el problema guardado/);
  assert.strictEqual(await page.$eval('#descargar-guardado', (link) => link.download), 'placa.txt');
  assert.ok(Buffer.from(stored, 'latin1').equals(await downloadBytes(page, 'descargar-guardado')));
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});

// The time the page's own handlers take for each input event on the data
// file's text, in window.handlerTimes: listeners before and after them.
function watchInputHandlers(page) {
  return page.evaluate(() => {
    window.handlerTimes = [];
    const area = document.getElementById('datos');
    let start = 0;
    area.addEventListener('input', () => {
      start = performance.now();
    }, {capture: true});
    area.addEventListener('input', () => window.handlerTimes.push(performance.now() - start));
  });
}

test('a 10 MB paste is analysed aside: typing after it stays responsive, and the last keystroke\'s result shows', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  const comments = 'comentario despues de los datos del problema, que el programa no lee\n'.repeat(150_000);
  const pasted = `${firstExample}${comments}`;
  assert.ok(pasted.length > 10_000_000);
  await watchInputHandlers(page);
  await pasteDataFile(page, pasted);
  assert.strictEqual(await page.$eval('#calculando', (note) => note.hidden), false, 'the page says it is computing');
  // Typed in the text: the browser's own editing of 10 MB in a text area
  // takes long (a second a keystroke here, with or without the page's
  // scripts); the page's handlers do not add to it.
  await page.evaluate(() => document.getElementById('datos').setSelectionRange(0, 0));
  await page.focus('#datos');
  await page.keyboard.type('Eje 7: ');
  await page.waitForFunction(() => document.getElementById('calculando').hidden, {timeout: 120_000});
  const handlerTimes = await page.evaluate(() => window.handlerTimes);
  assert.strictEqual(handlerTimes.length, 8, 'the paste and seven keystrokes');
  assert.ok(Math.max(...handlerTimes.slice(1)) < 100, `the page's handlers took ${handlerTimes.join(', ')} ms`);
  const typed = `Eje 7: ${pasted}`;
  assert.strictEqual((await textOf(page, '#datos')).length, typed.length);
  await assertReportOf(page, typed, 'the report of the text as last typed');
  // The problem is stored once the page is idle.
  await page.waitForFunction(() => /almacenamiento de este navegador está lleno/.test(document.getElementById('aviso-guardado').textContent));
  // Typed in a field while the worker is still busy with the paste: the
  // worker's result comes last and is not shown.
  await pasteDataFile(page, pasted);
  await typeInto(page, '#t11', '95,5');
  await page.waitForFunction(() => document.getElementById('calculando').hidden, {timeout: 120_000});
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const written = await textOf(page, '#datos');
  assert.match(written, /^95.5 /m);
  await assertReportOf(page, written);
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});

test('a note about an incomplete data file goes once a field completes it', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await pasteDataFile(page, '');
  assert.match(await textOf(page, '#aviso-formulario'), /incompleto/);
  await typeInto(page, '#t11', '5');
  assert.strictEqual(await textOf(page, '#aviso-formulario'), '');
  await session.context.close();
});

test('a problem typed by hand after an example is datos.txt', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await page.click('#ejemplos li:last-child button');
  const example = await page.$eval('#descargar-datos', (link) => link.download);
  assert.notStrictEqual(example, 'datos.txt');
  await typeInto(page, '#t11', '12');
  assert.strictEqual(await page.$eval('#descargar-datos', (link) => link.download), 'datos.txt');
  await page.click('#ejemplos li:last-child button');
  await pasteDataFile(page, `${titles}9\n`);
  assert.strictEqual(await page.$eval('#descargar-datos', (link) => link.download), 'datos.txt');
  const messages = await page.$$eval('#mensajes p', (paragraphs) => paragraphs.map((p) => p.textContent).join('\n'));
  assert.ok(!messages.includes(example), messages);
  await session.context.close();
});

let server;
const posted = [];
before(async () => {
  server = http.createServer((request, response) => {
    posted.push(request.url);
    response.end('recibido');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
});
after(() => server?.close());

test('the Content-Security-Policy lets no form post and no other script run', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  const violations = await page.evaluate(async (action) => {
    const seen = [];
    document.addEventListener('securitypolicyviolation', (event) => seen.push(event.effectiveDirective));
    const form = document.createElement('form');
    form.method = 'post';
    form.action = action;
    document.body.append(form);
    form.submit();
    const script = document.createElement('script');
    script.textContent = 'document.body.dataset.intruso = "si"';
    document.body.append(script);
    await new Promise((resolve) => setTimeout(resolve, 500));
    return seen;
  }, `http://127.0.0.1:${server.address().port}/formulario`);
  assert.ok(violations.includes('form-action'), JSON.stringify(violations));
  assert.ok(violations.includes('script-src-elem'), JSON.stringify(violations));
  assert.deepStrictEqual(posted, []);
  assert.strictEqual(await page.evaluate(() => document.body.dataset.intruso), undefined);
  assert.strictEqual(page.url(), pageUrl);
  await session.context.close();
});
