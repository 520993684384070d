// What the browser's storage may hold under each key the page stores, from
// an older page, another page or a hand: wrong JSON, other types, arrays,
// null, huge texts, prototype keys. The page starts with what it can use,
// says at its top what it could not, and offers that for download exactly as
// it was stored.
const {test} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const {openPage, repository, useBrowser} = require('./browser.js');
const {downloadedFile, noticeInView, typeInto} = require('./page-reading.js');

const shared = useBrowser();
const firstExample = fs.readFileSync(path.join(repository, 'examples/esfuerzos.txt'), 'latin1');
const otherExample = fs.readFileSync(path.join(repository, 'examples/deformaciones.txt'), 'latin1');
const keys = {text: 'tensor3d.datos', name: 'tensor3d.nombre', strengths: 'tensor3d.resistencias', yield: 'tensor3d.fluencia'};
// The download link of what could not be used, by key.
const unusableLinks = {[keys.name]: 'descargar-nombre-guardado', [keys.strengths]: 'descargar-resistencias-guardadas'};
const strengthKeys = ['cohesion', 'compression', 'friction', 'tension', 'units', 'yield'];

// `unusable`: the keys whose text the page cannot use, or not whole;
// `shows`: the data file and the strengths' fields the page then starts with;
// `viewport`: the window's size, when not a computer's.
const cases = [
  {name: 'strengths of another type', stored: {[keys.strengths]: '{"yield":5}'}, unusable: [keys.strengths]},
  {name: 'strengths that are not JSON', stored: {[keys.strengths]: '{"yield":"250"'}, unusable: [keys.strengths]},
  {name: 'strengths in an array', stored: {[keys.strengths]: '["250"]'}, unusable: [keys.strengths]},
  {name: 'strengths that are null', stored: {[keys.strengths]: 'null'}, unusable: [keys.strengths]},
  {name: 'strengths with prototype keys', stored: {[keys.strengths]: '{"__proto__":{"tension":"99"},"constructor":"x","prototype":"y","yield":"250"}'},
    unusable: [keys.strengths], shows: {fluencia: '250'}},
  {name: 'strengths with a key the page does not know', stored: {[keys.strengths]: '{"yield":"250","otro":"1","units":"MPa"}'},
    unusable: [keys.strengths], shows: {fluencia: '250'}},
  {name: 'strengths in a text of 2 000 000 characters', stored: {[keys.strengths]: `{"yield":"${'9'.repeat(2_000_000)}`}, unusable: [keys.strengths]},
  {name: 'a name of 300 characters beside a problem', stored: {[keys.text]: otherExample, [keys.name]: `${'ñ'.repeat(296)}.txt`},
    unusable: [keys.name], shows: {datos: otherExample}},
  {name: 'an empty name and strengths of another type, on a phone', stored: {[keys.name]: '', [keys.strengths]: '{"yield":{"__proto__":"1"}}'},
    unusable: [keys.name, keys.strengths], viewport: {width: 390, height: 844}},
  {name: 'a problem that is JSON', stored: {[keys.text]: '{"yield":5}', [keys.name]: '__proto__'}, unusable: [],
    shows: {datos: '{"yield":5}'}},
  {name: 'an older page\'s yield strength that is JSON', stored: {[keys.yield]: '{"__proto__":1}'}, unusable: [],
    shows: {fluencia: '{"__proto__":1}'}},
];

for (const {name, stored, unusable, shows = {}, viewport} of cases) {
  test(`stored ${name}: the page starts with what it can use, and offers the rest as stored`, async () => {
    const session = await openPage(shared.browser, {stored, viewport});
    const {page} = session;
    const expected = {datos: firstExample, fluencia: '', ...shows};
    assert.deepStrictEqual(await page.evaluate((ids) => Object.fromEntries(ids.map((id) => [id, document.getElementById(id).value])),
      Object.keys(expected)), expected);
    const notice = await noticeInView(page, '#guardado-descartado');
    if (unusable.length === 0) assert.strictEqual(notice, '');
    else assert.match(notice, /no se usó/);
    for (const [key, linkId] of Object.entries(unusableLinks)) {
      const offered = await page.$eval(`#${linkId}`, (link) => !link.parentElement.hidden && link.offsetHeight > 0);
      assert.strictEqual(offered, unusable.includes(key), `${linkId} is offered`);
      if (offered) assert.ok((await downloadedFile(session, linkId)).equals(Buffer.from(stored[key])), `${key} byte for byte`);
    }
    // A strength typed stores the strengths again: the page's keys alone.
    await typeInto(page, '#friccion', '30');
    const kept = JSON.parse(await page.evaluate((key) => localStorage.getItem(key), keys.strengths));
    assert.deepStrictEqual([Object.keys(kept).sort(), kept.friction], [strengthKeys, '30']);
    assert.deepStrictEqual(session.errors, []);
    await session.context.close();
  });
}
