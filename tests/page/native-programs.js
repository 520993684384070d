// The native programs of the release build, run on a data file's bytes: the
// reference every result of the page must equal byte for byte.
const {spawnSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const assert = require('node:assert');
const {repository} = require('./browser.js');
const {downloadBytes, downloadedFile, showsPicture} = require('./page-reading.js');

const tools = path.join(repository, 'build/release/tools');

// The programs run on the data file named `name` in a folder of their own;
// `diagnostic` is tensor3d's last console line with that name as typed,
// `pictureWarnings` the lines tensor3d-mohr writes on its error stream.
// `pictureOptions` go before tensor3d-mohr's other arguments (strengths).
function runNative(dataBytes, name = 'datos.txt', pictureOptions = []) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tensor3d-page-'));
  try {
    fs.writeFileSync(path.join(folder, name), dataBytes);
    const run = spawnSync(path.join(tools, 'tensor3d'), {
      cwd: folder, input: `${name}\nresultados.txt\n`,
    });
    const reportPath = path.join(folder, 'resultados.txt');
    const picture = spawnSync(path.join(tools, 'tensor3d-mohr'), [...pictureOptions, '-o', 'diagrama.svg', name], {cwd: folder});
    const picturePath = path.join(folder, 'diagrama.svg');
    return {
      report: fs.existsSync(reportPath) ? fs.readFileSync(reportPath) : null,
      status: run.status,
      diagnostic: run.stderr.toString('latin1').replaceAll(`${folder}/`, '').trim().split('\n').at(-1),
      picture: picture.status === 0 ? fs.readFileSync(picturePath, 'utf8') : '',
      pictureWarnings: picture.stderr.toString('utf8').split('\n').filter((line) => line !== ''),
    };
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// The page shows, and offers for download, what the native programs give for
// `dataBytes`, the data file's bytes, the picture drawn with
// `pictureOptions`; no script error on the way.
async function assertSameAsPrograms(session, dataBytes, pictureOptions = []) {
  const native = runNative(dataBytes, 'datos.txt', pictureOptions);
  assert.ok(native.report, 'the native program wrote a report');
  assert.ok(native.report.equals(await downloadBytes(session.page, 'descargar-informe')),
    'the report to download is the native report, byte for byte');
  assert.ok(await session.page.$eval('#informe', (report, bytes) =>
    report.textContent === new TextDecoder('windows-1252').decode(new Uint8Array(bytes)), [...native.report]),
  'the report shown is the native report');
  if (native.picture === '') {
    assert.strictEqual(await session.page.$('#diagrama > *'), null, 'no picture, as tensor3d-mohr draws none');
    assert.strictEqual(await session.page.$('#descargar-svg[href]'), null, 'no picture to download');
  } else {
    assert.ok(await showsPicture(session.page, native.picture), 'the picture shown is tensor3d-mohr\'s');
    assert.strictEqual(String(await downloadedFile(session, 'descargar-svg')), native.picture,
      'the picture downloaded is tensor3d-mohr\'s, byte for byte');
  }
  assert.deepStrictEqual(session.errors, []);
}

module.exports = {runNative, assertSameAsPrograms};
