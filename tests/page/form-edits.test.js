// The form as a view of the data file: a person opens a file of their own,
// with comments, odd spacing and CR LF line ends, edits one field, and
// downloads a data file in which only the records of that item changed,
// with the line ends it came with; the page's results are still the
// programs'.
const {after, test} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {usePage} = require('./browser.js');
const {assertSameAsPrograms} = require('./native-programs.js');
const {downloadedFile, pasteDataFile, textOf, typeInto} = require('./page-reading.js');

const records = [
  'VIGA DE PRUEBA  con  espacios',
  '  segundo titulo, grupo 3,5',
  'comentario del alumno',
  '\ttabulado',
  'ultima linea de titulos',
  '1   ! tipo 1, esfuerzos (mi comentario)',
  'mis unidades:',
  '  MPa     unidades',
  'tensor:',
  ' 80 , 30 , -20     fila uno',
  '30  -40   10',
  '-20 10 60  ; tercera',
  '2 direcciones',
  'G 1 1 1   primera',
  'P 1 0 0   segunda',
  'texto final del alumno',
];
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tensor3d-edicion-'));
const dataFile = path.join(folder, 'viga.txt');
fs.writeFileSync(dataFile, records.map((record) => `${record}\r\n`).join(''));
after(() => fs.rmSync(folder, {recursive: true, force: true}));

const session = usePage();

const values = (record) => record.trim().split(/\s+/);
const direction = (n) => `#lista-direcciones > li:nth-child(${n})`;

// Each case: what the person does, and the records it changes: `at` (index
// in the file's records), how many it takes away, and the values of those
// written in their place (a record's values, not its comment).
const cases = [
  {name: 'a diagonal component rewrites its row only',
    act: (page) => typeInto(page, '#t22', '-45,5'),
    changes: [{at: 10, remove: 1, values: [['30', '-45.5', '10']]}]},
  {name: 'a field typed with two numbers, then with one, rewrites its row only',
    act: async (page) => {
      await typeInto(page, '#t22', '-45 5');
      await typeInto(page, '#t22', '-45,5');
    },
    changes: [{at: 10, remove: 1, values: [['30', '-45.5', '10']]}]},
  {name: 'the units rewrite their record only',
    act: (page) => typeInto(page, '#unidades', 'kPa'),
    changes: [{at: 7, remove: 1, values: [['kPa']]}]},
  {name: 'a title rewrites its record only',
    act: async (page) => {
      await page.focus('#titulos');
      await page.keyboard.down('Control');
      await page.keyboard.press('Home');
      await page.keyboard.up('Control');
      for (let line = 0; line < 2; line++) await page.keyboard.press('ArrowDown');
      await page.keyboard.press('End');
      await page.keyboard.type(' y otro');
    },
    changes: [{at: 2, remove: 1, lines: ['comentario del alumno y otro']}]},
  {name: 'a removed direction takes its record away, and the count changes',
    act: (page) => page.click(`${direction(1)} button.quitar`),
    changes: [{at: 12, remove: 2, values: [['1', 'numero', 'de', 'direcciones']]}]},
  {name: 'an added direction comes after the last one, and the count changes',
    act: async (page) => {
      await page.click('#agregar-direccion');
      for (const [axis, value] of ['0', '0', '1'].entries()) {
        await typeInto(page, `${direction(3)} .componente-campo:nth-of-type(${axis + 1}) input`, value);
      }
    },
    changes: [{at: 12, remove: 1, values: [['3', 'numero', 'de', 'direcciones']]},
      {at: 15, remove: 0, values: [['G', '0', '0', '1']]}]},
  {name: 'kind 3 writes the constants after the directions, and E and nu then rewrite their record',
    act: async (page) => {
      await page.click('input[name="tipo"][value="3"]');
      await typeInto(page, '#modulo-e', '200000');
      await typeInto(page, '#poisson', '0,3');
    },
    changes: [{at: 5, remove: 1, values: [['3', 'tipo:', '3', 'esfuerzos,', 'y', 'deformaciones', 'a', 'partir', 'de', 'ellos']]},
      {at: 15, remove: 0, values: [null, ['200000', '0.3']]}]},
  {name: 'kind 3 and back to kind 1 takes the constants out again',
    act: async (page) => {
      await page.click('input[name="tipo"][value="3"]');
      await page.click('input[name="tipo"][value="1"]');
    },
    changes: [{at: 5, remove: 1, values: [['1', 'tipo:', '1']]}]},
];

for (const {name, act, changes} of cases) {
  test(`${name}; every other byte stays, CR LF too`, async () => {
    const {page} = session;
    const chooser = await page.$('#abrir');
    await chooser.uploadFile(dataFile);
    await page.waitForFunction(() => document.getElementById('datos').value.startsWith('VIGA'));
    await act(page);
    const saved = String(await downloadedFile(session, 'descargar-datos'));
    assert.ok(saved.endsWith('\r\n') && !/[^\r]\n/.test(saved), 'CR LF line ends throughout');
    const lines = saved.split('\r\n').slice(0, -1);
    // The records written are taken from the file saved, and their values
    // checked apart; all the others are the person's, byte for byte.
    const expected = [...records];
    for (const {at, remove, values: written, lines: whole} of [...changes].reverse()) {
      expected.splice(at, remove, ...(whole ?? written.map((_, index) => lines[at + index])));
    }
    assert.deepStrictEqual(lines, expected);
    for (const {at, values: written = []} of changes) {
      written.forEach((wanted, index) => {
        if (wanted) assert.deepStrictEqual(values(lines[at + index]).slice(0, wanted.length), wanted, lines[at + index]);
      });
    }
    assert.strictEqual(await page.$eval('#descargar-datos', (link) => link.download), 'viga.txt');
    assert.strictEqual(await page.$eval('#descargar-informe', (link) => link.download), 'viga-resultados.txt');
    await assertSameAsPrograms(session, Buffer.from(saved, 'latin1'));
  });
}

test('a file whose last record has no line end keeps it so', async () => {
  const {page} = session;
  const text = records.slice(0, 15).join('\n');
  await pasteDataFile(page, text);
  await typeInto(page, '#t11', '81');
  const edited = await textOf(page, '#datos');
  const lines = text.split('\n');
  lines[9] = edited.split('\n')[9];
  assert.strictEqual(edited, lines.join('\n'));
  assert.deepStrictEqual(values(lines[9]), ['81', '30', '-20']);
});

// Once the person has written in the data file's text, a field typed with
// two numbers is marked and never reaches the data file: typed key by key,
// "1 000" leaves the text and the file offered as "1" left them.
test('a field typed with two numbers after the text was edited never reaches the data file', async () => {
  const {page} = session;
  await pasteDataFile(page, records.join('\n'));
  await page.focus('#datos');
  await page.keyboard.down('Control');
  await page.keyboard.press('End');
  await page.keyboard.up('Control');
  await page.keyboard.type(' y mas');
  await page.waitForFunction(() => document.getElementById('datos').value.endsWith('y mas'));
  await typeInto(page, '#t11', '1 000');
  assert.strictEqual(await page.$eval('#t11', (input) => input.getAttribute('aria-invalid')), 'true');
  const shown = await textOf(page, '#datos');
  // The line ends are those of the file opened before.
  const saved = String(await downloadedFile(session, 'descargar-datos')).replaceAll('\r\n', '\n');
  assert.strictEqual(saved, shown);
  assert.ok(!saved.includes('1 000'), saved);
  const lines = saved.split('\n');
  assert.deepStrictEqual(values(lines[9]), ['1', '30', '-20']);
  assert.strictEqual(lines.at(-1), `${records.at(-1)} y mas`);
});
