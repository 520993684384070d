// The page runs the WebAssembly that the tests run: the engine linked for the
// page (glue plus WebAssembly) holds byte for byte the WebAssembly embedded in
// the single-file engine that node loads in the corpus and result tests.
// Usage: node same_engine_binary.js <tensor3d-engine.js> <tensor3d-page-engine.wasm>
const fs = require('node:fs');

const [singleFile, pageBinary] = process.argv.slice(2);
const embedded = fs.readFileSync(singleFile, 'latin1').match(/data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/);
if (!embedded) {
  console.error(`${singleFile} embeds no WebAssembly`);
  process.exit(1);
}
if (!Buffer.from(embedded[1], 'base64').equals(fs.readFileSync(pageBinary))) {
  console.error(`${pageBinary} differs from the WebAssembly in ${singleFile}`);
  process.exit(1);
}
