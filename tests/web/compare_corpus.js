// Runs the engine module on every data file of a corpus and compares what it
// gives with what the native programs wrote (run_native_corpus.sh): the
// report, the console bytes and the status of tensor3d, the picture, the
// console text and the status of tensor3d-mohr. Prints the count of problems
// that differ and the first differences; exits 1 when any differs.
//
// Usage: node compare_corpus.js <tensor3d-engine.js> <corpus directory>
'use strict';
const fs = require('fs');
const path = require('path');

// The engine writes no file, so its console lacks the line that names the
// picture written.
function withoutWrittenLine(console) {
  const lines = console.toString('latin1').split(/(?<=\n)/);
  return Buffer.from(lines.filter((l) => !l.startsWith('diagrama escrito: ')).join(''), 'latin1');
}

async function main() {
  const [enginePath, corpus] = process.argv.slice(2);
  const directory = fs.realpathSync(corpus);
  const createTensor3dEngine = require(path.resolve(enginePath));
  const started = process.hrtime.bigint();
  const engine = await createTensor3dEngine();
  const startMs = Number(process.hrtime.bigint() - started) / 1e6;
  const names = fs.readdirSync(directory).filter((n) => /^p\d+\.txt$/.test(n)).sort();
  const read = (file, fallback) => (fs.existsSync(file) ? fs.readFileSync(file) : fallback);
  let differing = 0;
  let analysing = 0n;
  const shown = [];
  for (const name of names) {
    const data = path.join(directory, name);
    const base = data.slice(0, -'.txt'.length);
    const before = process.hrtime.bigint();
    const r = engine.analyse(new Uint8Array(fs.readFileSync(data)), {fileName: data});
    analysing += process.hrtime.bigint() - before;
    const checks = [
      ['report', Buffer.from(r.report), read(base + '.report', Buffer.alloc(0))],
      ['console', Buffer.from(r.console), read(base + '.console')],
      ['status', String(r.status), read(base + '.status').toString().trim()],
      ['picture', Buffer.from(r.picture, 'utf8'), read(base + '.svg', Buffer.alloc(0))],
      ['picture console', Buffer.from(r.pictureConsole, 'utf8'),
        withoutWrittenLine(read(base + '.picture-console'))],
      ['picture status', String(r.pictureStatus),
        read(base + '.picture-status').toString().trim()],
    ];
    const failed = checks.filter(([, got, want]) =>
      typeof got === 'string' ? got !== want : !got.equals(want));
    if (failed.length > 0) {
      differing += 1;
      if (shown.length < 10) shown.push(name + ': ' + failed.map(([what]) => what).join(', '));
    }
  }
  for (const line of shown) console.log('differs: ' + line);
  const perProblem = Number(analysing) / 1e6 / Math.max(names.length, 1);
  console.log(`${names.length} problems, ${differing} differ; module start ${startMs.toFixed(1)} ms, ` +
    `${perProblem.toFixed(3)} ms per problem (report and picture)`);
  process.exit(differing === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(2);
});
