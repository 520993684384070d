// The native programs of the release build, run on a data file's bytes: the
// reference every result of the page must equal byte for byte.
const {spawnSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {repository} = require('./browser.js');

const tools = path.join(repository, 'build/release/tools');

function runNative(dataBytes) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tensor3d-page-'));
  try {
    fs.writeFileSync(path.join(folder, 'datos.txt'), dataBytes);
    const run = spawnSync(path.join(tools, 'tensor3d'), {
      cwd: folder, input: 'datos.txt\nresultados.txt\n',
    });
    const reportPath = path.join(folder, 'resultados.txt');
    const picture = spawnSync(path.join(tools, 'tensor3d-mohr'), ['-o', 'diagrama.svg', 'datos.txt'], {cwd: folder});
    const picturePath = path.join(folder, 'diagrama.svg');
    return {
      report: fs.existsSync(reportPath) ? fs.readFileSync(reportPath) : null,
      status: run.status,
      stderr: run.stderr.toString('latin1').replaceAll(`${folder}/`, ''),
      picture: picture.status === 0 ? fs.readFileSync(picturePath, 'utf8') : '',
    };
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

module.exports = {runNative, tools};
