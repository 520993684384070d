// The page for its people, at a desktop's and a phone's size: the plane
// shortcut named by what the tensor holds, a failed read told in Spanish
// first, warnings with accents and grouped, new directions without a
// warning, the limit of directions said, a printout that identifies the
// problem, downloads named after the data file, one number format per
// table, and no accessibility violation found by axe-core; screenshots of
// both sizes in build/page-screenshots/.
const {test} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const {violations} = require('./accessibility.js');
const {openPage, repository, useBrowser} = require('./browser.js');
const {runNative} = require('./native-programs.js');
const {downloadedFile, pasteDataFile, textOf, typeInto} = require('./page-reading.js');

const screenshots = path.join(repository, 'build/page-screenshots');
const sizes = {escritorio: {width: 1366, height: 768}, telefono: {width: 390, height: 844}};

const shared = useBrowser();

const problemText = (kind, rows, directions) =>
  `titulo\n\n\n\n\n${kind}\nu\nMPa\nt\n${rows}\n${directions.length}\n${directions.map((d) => `${d}\n`).join('')}`;

function messages(page) {
  return page.$$eval('#mensajes > div', (shown) => shown.map((message) => ({
    kind: message.className,
    first: message.querySelector('p').textContent,
    hidden: [...message.querySelectorAll('details p')].map((p) => p.textContent),
  })));
}

function saveScreenshot(page, name) {
  fs.mkdirSync(screenshots, {recursive: true});
  return page.screenshot({path: path.join(screenshots, `${name}.png`), fullPage: true});
}

