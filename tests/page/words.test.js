// Words that could mislead, as the page now says them: a table named a first
// pass only beside a second, the two greatest angular strains each named
// for what it is, and a rounding leftover shown as the zero it is.
const {test} = require('node:test');
const assert = require('node:assert');
const {usePage} = require('./browser.js');
const {pasteDataFile, textOf} = require('./page-reading.js');

const session = usePage();

const problemText = (kind, rows, rest = '0\n') => `titulo\n\n\n\n\n${kind}\nu\nMPa\nt\n${rows}\n${rest}`;

function captions(page) {
  return page.$$eval('#valores caption', (shown) => shown.map((caption) => caption.textContent));
}

// The rows of the derived values' tables: name, values, meaning.
function rows(page) {
  return page.$$eval('#valores tr', (shown) => shown.map((row) => [...row.cells].map((cell) => cell.textContent)));
}

test('a table is the first pass only when a second follows it', async () => {
  const {page} = session;
  await pasteDataFile(page, problemText(1, '80 30 0\n30 -40 0\n0 0 60'));
  assert.deepStrictEqual(await captions(page), ['Esfuerzos (MPa)']);
  await pasteDataFile(page, problemText(2, '1e-3 0 0\n0 2e-4 0\n0 0 0'));
  assert.deepStrictEqual(await captions(page), ['Deformaciones']);
  await pasteDataFile(page, problemText(3, '80 30 0\n30 -40 0\n0 0 60', '0\nc\n200000 0.3\n'));
  assert.deepStrictEqual(await captions(page), ['Primera pasada: esfuerzos (MPa)', 'Segunda pasada: deformaciones']);
});

// The report's greatest angular strain is the tensorial one, (e1 - e3)/2;
// the engineering one is twice it.
test('the greatest angular strain is named twice: engineering, and the report\'s tensorial one', async () => {
  const {page} = session;
  await pasteDataFile(page, problemText(2, '1.2e-3 4e-4 0\n4e-4 -3e-4 0\n0 0 2e-4'));
  const byName = Object.fromEntries((await rows(page)).map(([name, values, meaning]) => [name, {value: Number(values), meaning}]));
  const engineering = byName['γmáx'];
  const tensorial = byName['γmáx/2'];
  assert.ok(engineering && tensorial, Object.keys(byName).join(', '));
  assert.match(engineering.meaning, /ingenieril/);
  assert.match(tensorial.meaning, /tensorial.*informe/);
  const report = await textOf(page, '#informe');
  const reported = Number(/DEFORMACIÓN ANGULAR MAX\s+(\S+)/.exec(report)[1]);
  assert.ok(Math.abs(tensorial.value - reported) <= 1e-5 * Math.abs(reported), `${tensorial.value} is the report's ${reported}`);
  assert.ok(Math.abs(engineering.value - 2 * reported) <= 1e-5 * Math.abs(reported), `${engineering.value} is twice it`);
});

// A principal value a millionth of the largest or less is what rounding
// left of a zero: the table says so and keeps plain notation.
test('a rounding leftover beside large values is shown as zero and leaves the table plain', async () => {
  const {page} = session;
  // Plane stress from a rosette: sigma2 is zero, computed in single precision.
  await pasteDataFile(page, problemText(4, '0.0008 0.00025 0\n0.00025 -0.0002 0\n0 0 -0.0002571429', '0\nc\n200000 0.3\n'));
  const [, second] = await page.$$eval('#valores table', (tables) => tables.map((table) =>
    [...table.querySelectorAll('td:nth-child(2)')].map((cell) => cell.textContent)));
  const principal = second[0].split(/ {3}/);
  assert.strictEqual(principal[1], '≈ 0', principal.join(' | '));
  assert.ok(second.every((values) => !/e[+-]/.test(values)), `plain notation: ${second.join(' | ')}`);
  assert.ok(Math.abs(Number(principal[0]) - 171.717) < 0.01, principal[0]);
});
