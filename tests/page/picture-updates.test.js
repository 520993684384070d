// The picture follows the data-file text key by key: after every edit it is
// tensor3d-mohr's picture of the text as it then stands, whether the edit
// moved the drawing's elements (a value typed), added or took away elements
// (a direction), left none (a direction counted and not yet typed), or changed what an element is (a direction of zero length,
// which has no point). The elements an edit leaves as they were are kept,
// not drawn anew.
const {test} = require('node:test');
const assert = require('node:assert');
const {usePage} = require('./browser.js');
const {runNative} = require('./native-programs.js');
const {downloadedFile, pasteDataFile, showsPicture, textOf} = require('./page-reading.js');

const session = usePage();

const problem = ['Circulos que siguen al texto', '', '', '', '',
  '1    tipo', 'unidades', 'MPa', 'tensor',
  '80.0   30.0  -20.0', '30.0  -40.0   10.0', '-20.0  10.0   60.0',
  '2    direcciones', 'G  1.0  1.0  1.0', 'P  1.0  0.0  0.0', ''].join('\n');

// Edits the data-file text from `from` (its first occurrence) to `to` as a
// person does: selects only the characters that differ and types the new
// ones over them, key by key.
async function edit(page, from, to) {
  let same = 0;
  while (same < Math.min(from.length, to.length) && from[same] === to[same]) same++;
  let sameEnd = 0;
  while (sameEnd < Math.min(from.length, to.length) - same && from.at(-1 - sameEnd) === to.at(-1 - sameEnd)) sameEnd++;
  await page.$eval('#datos', (area, text, start, end) => {
    const at = area.value.indexOf(text);
    area.focus();
    area.setSelectionRange(at + start, at + end);
  }, from, same, from.length - sameEnd);
  const typed = to.slice(same, to.length - sameEnd);
  if (typed === '') await page.keyboard.press('Backspace');
  else await page.keyboard.type(typed);
}

// A text whose read fails halfway (a direction counted, not yet typed) has
// no picture, there as with tensor3d-mohr.
async function assertShowsNativePicture(page, step) {
  const native = runNative(Buffer.from(await textOf(page, '#datos'), 'latin1'));
  if (native.picture === '') assert.strictEqual(await page.$('#diagrama > *'), null, `${step}: no picture`);
  else assert.ok(await showsPicture(page, native.picture), `${step}: the picture shown is tensor3d-mohr's`);
}

test('the picture is tensor3d-mohr\'s after every keystroke, and keeps what an edit leaves', async () => {
  const {page} = session;
  await pasteDataFile(page, problem);
  await assertShowsNativePicture(page, 'the problem pasted');
  // Expando properties mark the elements shown now.
  await page.$eval('#diagrama svg', (svg) => {
    for (const element of svg.querySelectorAll('*')) element.keptMark = true;
  });

  // One keystroke that moves elements and changes texts of the drawing and
  // keeps its shape, then edits that add, take away and change elements.
  const steps = [
    ['a digit of σxx typed', '80.0   30.0', '81.0   30.0'],
    ['σxx typed anew', '81.0   30.0', '9.25   30.0'],
    ['a third direction counted', '2    direcciones', '3    direcciones'],
    ['its components', 'P  1.0  0.0  0.0\n', 'P  1.0  0.0  0.0\nG  0.0  1.0  0.0\n'],
    ['the third direction of zero length', 'G  0.0  1.0  0.0', 'G  0.0  0.0  0.0'],
    ['back to two directions', '3    direcciones', '2    direcciones'],
  ];
  for (const [step, from, to] of steps) {
    await edit(page, from, to);
    await assertShowsNativePicture(page, step);
    if (step === 'a digit of σxx typed') {
      const kept = await page.$$eval('#diagrama svg :is(title, style, rect.background, rect.frame)',
        (elements) => elements.map((element) => element.keptMark === true));
      assert.ok(kept.length >= 4 && kept.every(Boolean), 'the elements the keystroke left as they were are kept');
    }
  }
  assert.deepStrictEqual(session.errors, []);
});

// Off screen the picture waits: what it offers, the full-screen view and a
// printout are nonetheless the current problem's, and the earlier drawing is
// never seen.
test('a picture edited off screen is the current one wherever it is seen', async () => {
  const {page} = session;
  await pasteDataFile(page, problem);
  await showsPicture(page, runNative(Buffer.from(problem, 'latin1')).picture);
  await page.$eval('#datos', (area) => area.scrollIntoView());
  await page.waitForFunction(() => {
    const box = document.getElementById('diagrama').getBoundingClientRect();
    return box.top > innerHeight || box.bottom < 0;
  });
  await edit(page, '80.0   30.0', '81.5   30.0');
  const native = runNative(Buffer.from(await textOf(page, '#datos'), 'latin1'));
  assert.strictEqual(await page.$eval('#diagrama', (holder) => getComputedStyle(holder).visibility), 'hidden',
    'the earlier drawing is not seen');
  assert.strictEqual(String(await downloadedFile(session, 'descargar-svg')), native.picture, 'the SVG offered');
  await page.$eval('#datos', (area) => area.scrollIntoView());
  await edit(page, '81.5   30.0', '82.5   30.0');
  const printed = runNative(Buffer.from(await textOf(page, '#datos'), 'latin1'));
  await page.evaluate(() => dispatchEvent(new Event('beforeprint')));
  assert.ok(await showsPicture(page, printed.picture, '#diagrama svg'), 'the picture printed, where it stands');
  await page.$eval('#datos', (area) => area.scrollIntoView());
  await edit(page, '82.5   30.0', '83.5   30.0');
  const full = runNative(Buffer.from(await textOf(page, '#datos'), 'latin1'));
  await page.$eval('#diagrama-pantalla', (button) => button.click());
  assert.ok(await showsPicture(page, full.picture, '#visor-vista svg'), 'the full-screen view');
  await page.keyboard.press('Escape');
  assert.ok(await showsPicture(page, full.picture), 'the picture scrolled into view');
  assert.notStrictEqual(printed.picture, full.picture);
  assert.deepStrictEqual(session.errors, []);
});
