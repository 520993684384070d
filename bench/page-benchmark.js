// The page's speed in headless Chromium: the main thread's work per keystroke
// in the data-file text for the largest problem (kind 3, 20 directions, two
// passes), once with the report in view and once with the picture in view;
// the median time from loading tensor3d.html from file:// to its first
// result; and its size. Run by bench/run-page-benchmark.sh, which builds the
// page first.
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
    const views = [];
    for (const typed of [true, false]) {
      for (const [name, id] of [['report', 'informe'], ['picture', 'diagrama']]) {
        await edits(session.page, id, 30, typed);
        const times = await edits(session.page, id, editCount, typed);
        views.push({
          typed,
          name,
          total: median(times.map(({handlers, frame}) => handlers + frame)),
          handlers: median(times.map(({handlers}) => handlers)),
          frame: median(times.map(({frame}) => frame)),
        });
      }
    }
    await session.context.close();
    const loadTimes = await loadToFirstResult(browser);
    const size = fs.statSync(pagePath).size;
    const line = (what, value, goal, unit) =>
      console.log(`${what}: ${value.toFixed(unit === 'KB' ? 0 : 2)} ${unit} (goal: at most ${goal} ${unit}; ${value <= goal ? 'met' : 'NOT met'})`);
    console.log(`${pagePath}`);
    for (const {typed, name, total, handlers, frame} of views) {
      const what = `largest problem, ${name} in view, median of ${editCount}`;
      if (typed) line(`main-thread work per keystroke, ${what}`, total, 8, 'ms');
      else console.log(`main-thread work per paste of the whole text (no goal), ${what}: ${total.toFixed(2)} ms`);
      console.log(`  of which edit and handlers ${handlers.toFixed(2)} ms (median), frame ${frame.toFixed(2)} ms (median)`);
    }
    line(`page load from file:// to first result, median of ${loads}`, median(loadTimes), 300, 'ms');
    line('size of tensor3d.html', size / 1000, 250, 'KB');
  } finally {
    await browser.close();
  }
})();
