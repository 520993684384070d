// The page's "Lote" part on a table of a million rows (about 100 MB) in
// headless Chromium: the longest task of the page's main thread from opening
// the table to its summary shown (goal: under 50 ms, so the page stays
// responsive), the tasks the browser itself reports as long, and the run's
// time. The longest task is the largest gap between ticks of a MessageChannel
// loop on the main thread, which runs between any two tasks. The same gap on
// the idle page over the same time is given beside it: on a loaded machine
// the main thread waits for a core too, and only the difference is the
// part's. Run by
// bench/run-page-batch-benchmark.sh, which builds the page first.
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

(async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tensor3d-lote-banco-'));
  const browser = await launchBrowser();
  try {
    const table = path.join(folder, 'tabla.csv');
    const bytes = writeTable(table);
    const session = await openPage(browser);
    const {page} = session;
    await page.type('#lote-fluencia', '250');
    await page.type('#lote-traccion', '150');
    await page.type('#lote-compresion', '450');
    // Watches the main thread from now until `stop()`.
    const watch = () => page.evaluate(() => {
      const longTasks = [];
      const observer = new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) longTasks.push(entry.duration);
      });
      observer.observe({type: 'longtask'});
      window.benchmark = {longTasks, observer, longestGap: 0, running: true, start: performance.now()};
      const channel = new MessageChannel();
      let last = performance.now();
      channel.port1.onmessage = () => {
        const now = performance.now();
        window.benchmark.longestGap = Math.max(window.benchmark.longestGap, now - last);
        last = now;
        if (window.benchmark.running) channel.port2.postMessage(null);
      };
      channel.port2.postMessage(null);
    });
    const stop = () => page.evaluate(() => {
      const {observer, longTasks, longestGap, start} = window.benchmark;
      window.benchmark.running = false;
      observer.disconnect();
      return {longTasks, longestGap, seconds: (performance.now() - start) / 1000};
    });
    await watch();
    await (await page.$('#lote-abrir')).uploadFile(table);
    await page.waitForSelector('#lote-resumen:not([hidden])', {timeout: 0});
    // The frame that shows the summary is part of the run.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 100))));
    const measured = await stop();
    await watch();
    await new Promise((resolve) => setTimeout(resolve, measured.seconds * 1000));
    const idle = await stop();
    const counted = await page.$eval('#lote-cuentas', (element) => element.textContent);
    const longest = measured.longestGap;
    console.log(`table: ${rows} rows, ${(bytes / 1e6).toFixed(1)} MB; page says: ${counted}`);
    console.log(`run, from opening to the summary shown: ${measured.seconds.toFixed(1)} s ` +
      `(${(rows / measured.seconds / 1e6).toFixed(2)} million rows/s)`);
    console.log(`longest main-thread task: ${longest.toFixed(1)} ms (goal: under 50 ms) ` +
      `${longest < 50 ? 'met' : 'NOT MET'}`);
    console.log(`long tasks the browser reported: ${measured.longTasks.length}` +
      (measured.longTasks.length ? ` (longest ${Math.max(...measured.longTasks).toFixed(1)} ms)` : ''));
    console.log(`the idle page over the same time: longest gap ${idle.longestGap.toFixed(1)} ms, ` +
      `${idle.longTasks.length} long tasks`);
    await session.context.close();
  } finally {
    await browser.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
