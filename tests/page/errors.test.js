// A data file with an error: the page shows the program's own diagnostic and
// says, in Spanish, which record is at fault and what was expected there; a
// data file that reads but is likely wrong: tensor3d-mohr's warnings.
const {test} = require('node:test');
const assert = require('node:assert');
const {usePage} = require('./browser.js');
const {runNative} = require('./native-programs.js');
const {downloadBytes, pasteDataFile} = require('./page-reading.js');

const titles = 'titulo\n\n\n\n\n';
const cases = [
  {name: 'a letter in the second row of the tensor',
    text: `${titles}1\nu\nkPa\nt\n1 0 0\n0 2x 0\n0 0 3\n0\n`,
    expected: 'Renglón 11 del archivo de datos: se esperaba la fila 2 del tensor'},
  {name: 'a kind outside 1 to 4',
    text: `${titles}5\nu\nkPa\nt\n1 0 0\n0 2 0\n0 0 3\n0\n`,
    expected: 'Renglón 6 del archivo de datos: se esperaba el tipo de problema'},
  {name: 'more than 20 directions',
    text: `${titles}1\nu\nkPa\nt\n1 0 0\n0 2 0\n0 0 3\n21\n`,
    expected: 'Renglón 13 del archivo de datos: se esperaba el número de direcciones'},
  {name: 'the file ends in the second direction',
    text: `${titles}1\nu\nkPa\nt\n1 0 0\n0 2 0\n0 0 3\n2\nG 1 0 0\n`,
    expected: 'se esperaba la dirección 2'},
];

const session = usePage();

for (const {name, text, expected} of cases) {
  test(`${name}: the diagnostic and the record`, async () => {
    await pasteDataFile(session.page, text);
    const native = runNative(Buffer.from(text, 'latin1'), await session.page.$eval('#descargar-datos', (link) => link.download));
    const messages = await session.page.$$eval('#mensajes p', (paragraphs) => paragraphs.map((p) => p.textContent));
    assert.notStrictEqual(native.status, 0);
    assert.ok(messages.includes(native.diagnostic), `the diagnostic "${native.diagnostic}" among ${JSON.stringify(messages)}`);
    assert.ok(messages.some((message) => message.includes(expected)), `"${expected}" among ${JSON.stringify(messages)}`);
    assert.ok(native.report.equals(await downloadBytes(session.page, 'descargar-informe')),
      'the records written before the failure, as the program writes them');
    assert.deepStrictEqual(session.errors, []);
  });
}

test('decimal commas, a lowercase frame and an odd nu: tensor3d-mohr\'s warnings', async () => {
  const text = `${titles}3\nu\nMPa\nt\n80,5 30 0\n30 -40 0\n0 0 60\n1\ng 1 0 0\nE nu\n2,1E6 0.3\n`;
  await pasteDataFile(session.page, text);
  const native = runNative(Buffer.from(text, 'latin1'), await session.page.$eval('#descargar-datos', (link) => link.download));
  assert.strictEqual(native.status, 0);
  assert.ok(native.pictureWarnings.length >= 3, native.pictureWarnings.join('\n'));
  const shown = await session.page.$$eval('#mensajes p', (paragraphs) => paragraphs.map((p) => p.textContent));
  // E read as 2 makes every stress one no material holds: the page's own
  // notice, beside tensor3d-mohr's warnings.
  assert.ok(shown.some((message) => message.startsWith('Esfuerzo desmesurado')), JSON.stringify(shown));
  const messages = shown.filter((message) => !/^(Esfuerzo|Deformación) desmesurad/.test(message));
  // Each decimal comma quoted as the person wrote it.
  assert.ok(messages.some((message) => message.endsWith('(80.5, no 80,5)')), JSON.stringify(messages));
  assert.ok(messages.some((message) => message.endsWith('(2.1E6, no 2,1E6)')), JSON.stringify(messages));
  // The console's lines are the same warnings with the accents taken off,
  // after the file's name; the page's keep their accents.
  const unaccented = (text) => text.normalize('NFD').replace(/[\u0300-\u036f]/g, '');
  assert.strictEqual(messages.length, native.pictureWarnings.length);
  const unmatched = [...native.pictureWarnings];
  for (const message of messages) {
    const index = unmatched.findIndex((line) => line.endsWith(unaccented(message)));
    assert.ok(index >= 0, `"${message}" among ${JSON.stringify(unmatched)}`);
    unmatched.splice(index, 1);
  }
  assert.ok(messages.some((message) => /[áéíóúñ]/.test(message)), 'in Spanish, with accents');
});
