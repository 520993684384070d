// The plane view as a student uses it: a plane problem typed in the form
// through the plane-stress shortcut shows θp and θs; typing θ turns the
// element and its faces change; the picture is the one tensor3d-mohr
// --plano draws for the same data file; a tensor that is not plane hides
// the view; axe-core finds nothing wrong with it.
const {test} = require('node:test');
const assert = require('node:assert');
const {violations} = require('./accessibility.js');
const {openPage, useBrowser} = require('./browser.js');
const {runNative} = require('./native-programs.js');
const {showsPicture, textOf, typeInto} = require('./page-reading.js');

const shared = useBrowser();

const faces = (page) => Promise.all([0, 1, 2].map((k) => textOf(page, `#plano-valor-${k}`)));

test('a plane problem typed in the form shows its angles, and θ typed turns the element', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  assert.strictEqual(await page.$eval('#vista-plana', (view) => view.hidden), true,
    'the first example is not plane: no plane view');
  for (const [cell, value] of Object.entries({t11: '50', t12: '40', t13: '7', t22: '-10', t33: '3'})) {
    await typeInto(page, `#${cell}`, value);
  }
  await page.click('#estado-plano');
  await page.waitForFunction(() => document.getElementById('theta-p').textContent === '26.57');
  assert.strictEqual(await textOf(page, '#theta-s'), '-18.43');
  assert.strictEqual(await page.$eval('#ir-vista-plana', (link) => link.hidden), false,
    'the shortcut offers the view');
  // θ = 30 as the page opens the view.
  assert.deepStrictEqual(await faces(page), ['69.641', '-29.641', '-5.9808']);
  await typeInto(page, '#plano-theta', '90');
  await page.waitForFunction(() => document.getElementById('plano-valor-0').textContent === '-10');
  assert.deepStrictEqual(await faces(page), ['-10', '50', '-40'], 'a quarter turn swaps the faces');
  const steps = await page.$$eval('#plano-pasos li', (items) => items.map((li) => li.textContent));
  assert.ok(steps.some((step) => step.includes('(50 + (-10))/2 = 20')), steps.join('\n'));
  assert.ok(steps.some((step) => step.includes('θp = 26.57°')), steps.join('\n'));
  assert.ok(steps.some((step) => step.startsWith('Elemento girado θ = 90.00°')), steps.join('\n'));

  assert.deepStrictEqual(await violations(page), [], 'axe-core finds nothing wrong with the view shown');

  const dataFile = Buffer.from(await textOf(page, '#datos'), 'latin1');
  const native = runNative(dataFile, 'datos.txt', ['--plano', '--angulo', '90']);
  assert.ok(native.picture !== '', 'tensor3d-mohr drew the plane view');
  assert.ok(await showsPicture(page, native.picture, '#plano-dibujo > svg'), 'the page shows the picture of tensor3d-mohr --plano');

  await typeInto(page, '#plano-theta', 'abc');
  await page.waitForFunction(() => document.getElementById('plano-aviso').textContent !== '');
  await typeInto(page, '#t33', '1');
  await page.waitForFunction(() => document.getElementById('vista-plana').hidden);
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});

test('a tensor equal in every direction of the plane says its angles are undefined', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  for (const [cell, value] of Object.entries({t11: '40', t12: '0', t22: '40'})) {
    await typeInto(page, `#${cell}`, value);
  }
  await page.click('#estado-plano');
  await page.waitForFunction(() => document.getElementById('theta-p').textContent === 'indefinido');
  assert.strictEqual(await textOf(page, '#theta-s'), 'indefinido');
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});
