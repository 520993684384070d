// What the page offers, read as a person gets it: the bytes behind a
// download link or saved by following it, the picture shown, the text of a
// field.
const fs = require('node:fs');
const path = require('node:path');

// The link's target once the page has given it one: the report's and the
// stored problem's links get theirs when the page is idle after an update.
async function downloadBytes(page, linkId) {
  await page.waitForFunction((id) => document.getElementById(id).href.startsWith('blob:'), {}, linkId);
  const bytes = await page.evaluate(async (id) => {
    const response = await fetch(document.getElementById(id).href);
    return Array.from(new Uint8Array(await response.arrayBuffer()));
  }, linkId);
  return Buffer.from(bytes);
}

// The file that a click on the link `linkId` downloads, as saved.
async function downloadedFile(session, linkId) {
  const name = await session.page.$eval(`#${linkId}`, (link) => link.download);
  const file = path.join(session.downloads, name);
  fs.rmSync(file, {force: true});
  // Brought to the middle of the screen first, as a person scrolls a link
  // out from under the phone's summary bar before tapping it.
  await session.page.$eval(`#${linkId}`, (link) => link.scrollIntoView({block: 'center'}));
  await session.page.click(`#${linkId}`);
  for (let wait = 0; wait < 100 && !fs.existsSync(file); wait++) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return fs.readFileSync(file);
}

// Scrolls the picture into view, as a person does to look at it, and waits
// for the page to bring it up to date there (it patches the picture only
// while on screen).
async function lookAtPicture(page) {
  await page.$eval('#diagrama', (picture) => picture.scrollIntoView());
  await page.waitForSelector('#diagrama:not([data-atrasado])');
}

// Whether the picture shown (`where`: the main one, looked at, or another,
// as it stands) is the SVG document `svgText`, node for node.
async function showsPicture(page, svgText, where = '#diagrama > svg') {
  if (where === '#diagrama > svg') await lookAtPicture(page);
  return page.evaluate((text, selector) => {
    const expected = new DOMParser().parseFromString(text, 'image/svg+xml').documentElement;
    const shown = document.querySelector(selector);
    return shown !== null && shown.isEqualNode(expected);
  }, svgText, where);
}

function textOf(page, selector) {
  return page.$eval(selector, (element) => element.value ?? element.textContent);
}

// The text of the notice `selector` when it shows within the window as the
// page opens, before any scrolling; '' otherwise.
function noticeInView(page, selector) {
  return page.$eval(selector, (notice) => {
    const box = notice.getBoundingClientRect();
    const inView = box.height > 0 && box.top >= 0 && box.bottom <= innerHeight && scrollY === 0;
    return inView ? notice.textContent : '';
  });
}

// Replaces the data-file text as a paste does: one input event.
function pasteDataFile(page, text) {
  return page.$eval('#datos', (area, value) => {
    area.value = value;
    area.dispatchEvent(new Event('input', {bubbles: true}));
  }, text);
}

// Types into a field after selecting what it holds, key by key.
async function typeInto(page, selector, text) {
  await page.focus(selector);
  await page.$eval(selector, (field) => field.select());
  if (text === '') await page.keyboard.press('Backspace');
  else await page.keyboard.type(text);
}

module.exports = {downloadBytes, downloadedFile, lookAtPicture, noticeInView, showsPicture, textOf, pasteDataFile, typeInto};
