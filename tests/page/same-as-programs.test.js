// Every bundled example and every valid end-to-end case of tensor3d, opened
// in the page as a person does: the report behind the download link is the
// native program's byte for byte, and the picture shown is tensor3d-mohr's.
const {test} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const {usePage, repository} = require('./browser.js');
const {assertSameAsPrograms} = require('./native-programs.js');
const {pasteDataFile} = require('./page-reading.js');

const examplesFolder = path.join(repository, 'examples');
const casesFolder = path.join(repository, 'tests/driver/cases');

// Cases that end normally reading a data file of their own or an example,
// run on a single answer of the dialogue.
function validCases() {
  return fs.readdirSync(casesFolder).flatMap((name) => {
    const folder = path.join(casesFolder, name);
    const has = (file) => fs.existsSync(path.join(folder, file));
    if (fs.readFileSync(path.join(folder, 'expected/status'), 'utf8').trim() !== '0') return [];
    if (has('windows-only') || has('interrupt-after') || has('setup')) return [];
    if (has('example')) {
      return [{name, file: path.join(examplesFolder, fs.readFileSync(path.join(folder, 'example'), 'utf8').trim())}];
    }
    // Only a data file lying in files/ itself: a case may keep its data in a
    // folder of its own (a file dropped from deep inside a path).
    const data = has('files')
      ? fs.readdirSync(path.join(folder, 'files'), {withFileTypes: true})
        .filter((entry) => entry.isFile() && entry.name !== 'resultados.txt').map((entry) => entry.name)
      : [];
    return data.length === 1 ? [{name, file: path.join(folder, 'files', data[0])}] : [];
  });
}

const session = usePage();

for (const example of fs.readdirSync(examplesFolder).filter((name) => name.endsWith('.txt')).sort()) {
  test(`example ${example}, one click`, async () => {
    const button = await session.page.$$(`xpath/.//ul[@id="ejemplos"]//button[starts-with(., "${example}:")]`);
    assert.strictEqual(button.length, 1, 'one button for the example');
    await button[0].click();
    await assertSameAsPrograms(session, fs.readFileSync(path.join(examplesFolder, example)));
  });
}

const cases = validCases();
test('the valid end-to-end cases are found', () => assert.ok(cases.length >= 8, cases.map(({name}) => name).join()));
for (const {name, file} of cases) {
  test(`end-to-end case ${name}, its data file opened`, async () => {
    // The file input is what the page's "open" button drives.
    await pasteDataFile(session.page, '');
    await (await session.page.$('#abrir')).uploadFile(file);
    await session.page.waitForFunction(() => document.getElementById('datos').value !== '');
    await assertSameAsPrograms(session, fs.readFileSync(file));
  });
}
