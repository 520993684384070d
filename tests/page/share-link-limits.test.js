// Links the page must not open, or must open only in part: one that
// inflates past the page's limit, one that is no deflate stream, no base64,
// cut short, of another format; and links whose fields hold prototype keys,
// keys the page does not know and values of other types. The page starts
// all the same, says so where the person is looking, and takes the link out
// of its address, so that a reload does not read it again.
const {test, before} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const zlib = require('node:zlib');
const {openPage, pageUrl, repository, useBrowser} = require('./browser.js');
const {noticeInView, textOf} = require('./page-reading.js');

const shared = useBrowser();
const firstExample = fs.readFileSync(path.join(repository, 'examples/esfuerzos.txt'), 'latin1');
const otherExample = fs.readFileSync(path.join(repository, 'examples/deformaciones.txt'), 'latin1');
let linkLimit;
before(async () => {
  ({linkLimit} = await import(pathToFileURL(path.join(repository, 'web/page/share-link.js')).href));
});

const packed = (text) => zlib.deflateRawSync(Buffer.from(text), {level: 9}).toString('base64url');
// A link's JSON with its fields as written here, so that keys such as
// `__proto__` stay keys of the text.
const problemJson = (fieldsJson, {text = otherExample, extra = ''} = {}) =>
  `{"format":"tensor3d-1","name":"placa.txt","text":${JSON.stringify(text)},"fields":${fieldsJson}${extra}}`;
const strengthKeys = ['cohesion', 'compression', 'friction', 'tension', 'units', 'yield'];

// Each link's fragment is made once the limit is known; its bytes are a few
// kilobytes even when they inflate past the limit.
const refused = [
  {name: 'a stream that inflates past the limit', fragment: () => packed(Buffer.alloc(linkLimit + 1)), notice: /demasiado grande/},
  {name: 'a stream that inflates past the limit, on a phone', fragment: () => packed(Buffer.alloc(linkLimit + 1)), notice: /demasiado grande/,
    viewport: {width: 390, height: 844}},
  {name: 'a problem whose text passes the limit', fragment: () => packed(problemJson('{}', {text: ' '.repeat(linkLimit)})), notice: /demasiado grande/},
  {name: 'a problem not compressed', fragment: () => Buffer.from(problemJson('{}')).toString('base64url'), notice: /dañado/},
  {name: 'a link cut short', fragment: () => packed(problemJson('{}')).slice(0, 200), notice: /dañado/},
  {name: 'a link that is no base64', fragment: () => 'ñ%20«no»', notice: /dañado/},
  {name: 'a compressed text that is not JSON', fragment: () => packed('hola'), notice: /dañado/},
  {name: 'a problem of another format', fragment: () => packed(problemJson('{}').replace('tensor3d-1', 'tensor3d-9')), notice: /no es de tensor3d/},
  {name: 'a problem whose name is no file name', fragment: () => packed(problemJson('{}').replace('"placa.txt"', '""')), notice: /dañado/},
];

for (const {name, fragment, notice, viewport} of refused) {
  test(`refused: ${name}; the page starts with its problem, says why at its top, and drops the link from its address`, async () => {
    const session = await openPage(shared.browser, {url: `${pageUrl}#problema=${fragment()}`, viewport});
    const {page} = session;
    assert.match(await noticeInView(page, '#aviso-inicio'), notice);
    assert.strictEqual(page.url(), pageUrl);
    assert.strictEqual(await textOf(page, '#datos'), firstExample);
    await page.reload();
    await page.waitForSelector('body[data-listo="si"]');
    assert.strictEqual(await textOf(page, '#aviso-inicio'), '', 'a reload reads no link');
    assert.deepStrictEqual(session.errors, []);
    await session.context.close();
  });
}

const partial = [
  {name: 'prototype keys',
    fields: '{"__proto__":{"strengths":{"tension":"99"}},"strengths":{"__proto__":{"tension":"99"},"yield":"250","constructor":"x","prototype":"y"},"axes":{"__proto__":{"giro-b":"99"},"giro-a":"30","constructor":{}}}',
    yield: '250'},
  {name: 'keys the page does not know',
    fields: '{"otro":{},"strengths":{"yield":"250","otro":"x"},"axes":{"giro-a":"30","giro-zz":"1"}}', extra: ',"otro":1',
    yield: '250'},
  {name: 'values of other types',
    fields: '{"strengths":{"yield":250,"tension":["99"]},"axes":{"forma":"diagonal","giro-a":"30","giro-en-circulos":"si"}}',
    yield: ''},
];

for (const {name, fields, extra, yield: shownYield} of partial) {
  test(`a link with ${name} opens its problem and keeps only what the page knows, nor stores nor passes on the rest`, async () => {
    const session = await openPage(shared.browser, {url: `${pageUrl}#problema=${packed(problemJson(fields, {extra}))}`});
    const {page} = session;
    assert.match(await noticeInView(page, '#aviso-inicio'), /problema del enlace.*se dejaron de lado/);
    assert.strictEqual(page.url(), pageUrl);
    assert.strictEqual(await textOf(page, '#datos'), otherExample);
    assert.deepStrictEqual(await page.evaluate(() => ['fluencia', 'resistencia-traccion', 'giro-a', 'giro-b']
      .map((id) => document.getElementById(id).value)), [shownYield, '', '30', '0']);
    assert.strictEqual(await page.$eval('input[name="giro-forma"]:checked', (radio) => radio.value), 'angulos');
    const kept = await page.evaluate(() => localStorage.getItem('tensor3d.resistencias'));
    assert.deepStrictEqual(Object.keys(JSON.parse(kept)).sort(), strengthKeys);
    // The page's own link for the problem carries none of the dropped keys.
    await page.click('#copiar-enlace');
    await page.waitForFunction(() => document.getElementById('enlace').value !== '');
    const passedOn = zlib.inflateRawSync(Buffer.from((await textOf(page, '#enlace')).split('#problema=')[1], 'base64url')).toString();
    for (const key of ['__proto__', 'constructor', 'prototype', 'otro', 'giro-zz', 'diagonal', '99']) {
      assert.ok(!passedOn.includes(`"${key}"`), `the page's link holds no ${key}`);
    }
    assert.deepStrictEqual(session.errors, []);
    await session.context.close();
  });
}
