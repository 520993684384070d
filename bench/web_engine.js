// The engine module under node: its size, the time it takes to start, and
// the time of one analysis (report and picture) of each example and of the
// benchmark's largest problem, as medians of many calls.
//
// Usage: node bench/web_engine.js <tensor3d-engine.js> <data file>...
'use strict';
const fs = require('fs');
const path = require('path');

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
  const [enginePath, ...dataFiles] = process.argv.slice(2);
  const file = path.resolve(enginePath);
  console.log(`module ${fs.statSync(file).size} bytes`);
  const start = process.hrtime.bigint();
  const engine = await require(file)();
  console.log(`module start ${(Number(process.hrtime.bigint() - start) / 1e6).toFixed(1)} ms`);
  for (const dataFile of dataFiles) {
    const bytes = new Uint8Array(fs.readFileSync(dataFile));
    const times = [];
    let result;
    for (let run = 0; run < 500; ++run) {
      const before = process.hrtime.bigint();
      result = engine.analyse(bytes, {fileName: dataFile});
      times.push(Number(process.hrtime.bigint() - before) / 1e6);
    }
    console.log(`${dataFile}: ${median(times).toFixed(3)} ms per analysis (median of 500), ` +
      `report ${result.report.length} bytes, status ${result.status}`);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
