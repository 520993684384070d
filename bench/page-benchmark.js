// The page's speed in headless Chromium: the main thread's work per keystroke
// in the data-file text for the largest problem (kind 3, 20 directions, two
// passes), once with the report in view and once with the picture in view,
// each against the browser's own work for the same keystroke in a plain text
// area of the same size, text and font on a page with no script, measured
// in turns in the same run (goal: at most 3 times); the median time from
// loading tensor3d.html from file:// to its first result; and its size. Run
// by bench/run-page-benchmark.sh, which builds the page first.
//
// A keystroke's work is the edit and the input event's handlers it runs,
// plus the rendering of the frame that shows their result: from a
// requestAnimationFrame callback to a MessageChannel message posted in it,
// which runs once that frame is painted. The idle wait between the handlers
// and that frame is left out. A keystroke is typed as the browser types one,
// by its editing command over a selected digit of the tensor (120.5 and
// 121.5 in turn); a paste of the whole text, which lays out the whole text
// area again, is measured beside it for comparison.
const fs = require('node:fs');
const {launchBrowser, openPage, pagePath} = require('../tests/page/browser.js');

const editCount = Number(process.env.EDITS ?? 300);
const loads = Number(process.env.LOADS ?? 30);
const viewport = {width: 1280, height: 900};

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

// The work of `count` edits, `typed` (keystrokes) or pasted, with the
// element `inView` scrolled to the top of the window.
function edits(page, inView, count, typed) {
  const texts = [largestProblem('120.5'), largestProblem('121.5')];
  return page.evaluate(async (problems, viewId, total, typing) => {
    const area = document.getElementById('datos');
    area.focus({preventScroll: true});
    document.getElementById(viewId).scrollIntoView({block: 'start'});
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => {
      const start = performance.now();
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve(performance.now() - start);
      channel.port2.postMessage(null);
    }));
    if (area.value !== problems[0]) {
      area.value = problems[0];
      area.dispatchEvent(new Event('input', {bubbles: true}));
    }
    const digit = problems[0].indexOf('120.5') + 2;
    await frame();
    const times = [];
    for (let edit = 0; edit < total; edit++) {
      if (typing) area.setSelectionRange(digit, digit + 1);
      else area.value = problems[(edit + 1) % 2];
      const start = performance.now();
      if (typing) document.execCommand('insertText', false, edit % 2 ? '0' : '1');
      else area.dispatchEvent(new Event('input', {bubbles: true}));
      const handlers = performance.now() - start;
      times.push({handlers, frame: await frame()});
    }
    return times;
  }, texts, inView, count, typed);
}

async function loadToFirstResult(browser) {
  const times = [];
  for (let load = 0; load < loads; load++) {
    const session = await openPage(browser, {viewport});
    times.push(await session.page.evaluate(() =>
      performance.getEntriesByName('tensor3d-primer-resultado')[0].startTime));
    await session.context.close();
  }
  return times;
}

// A page with no script holding only a text area as large as the page's
// data-file text, in its font, with the same text.
async function plainTextArea(browser, page) {
  const look = await page.$eval('#datos', (area) => {
    const style = getComputedStyle(area);
    const kept = ['width', 'height', 'font-family', 'font-size', 'line-height', 'padding', 'border', 'box-sizing'];
    return kept.map((name) => `${name}: ${style.getPropertyValue(name)}`).join('; ');
  });
  const context = await browser.createBrowserContext();
  const plain = await context.newPage();
  await plain.setViewport(viewport);
  await plain.setContent(`<!DOCTYPE html><html lang="es"><title>texto</title><textarea id="datos" style="${look}"></textarea></html>`);
  return {context, page: plain};
}

const rounds = 10;

(async () => {
  const browser = await launchBrowser();
  try {
    const session = await openPage(browser, {viewport});
    const plain = await plainTextArea(browser, session.page);
    const views = [];
    for (const typed of [true, false]) {
      const places = [['report', session.page, 'informe'], ['picture', session.page, 'diagrama'], ['plain', plain.page, 'datos']];
      const times = Object.fromEntries(places.map(([name]) => [name, []]));
      for (const [, page, id] of places) await edits(page, id, 30, typed);
      // In turns, so that the machine's load weighs on each alike.
      for (let round = 0; round < rounds; round++) {
        for (const [name, page, id] of places) times[name].push(...await edits(page, id, Math.ceil(editCount / rounds), typed));
      }
      const plainTotal = median(times.plain.map(({handlers, frame}) => handlers + frame));
      for (const [name] of places) {
        views.push({
          typed,
          name,
          plainTotal,
          total: median(times[name].map(({handlers, frame}) => handlers + frame)),
          handlers: median(times[name].map(({handlers}) => handlers)),
          frame: median(times[name].map(({frame}) => frame)),
        });
      }
    }
    await session.context.close();
    await plain.context.close();
    const loadTimes = await loadToFirstResult(browser);
    const size = fs.statSync(pagePath).size;
    const line = (what, value, goal, unit) =>
      console.log(`${what}: ${value.toFixed(unit === 'KB' ? 0 : 2)} ${unit} (goal: at most ${goal} ${unit}; ${value <= goal ? 'met' : 'NOT met'})`);
    console.log(`${pagePath}`);
    for (const {typed, name, plainTotal, total, handlers, frame} of views) {
      const count = Math.ceil(editCount / rounds) * rounds;
      if (name === 'plain') {
        console.log(`the browser alone, per ${typed ? 'keystroke' : 'paste'} in a plain text area of the same size, median of ${count}: ${total.toFixed(2)} ms`);
      } else {
        const what = `largest problem, ${name} in view, median of ${count}`;
        if (typed) line(`main-thread work per keystroke, ${what}`, total, 8, 'ms');
        else console.log(`main-thread work per paste of the whole text (no goal), ${what}: ${total.toFixed(2)} ms`);
        if (typed) line('  against the plain text area\'s', total / plainTotal, 3, 'times');
      }
      console.log(`  of which edit and handlers ${handlers.toFixed(2)} ms (median), frame ${frame.toFixed(2)} ms (median)`);
    }
    line(`page load from file:// to first result, median of ${loads}`, median(loadTimes), 300, 'ms');
    line('size of tensor3d.html', size / 1000, 250, 'KB');
  } finally {
    await browser.close();
  }
})();
