// The worked solution used as a student uses it: a problem typed with a
// direction of its own, the steps for that plane read beside the report's
// values, the whole solution copied as LaTeX and compiled by pdflatex, a
// step copied as plain text, the safety factor with the strength typed put
// in, and a matrix whose brackets reach over its three
// rows in a browser without a math font.
const {test} = require('node:test');
const assert = require('node:assert');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {violations} = require('./accessibility.js');
const {openPage, useBrowser} = require('./browser.js');
const {textOf, typeInto} = require('./page-reading.js');

const shared = useBrowser();

async function openSolution(page) {
  await page.$eval('#pasos > summary', (summary) => summary.scrollIntoView({block: 'center'}));
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  await page.click('#pasos > summary');
  await page.waitForSelector('#pasos-plano-1');
}

// A problem typed in the form: the tensor's upper triangle and one direction.
async function typeProblem(page) {
  const upper = {t11: '120', t12: '-35', t13: '10', t22: '45', t23: '20', t33: '-60'};
  for (const [cell, value] of Object.entries(upper)) await typeInto(page, `#${cell}`, value);
  while (await page.$('#lista-direcciones button.quitar')) await page.click('#lista-direcciones button.quitar');
  await page.click('#agregar-direccion');
  const item = '#lista-direcciones > li:last-child';
  await page.select(`${item} select`, 'G');
  for (const [axis, value] of ['2', '-1', '3'].entries()) {
    await typeInto(page, `${item} .componente-campo:nth-of-type(${axis + 1}) input`, value);
  }
  await page.waitForFunction(() => document.getElementById('calculando').hidden &&
    /Caso +1/.test(document.getElementById('informe').textContent));
}

// The report's normal and shear stresses of its first case, as it prints them.
function reportedPlane(report) {
  const block = report.slice(report.indexOf('Caso     1'));
  return {normal: Number(/SIGMA n=\s*(\S+)/.exec(block)[1]), shear: Number(/TAO n=\s*(\S+)/.exec(block)[1])};
}

// The text the copy button gives: the clipboard's, the browser having been
// allowed to write to it.
async function copied(page, button) {
  await page.evaluate(() => { document.getElementById('texto-pasos').value = ''; });
  await page.click(button);
  await page.waitForFunction(() => document.getElementById('aviso-copia').textContent !== '' &&
    document.getElementById('texto-pasos').value !== '');
  const field = await textOf(page, '#texto-pasos');
  const clipboard = await page.evaluate(() => navigator.clipboard.readText());
  assert.strictEqual(clipboard, field, 'the clipboard holds the text');
  return clipboard;
}

function compiles(latex) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tensor3d-latex-'));
  const document = `\\documentclass{article}\n\\usepackage{amsmath}\n\\begin{document}\n${latex}\\end{document}\n`;
  fs.writeFileSync(path.join(folder, 'solucion.tex'), document);
  try {
    execFileSync('pdflatex', ['-interaction=nonstopmode', '-halt-on-error', 'solucion.tex'], {cwd: folder,
      stdio: 'pipe'});
    return fs.statSync(path.join(folder, 'solucion.pdf')).size > 0;
  } catch (error) {
    const log = path.join(folder, 'solucion.log');
    throw new Error(fs.existsSync(log) ? fs.readFileSync(log, 'latin1').split('\n').filter((line) =>
      line.startsWith('!') || line.startsWith('l.')).join('\n') : String(error));
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

test('the steps of a typed plane show the report\'s values, and the solution copies as LaTeX that compiles', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await session.context.overridePermissions('file://', ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await typeProblem(page);
  await openSolution(page);
  const report = reportedPlane(await textOf(page, '#informe'));
  const steps = await textOf(page, '#pasos-plano-1');
  // n = (2, -1, 3) / sqrt(14), and the textbook's names of the components.
  assert.match(steps, /3\.74166/);
  for (const name of ['σx', 'τxy', 'τzx']) assert.ok(steps.includes(name), name);
  assert.doesNotMatch(await textOf(page, '#pasos'), /t11|t12/);
  const cells = await page.$$eval('#pasos-plano-1 tr', (rows) => rows.map((row) =>
    [...row.cells].map((cell) => cell.textContent)));
  const shown = Object.fromEntries(cells.slice(1).map(([name, value]) => [name, Number(value)]));
  assert.strictEqual(shown['σn'], Number(report.normal.toPrecision(6)));
  assert.strictEqual(shown['τn'], Number(report.shear.toPrecision(6)));
  for (const value of [shown['σn'], shown['τn']]) assert.ok(steps.includes(`= ${value}`) || steps.includes(String(value)));
  assert.match(await textOf(page, '#pasos'), /tracción son positivos/);

  const latex = await copied(page, '#copiar-latex');
  assert.match(latex, /\\begin\{bmatrix\}/);
  assert.match(latex, /\\tau_\{n\}/);
  assert.ok(compiles(latex), 'pdflatex made the document');

  await page.click('#pasos-plano-1 button[data-forma="texto"]');
  await page.waitForFunction(() => document.getElementById('texto-pasos').value.startsWith('Plano 1'));
  const plain = await page.evaluate(() => navigator.clipboard.readText());
  assert.ok(plain.startsWith('Plano 1\n'));
  assert.match(plain, new RegExp(`τn = √\\(\\|t\\|² − σn²\\) = .* = ${shown['τn']}`));

  // The yield strength typed: von Mises' factor with it put in, the factor the criteria show.
  await typeInto(page, '#fluencia', '250');
  await page.waitForSelector('#pasos-factores');
  const factor = Number(await textOf(page, '#factor-von-mises'));
  await page.click('#pasos-factores button[data-forma="texto"]');
  await page.waitForFunction(() => document.getElementById('texto-pasos').value.startsWith('Factores'));
  const written = /n = Sy\/σvM = 250\/(\S+) = (\S+)/.exec(await page.evaluate(() => navigator.clipboard.readText()));
  assert.ok(written, 'von Mises\' formula with the strength put in');
  assert.strictEqual(Number(written[2]), factor);
  assert.ok(Math.abs(250 / Number(written[1]) - factor) <= 1e-5 * factor);
  assert.deepStrictEqual(await violations(page), [], 'the open solution and its buttons suit assistive technology');
  assert.deepStrictEqual(session.errors, []);
  await session.context.close();
});

test('a matrix\'s brackets reach over its three rows', async () => {
  const session = await openPage(shared.browser);
  const {page} = session;
  await openSolution(page);
  const boxes = await page.$eval('#pasos mtable.corchetes', (table) => {
    const style = getComputedStyle(table);
    const box = table.getBoundingClientRect();
    const rows = [...table.querySelectorAll('mtr')].map((row) => row.getBoundingClientRect());
    return {top: box.top, bottom: box.bottom, left: parseFloat(style.borderLeftWidth),
      right: parseFloat(style.borderRightWidth), rows: rows.map(({top, bottom}) => ({top, bottom}))};
  });
  assert.strictEqual(boxes.rows.length, 3);
  assert.ok(boxes.left > 0 && boxes.right > 0, 'both brackets drawn');
  assert.ok(boxes.top <= boxes.rows[0].top && boxes.bottom >= boxes.rows[2].bottom, JSON.stringify(boxes));
  assert.ok(boxes.rows[2].bottom - boxes.rows[0].top > 30, 'three rows tall');
  await session.context.close();
});
