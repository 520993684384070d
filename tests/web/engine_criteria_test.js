// The engine's failure criteria against tensor3d-mohr's, natively: for every
// bundled example and a few sets of strengths, the engine's picture is the
// native program's with the same strength options, byte for byte, and its
// factors, reasons and governing criterion are those the native picture
// lists; a strength the native program refuses is refused by the engine with
// the same words (the console's in plain ASCII).
//
// Usage: node engine_criteria_test.js <tensor3d-engine.js> <native tensor3d-mohr> <examples folder>
'use strict';
const assert = require('assert/strict');
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {pictureFactors} = require('./picture_factors.js');

const [enginePath, nativeMohr, examplesFolder] = process.argv.slice(2).map((file) => path.resolve(file));
const options = {yield: '--fluencia', tension: '--traccion', compression: '--compresion', cohesion: '--cohesion', friction: '--friccion'};

const strengthSets = [
  {yield: '250'},
  {tension: '150'},
  {yield: '250', tension: '150', compression: '450', cohesion: '60', friction: '28'},
  {tension: '1e-3', compression: '2e9', cohesion: '0.5', friction: '0'},
];

// The native picture of `name` (in `folder`) drawn with `strengths`; its
// status and error stream.
function nativePicture(folder, name, strengths) {
  const args = Object.entries(strengths).flatMap(([key, text]) => [options[key], text]);
  const run = spawnSync(nativeMohr, [...args, '-o', 'diagrama.svg', name], {cwd: folder});
  const file = path.join(folder, 'diagrama.svg');
  const svg = run.status === 0 ? fs.readFileSync(file, 'utf8') : '';
  fs.rmSync(file, {force: true});
  return {status: run.status, svg, stderr: run.stderr.toString('utf8')};
}

const ascii = (text) => text.normalize('NFD').replace(/[\u0300-\u036f]/g, '');

async function main() {
  const engine = await require(enginePath)();
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tensor3d-criterios-'));
  let checked = 0;
  try {
    for (const name of fs.readdirSync(examplesFolder).filter((file) => file.endsWith('.txt')).sort()) {
      const bytes = fs.readFileSync(path.join(examplesFolder, name));
      fs.writeFileSync(path.join(folder, name), bytes);
      const plain = engine.analyse(bytes, {fileName: name});
      assert.deepEqual(plain.criteria, {refusals: [], pass: 0, factors: [], groups: [], governing: null, substitution: null}, `${name}: no strength, no criteria`);
      for (const strengths of strengthSets) {
        const what = `${name} ${JSON.stringify(strengths)}`;
        const result = engine.analyse(bytes, {fileName: name, strengths});
        const native = nativePicture(folder, name, strengths);
        assert.equal(native.status, 0, what);
        assert.equal(result.picture, native.svg, `${what}: the picture is tensor3d-mohr's`);
        const listed = pictureFactors(native.svg);
        const shown = result.criteria.factors.filter((factor) => factor.given);
        assert.deepEqual(shown.map(({name: criterion, text, reason}) => ({name: criterion, text, reason})), listed.factors, what);
        const governing = result.criteria.groups.filter((group) => group.governing !== null)
          .map((group) => result.criteria.factors.find((factor) => factor.criterion === group.governing));
        assert.deepEqual(governing.map((factor) => factor.name), listed.governing, `${what}: the governing criteria`);
        assert.ok(governing.every((factor) => result.criteria.groups.find((group) => group.governing === factor.criterion).group === factor.group),
          `${what}: each governs in its own group`);
        const valued = result.criteria.factors.filter((factor) => factor.value !== null);
        const smallest = valued.reduce((least, factor) => (factor.value < least.value ? factor : least), valued[0]);
        assert.equal(result.criteria.governing, smallest?.criterion ?? null, `${what}: the smallest factor of all`);
        for (const factor of shown) {
          if (factor.value !== null) {
            assert.ok(Math.abs(Number(factor.text) - factor.value) <= 5e-6 * factor.value, `${what}: ${factor.text} is ${factor.value}`);
          }
        }
        assert.deepEqual(result.criteria.refusals, [], what);
        checked++;
      }
      for (const [key, text] of [['yield', '-5'], ['compression', '0'], ['friction', '90'], ['cohesion', 'inf']]) {
        const result = engine.analyse(bytes, {fileName: name, strengths: {[key]: text}});
        const native = nativePicture(folder, name, {[key]: text});
        assert.equal(native.status, 2, `${name}: ${options[key]} ${text} is a usage error`);
        assert.equal(result.criteria.refusals.length, 1);
        const [refusal] = result.criteria.refusals;
        assert.equal(refusal.strength, key);
        assert.ok(native.stderr.includes(`${options[key]} ${text}: ${ascii(refusal.text)}\n`),
          `${name}: the engine refuses ${options[key]} ${text} as tensor3d-mohr does: ${refusal.text}`);
        assert.equal(result.picture, plain.picture, 'a refused strength is drawn as none');
      }
      for (const [given, key] of [['friction', '--friccion'], ['cohesion', '--cohesion']]) {
        const alone = engine.analyse(bytes, {fileName: name, strengths: {[given]: '28'}});
        const native = nativePicture(folder, name, {[given]: '28'});
        assert.equal(native.status, 2, `${name}: ${key} alone is a usage error`);
        assert.deepEqual(alone.criteria.refusals.map((refusal) => refusal.strength), [given]);
        assert.match(alone.criteria.refusals[0].text, /van juntas: Mohr–Coulomb necesita las dos$/);
        const said = ascii(alone.criteria.refusals[0].text.replace(/^.* van juntas/, ' van juntas')).replaceAll('\u2013', '-');
        assert.ok(native.stderr.includes(`${said}\n`),
          `${name}: the engine says what tensor3d-mohr says of ${key} alone`);
      }
      const unread = engine.analyse(bytes, {fileName: name, strengths: {yield: '250 MPa', tension: 'abc', compression: ''}});
      assert.deepEqual(unread.criteria.refusals.map((refusal) => refusal.strength), ['yield', 'tension']);
      assert.match(unread.criteria.refusals[0].text, /^la resistencia de fluencia debe ser un/);
    }
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
  console.log(`engine criteria: ${checked} problems and strengths as tensor3d-mohr draws and lists them`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
