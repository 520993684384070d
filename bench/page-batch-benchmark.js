// The page's "Lote" part on a table of a million rows (about 90 MB) in
// headless Chromium: the longest task of the page's main thread from opening
// the table to its summary shown (goal: under 50 ms, so the page stays
// responsive), and the run's time. The tasks are read from the browser's
// trace of the run: each task's wall time, and its thread time, the time the
// main thread itself worked in it. On a loaded machine the main thread also
// waits for a core, which only the wall time counts. Run by
// bench/run-page-batch-benchmark.sh, which builds the page first, and by
// bench/run-batch-benchmark.sh --page, which gives its own table (TABLE, with
// ROWS rows) and yield strength (STRENGTH) and reads the rate it prints.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {launchBrowser, openPage} = require('../tests/page/browser.js');

const rows = Number(process.env.ROWS ?? 1_000_000);

// Rows of varied tensors (values of up to 17 digits, as a program writes
// them), ids and line lengths, repeated.
function writeTable(file) {
  const pattern = [];
  for (let i = 0; i < 1000; i++) {
    const value = (k) => ((i * 37 + k * 101) % 2001 - 1000) / 3;
    pattern.push(`p${i},${value(1)},${value(2)},${value(3)},${value(4)},${value(5)},${value(6)}\n`);
  }
  const block = pattern.join('');
  const handle = fs.openSync(file, 'w');
  fs.writeSync(handle, 'id,sxx,syy,szz,sxy,syz,sxz\n');
  for (let written = 0; written < rows; written += pattern.length) fs.writeSync(handle, block);
  fs.closeSync(handle);
  return fs.statSync(file).size;
}

// The longest top-level task of the renderers' main threads in the trace
// (milliseconds): by wall time and by thread time.
function longestTasks(trace) {
  const {traceEvents} = JSON.parse(trace);
  const mainThreads = new Set(traceEvents
    .filter((event) => event.ph === 'M' && event.name === 'thread_name' && event.args.name === 'CrRendererMain')
    .map((event) => `${event.pid}:${event.tid}`));
  const tasks = traceEvents.filter((event) => event.ph === 'X' && event.cat === 'toplevel' &&
    mainThreads.has(`${event.pid}:${event.tid}`));
  const longest = (field) => Math.max(0, ...tasks.map((event) => event[field] ?? 0)) / 1000;
  return {count: tasks.length, wall: longest('dur'), thread: longest('tdur'),
    overFifty: tasks.filter((event) => (event.tdur ?? 0) > 50_000).length};
}

(async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tensor3d-lote-banco-'));
  const browser = await launchBrowser();
  try {
    const table = process.env.TABLE ?? path.join(folder, 'tabla.csv');
    const bytes = process.env.TABLE ? fs.statSync(table).size : writeTable(table);
    const session = await openPage(browser);
    const {page} = session;
    await page.type('#lote-fluencia', process.env.STRENGTH ?? '250');
    if (!process.env.STRENGTH) {
      await page.type('#lote-traccion', '150');
      await page.type('#lote-compresion', '450');
    }
    const tracePath = path.join(folder, 'traza.json');
    await page.tracing.start({path: tracePath, categories: ['toplevel']});
    const start = Date.now();
    await (await page.$('#lote-abrir')).uploadFile(table);
    await page.waitForSelector('#lote-resumen:not([hidden])', {timeout: 0});
    // The frame that shows the summary is part of the run.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 100))));
    const seconds = (Date.now() - start) / 1000;
    await page.tracing.stop();
    const tasks = longestTasks(fs.readFileSync(tracePath, 'utf8'));
    const counted = await page.$eval('#lote-cuentas', (element) => element.textContent);
    console.log(`table: ${rows} rows, ${(bytes / 1e6).toFixed(1)} MB; page says: ${counted}`);
    console.log(`run, from opening to the summary shown: ${seconds.toFixed(1)} s ` +
      `(${(rows / seconds / 1000).toFixed(0)} thousand rows/s)`);
    console.log(`rows per second: ${(rows / seconds).toFixed(0)}`);
    console.log(`main-thread tasks: ${tasks.count}; the longest: ${tasks.thread.toFixed(1)} ms of thread time ` +
      `(goal: under 50 ms) ${tasks.thread < 50 ? 'met' : 'NOT MET'}, ${tasks.wall.toFixed(1)} ms of wall time; ` +
      `${tasks.overFifty} over 50 ms of thread time`);
    await session.context.close();
  } finally {
    await browser.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
