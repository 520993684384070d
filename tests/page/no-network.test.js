// The page asks for nothing but itself, opened from a file and from a static
// web server: every example clicked, the form used, text pasted.
const {test, before, after} = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const http = require('node:http');
const {openPage, pagePath, pageUrl, useBrowser} = require('./browser.js');
const {pasteDataFile, typeInto} = require('./page-reading.js');

const shared = useBrowser();
let server;
before(async () => {
  server = http.createServer((request, response) => {
    response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
    response.end(fs.readFileSync(pagePath));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
});
after(() => server?.close());

async function useEverything(page) {
  for (const button of await page.$$('#ejemplos button')) await button.click();
  await typeInto(page, '#t11', '12,5');
  await page.click('#agregar-direccion');
  await page.click('input[name="tipo"][value="4"]');
  await pasteDataFile(page, 'sin datos\n');
}

const origins = {
  'file://': () => pageUrl,
  'a static server on 127.0.0.1': () => `http://127.0.0.1:${server.address().port}/tensor3d.html`,
};

for (const [origin, url] of Object.entries(origins)) {
  test(`from ${origin}, no request but the page itself`, async () => {
    const session = await openPage(shared.browser, {url: url()});
    await useEverything(session.page);
    assert.deepStrictEqual(session.requests.map((request) => request.slice(0, 200)), [url()]);
    assert.deepStrictEqual(session.errors, []);
    await session.context.close();
  });
}
