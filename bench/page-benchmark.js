// The page's speed in headless Chromium: the median time from an input event
// on the data-file text to the updated report and picture (laid out), for
// the largest problem (kind 3, 20 directions, two passes); the median time
// from loading tensor3d.html from file:// to its first result; and its size.
// Run by bench/run-page-benchmark.sh, which builds the page first.
const fs = require('node:fs');
const {launchBrowser, openPage, pagePath} = require('../tests/page/browser.js');

const edits = Number(process.env.EDITS ?? 300);
const loads = Number(process.env.LOADS ?? 30);

function largestProblem(sxx) {
  const directions = Array.from({length: 20}, (_, index) =>
    `${index % 2 ? 'P' : 'G'}  ${1 + index}  ${(index * 7) % 5 - 2}  ${(index * 3) % 4 + 1}`);
  return ['Problema mayor: tipo 3 y 20 direcciones', '', '', '', '',
    '3    tipo', 'unidades', 'MPa', 'tensor',
    `${sxx}  40.5  -12.25`, '40.5  -60  18', '-12.25  18  35.75',
    '20    direcciones', ...directions, 'E nu', '200000  0.3', ''].join('\n');
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function inputToResult(page) {
  const texts = [largestProblem('120.5'), largestProblem('121.5')];
  return page.evaluate((problems, count) => {
    const area = document.getElementById('datos');
    const times = [];
    for (let edit = 0; edit < count; edit++) {
      // The text changes as typing changes it; the clock starts at the event.
      area.value = problems[edit % 2];
      area.getBoundingClientRect();
      const start = performance.now();
      area.dispatchEvent(new Event('input', {bubbles: true}));
      // Style and layout of the new report and picture are part of the wait.
      document.getElementById('diagrama').getBoundingClientRect();
      document.getElementById('informe').getBoundingClientRect();
      times.push(performance.now() - start);
    }
    return {times, reportBytes: document.getElementById('informe').textContent.length};
  }, texts, edits);
}

async function loadToFirstResult(browser) {
  const times = [];
  for (let load = 0; load < loads; load++) {
    const session = await openPage(browser);
    times.push(await session.page.evaluate(() =>
      performance.getEntriesByName('tensor3d-primer-resultado')[0].startTime));
    await session.context.close();
  }
  return times;
}

(async () => {
  const browser = await launchBrowser();
  try {
    const session = await openPage(browser);
    await inputToResult(session.page);
    const {times, reportBytes} = await inputToResult(session.page);
    await session.context.close();
    const loadTimes = await loadToFirstResult(browser);
    const size = fs.statSync(pagePath).size;
    const line = (what, value, goal, unit) =>
      console.log(`${what}: ${value.toFixed(unit === 'KB' ? 0 : 2)} ${unit} (goal: at most ${goal} ${unit}; ${value <= goal ? 'met' : 'NOT met'})`);
    console.log(`${pagePath}`);
    line(`input event to updated report (${reportBytes} characters) and picture, median of ${edits}`, median(times), 16, 'ms');
    line(`page load from file:// to first result, median of ${loads}`, median(loadTimes), 300, 'ms');
    line('size of tensor3d.html', size / 1000, 300, 'KB');
  } finally {
    await browser.close();
  }
})();