for (const [size, viewport] of Object.entries(sizes)) {
  const open = () => openPage(shared.browser, {viewport});

  test(`${size}: the plane shortcut is plane stress for stresses, plane strain for strains`, async () => {
    const session = await open();
    const {page} = session;
    const label = () => page.$eval('#estado-plano', (button) => button.textContent);
    assert.match(await label(), /^Esfuerzo plano en x, y/);
    await page.click('input[name="tipo"][value="2"]');
    assert.match(await label(), /^Deformación plana en x, y/);
    await page.click('#estado-plano');
    const outOfPlane = await Promise.all(['#t13', '#t23', '#t33', '#t31', '#t32'].map((cell) => textOf(page, cell)));
    assert.deepStrictEqual(outOfPlane, ['0', '0', '0', '0', '0']);
    await page.click('input[name="tipo"][value="3"]');
    assert.match(await label(), /^Esfuerzo plano/);
    await session.context.close();
  });

  test(`${size}: a failed read says first, in Spanish, where and why; the diagnostic is behind "detalles"`, async () => {
    const session = await open();
    const {page} = session;
    await typeInto(page, '#t22', '-40x');
    const text = await textOf(page, '#datos');
    const native = runNative(Buffer.from(text, 'latin1'), await page.$eval('#descargar-datos', (link) => link.download));
    const [first, ...others] = await messages(page);
    assert.strictEqual(first.kind, 'mensaje-error');
    assert.match(first.first, /^Renglón 11 del archivo de datos: se esperaba la fila 2 del tensor/);
    assert.deepStrictEqual(first.hidden, [native.diagnostic], 'the program\'s own line, behind "detalles"');
    assert.ok(others.every(({first: shown}) => shown !== native.diagnostic), 'not shown twice');
    const details = await page.$('#mensajes details');
    assert.strictEqual(await details.evaluate((element) => element.open), false);
    await page.click('#mensajes details summary');
    assert.ok(await page.$eval('#mensajes details p', (p) => p.getClientRects().length > 0), 'shown when asked for');
    assert.deepStrictEqual(await page.$$eval('[aria-invalid="true"]', (fields) => fields.map((field) => field.id)),
      ['t21', 't22', 't23']);
    await page.click('#mensajes .senalar');
    const selected = await page.$eval('#datos', (area) =>
      [document.activeElement === area, area.value.slice(area.selectionStart, area.selectionEnd)]);
    assert.deepStrictEqual(selected, [true, text.split('\n')[10]], 'the record at fault selected in the data file');
    await saveScreenshot(page, `${size}-error`);
    assert.deepStrictEqual(await violations(page), [], 'axe-core, with the error on show');
    assert.deepStrictEqual(session.errors, []);
    await session.context.close();
  });

  test(`${size}: decimal commas typed in the form bring no message about commas`, async () => {
    const session = await open();
    const {page} = session;
    await typeInto(page, '#t11', '80,5');
    await typeInto(page, '#t12', '0,25');
    assert.match(await textOf(page, '#datos'), /^80\.5 {2}0\.25 {2}/m);
    assert.doesNotMatch(await textOf(page, '#mensajes'), /coma/i);
    await session.context.close();
  });

  test(`${size}: a new direction has no warning until typed; the limit of directions is said`, async () => {
    const session = await open();
    const {page} = session;
    const before = await messages(page);
    await page.click('#agregar-direccion');
    assert.deepStrictEqual(await messages(page), before, 'no warning for a direction not typed yet');
    const last = '#lista-direcciones > li:last-child';
    for (const axis of [1, 2, 3]) await typeInto(page, `${last} .componente-campo:nth-of-type(${axis}) input`, '0');
    assert.strictEqual((await messages(page)).length, before.length + 1, 'a direction typed as zero is warned about');
    while (!(await page.$eval('#agregar-direccion', (button) => button.disabled))) await page.click('#agregar-direccion');
    const count = await page.$$eval('#lista-direcciones > li', (items) => items.length);
    assert.match(await textOf(page, '#aviso-direcciones'), new RegExp(`^Ya hay ${count} direcciones`));
    const text = await textOf(page, '#datos');
    assert.strictEqual(runNative(Buffer.from(text, 'latin1')).status, 0, 'the program reads as many');
    const oneMore = text.replace(new RegExp(`^${count}( +numero de direcciones)$`, 'm'), `${count + 1}$1`);
    assert.notStrictEqual(oneMore, text);
    assert.notStrictEqual(runNative(Buffer.from(`${oneMore}G 1 0 0\n`, 'latin1')).status, 0, 'and no more');
    await session.context.close();
  });

  test(`${size}: warnings of one kind are one message, the others behind it, with their accents`, async () => {
    const session = await open();
    const {page} = session;
    const zeros = Array.from({length: 18}, () => 'G 0 0 0');
    const text = problemText(1, '1 0 0\n0 2 0\n0 0 3', zeros);
    await pasteDataFile(page, text);
    const native = runNative(Buffer.from(text, 'latin1'));
    assert.strictEqual(native.pictureWarnings.length, zeros.length);
    const shown = await messages(page);
    assert.strictEqual(shown.length, 1);
    assert.strictEqual(shown[0].hidden.length, zeros.length - 1);
    assert.match(await textOf(page, '#mensajes summary'), new RegExp(`^Otros ${zeros.length - 1} avisos como este$`));
    assert.match(shown[0].first, /[áéíóúñ]/, 'in Spanish, with accents');
    await session.context.close();
  });

  test(`${size}: a printout identifies the problem and holds the tables of values, and any section added`, async () => {
    const session = await open();
    const {page} = session;
    await page.evaluate(() => {
      const section = document.createElement('section');
      section.id = 'factor-prueba';
      section.textContent = 'factores';
      document.getElementById('valores').after(section);
    });
    const printed = () => page.evaluate(() => Object.fromEntries(
      ['problema-impreso', 'valores', 'factor-prueba', 'problema', 'diagrama', 'informe']
        .map((id) => [id, document.getElementById(id).getClientRects().length > 0])));
    assert.strictEqual((await printed())['problema-impreso'], false, 'on screen the form says it already');
    await page.emulateMediaType('print');
    assert.deepStrictEqual(await printed(), {'problema-impreso': true, 'valores': true, 'factor-prueba': true,
      'problema': false, 'diagrama': true, 'informe': true});
    const heading = await page.$eval('#problema-impreso', (element) => element.innerText);
    const example = await page.$eval('script[data-ejemplo="esfuerzos.txt"]', (element) => element.text.split('\n'));
    assert.ok(heading.includes(example[0]), 'the first title');
    assert.match(heading, /Tipo 1: tensor de esfuerzos/);
    assert.match(heading, /Unidades de esfuerzo: MPa/);
    await session.context.close();
  });

  test(`${size}: the report and the picture download under names from the data file's`, async () => {
    const session = await open();
    const {page} = session;
    const dataFile = await downloadedFile(session, 'descargar-datos');
    const native = runNative(dataFile);
    assert.strictEqual(await page.$eval('#descargar-informe', (link) => link.download), 'esfuerzos-resultados.txt');
    assert.match(await textOf(page, '#descargar-informe'), /esfuerzos-resultados\.txt/);
    assert.ok(native.report.equals(await downloadedFile(session, 'descargar-informe')));
    assert.strictEqual(await page.$eval('#descargar-svg', (link) => link.download), 'esfuerzos-diagrama.svg');
    await typeInto(page, '#t11', '81');
    assert.strictEqual(await page.$eval('#descargar-informe', (link) => link.download), 'resultados.txt',
      'a problem typed by hand is datos.txt, whose report is resultados.txt');
    await session.context.close();
  });

  test(`${size}: each table writes its numbers in one notation`, async () => {
    const session = await open();
    const {page} = session;
    await pasteDataFile(page, problemText(2, '1.2E-3 1E-4 0\n1E-4 8E-4 0\n0 0 -5E-4', []));
    const tables = await page.$$eval('#valores table', (shown) => shown.map((table) =>
      [...table.querySelectorAll('td:nth-child(2)')].flatMap((cell) => cell.textContent.trim().split(/\s+/))));
    assert.ok(tables.length > 0);
    for (const numbers of tables) {
      const powers = numbers.filter((number) => /e[+-]/.test(number));
      assert.ok(powers.length === 0 || powers.length === numbers.filter((n) => n !== '0').length,
        `one notation: ${numbers.join(' ')}`);
    }
    assert.ok(tables[0].some((number) => /e-4$/.test(number)) && tables[0].some((number) => /e-3$/.test(number)),
      `both scales in the strains table: ${tables[0].join(' ')}`);
    await saveScreenshot(page, `${size}-deformaciones`);
    await session.context.close();
  });

  test(`${size}: axe-core finds no accessibility violation; screenshot`, async () => {
    const session = await open();
    const {page} = session;
    await page.click('#agregar-direccion');
    await page.click('input[name="tipo"][value="4"]');
    await page.click('#roseta summary');
    await saveScreenshot(page, `${size}-formulario`);
    assert.deepStrictEqual(await violations(page), []);
    assert.deepStrictEqual(session.errors, []);
    await session.context.close();
  });
}
