// Headless Chromium for the page's tests: the system's browser, no network
// of its own, and a page that records every request it makes and every error
// its scripts raise.
const {before, after} = require('node:test');
const puppeteer = require('puppeteer-core');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {pathToFileURL} = require('node:url');

const repository = path.resolve(__dirname, '../..');
const pagePath = process.env.TENSOR3D_PAGE ?? path.join(repository, 'build/web/web/page/tensor3d.html');
const pageUrl = pathToFileURL(pagePath).href;

function launchBrowser() {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// Opens the page at `url` in a fresh context (its own storage, and its own
// folder `downloads` for what its links download), waits until the first
// result shows, and returns it with the requests and script errors seen,
// `viewport` its size. `stored`: what the browser's local storage holds, by
// key, as the page's scripts start the first time.
async function openPage(browser, {url = pageUrl, viewport = {width: 1280, height: 900}, stored = null} = {}) {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'tensor3d-descargas-'));
  const context = await browser.createBrowserContext({downloadBehavior: {policy: 'allow', downloadPath: downloads}});
  const page = await context.newPage();
  await page.setViewport(viewport);
  const requests = [];
  const errors = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  const storing = stored && await page.evaluateOnNewDocument((items) => {
    for (const [key, value] of Object.entries(items)) localStorage.setItem(key, value);
  }, stored);
  await page.goto(url);
  if (storing) await page.removeScriptToEvaluateOnNewDocument(storing.identifier);
  await page.waitForSelector('body[data-listo="si"]');
  return {page, context, requests, errors, downloads};
}

// One browser for the tests of a file, launched before them and closed after:
// `shared.browser`.
function useBrowser() {
  const shared = {};
  before(async () => {
    shared.browser = await launchBrowser();
  });
  after(() => shared.browser?.close());
  return shared;
}

// One browser and one page for the tests of a file: the fields of a session
// (see openPage) and `browser`.
function usePage() {
  const shared = {};
  before(async () => {
    shared.browser = await launchBrowser();
    Object.assign(shared, await openPage(shared.browser));
  });
  after(() => shared.browser?.close());
  return shared;
}

module.exports = {launchBrowser, openPage, useBrowser, usePage, pagePath, pageUrl, repository};
