// Fuzzes the page's share-link decoder (web/page/share-link.js) under node:
// mutations of valid links (of their base64 text, of their deflate bytes
// and of their JSON before it is compressed) for the given number of
// seconds, from a seed that the run prints and that TENSOR3D_FUZZ_SEED sets.
// Fails on any exception, on a result that is neither a refusal nor a
// problem of the shapes the page keeps, on a problem larger than the limit,
// on inflating much past the limit, and on a refusal for size of a stream
// that does not pass the limit.
// Usage: node tests/fuzz/fuzz_share_link.mjs SECONDS
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';
import {decodeLink, linkLimit} from '../../web/page/share-link.js';
import {isFileName, linkedShapes} from '../../web/page/state-shapes.js';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const seconds = Number(process.argv[2] ?? 60);
const seed = Number(process.env.TENSOR3D_FUZZ_SEED ?? Date.now() % 2 ** 31);

// xorshift32: the same seed gives the same inputs.
let randomState = seed || 1;
function random(below) {
  randomState ^= randomState << 13;
  randomState ^= randomState >>> 17;
  randomState ^= randomState << 5;
  return (randomState >>> 0) % below;
}
const pick = (list) => list[random(list.length)];

const packed = (json) => zlib.deflateRawSync(Buffer.from(json));
const fields = {
  strengths: {yield: '250', tension: '', compression: '', cohesion: '', friction: '', units: 'MPa'},
  axes: {'forma': 'angulos', 'giro-convencion': 'zyx', 'giro-a': '30', 'giro-en-circulos': true, 'giro-l11': '1'},
};
const problems = fs.readdirSync(path.join(repository, 'examples')).filter((name) => name.endsWith('.txt'))
  .map((name) => ({format: 'tensor3d-1', name, text: fs.readFileSync(path.join(repository, 'examples', name), 'latin1'), fields}));
const jsonSeeds = [
  ...problems.map((problem) => JSON.stringify(problem)),
  JSON.stringify({...problems[0], fields: {}}),
  '{"format":"tensor3d-1","name":"a.txt","text":"x","fields":{"__proto__":{"yield":"1"},"strengths":{"__proto__":{"x":1},"constructor":"y","prototype":"z"}}}',
];
const packedSeeds = jsonSeeds.map(packed);
// Streams that pass the limit: zeros, and a problem whose text is spaces.
const giantSeeds = [
  zlib.deflateRawSync(Buffer.alloc(2 * linkLimit), {level: 9}),
  packed(JSON.stringify({...problems[0], text: ' '.repeat(linkLimit)})),
];

// Values a JSON mutation puts in place of another: other types, prototype
// keys, long texts.
const replacements = ['null', '[]', '{}', '0', '-1e309', 'true', '""', '"__proto__"', '"constructor"',
  '{"__proto__":{"polluted":1}}', `"${'a'.repeat(300)}"`, '"\\ud800"', '[1,[2,[3]]]'];
const keyNames = ['__proto__', 'constructor', 'prototype', 'format', 'name', 'text', 'fields', 'strengths',
  'axes', 'yield', 'units', 'forma', 'giro-a', 'otro'];

function mutateText(text) {
  const at = random(text.length + 1);
  switch (random(6)) {
    case 0: return text.slice(0, at);
    case 1: return text.slice(0, at) + text.slice(at + 1 + random(8));
    case 2: return text.slice(0, at) + String.fromCharCode(random(128)) + text.slice(at);
    case 3: return text.slice(0, at) + pick(replacements) + text.slice(at + random(12));
    case 4: return text.slice(0, at) + `"${pick(keyNames)}":${pick(replacements)},` + text.slice(at);
    default: return text.slice(0, at) + text.slice(random(text.length), random(text.length)) + text.slice(at);
  }
}

function mutateBytes(bytes) {
  const copy = Buffer.from(bytes);
  const at = random(Math.max(copy.length, 1));
  switch (random(5)) {
    case 0: return copy.subarray(0, at);
    case 1:
      if (copy.length) copy[at] ^= 1 << random(8);
      return copy;
    case 2:
      if (copy.length) copy[at] = random(256);
      return copy;
    case 3: return Buffer.concat([copy.subarray(0, at), Buffer.from([random(256)]), copy.subarray(at)]);
    default: return Buffer.concat([copy, pick(giantSeeds).subarray(0, random(64))]);
  }
}

// One input, a link's text after `#problema=`: one in a hundred giant,
// since each inflates 16 MiB (a hundred small ones take as long).
function nextInput() {
  const kind = random(100);
  if (kind < 33) {
    let json = pick(jsonSeeds);
    for (let n = 1 + random(4); n > 0; n--) json = mutateText(json);
    return packed(json).toString('base64url');
  }
  if (kind < 66) return mutateBytes(pick(packedSeeds)).toString('base64url');
  if (kind < 99) return mutateText(pick(packedSeeds).toString('base64url'));
  return mutateBytes(pick(giantSeeds)).toString('base64url');
}

// Whether zlib's own inflater gives more than the limit before the stream
// ends or fails: the one reason a refusal for size may be given.
function passesLimit(encoded) {
  return new Promise((resolve) => {
    const inflater = zlib.createInflateRaw();
    let size = 0;
    inflater.on('data', (bytes) => {
      size += bytes.length;
      if (size > linkLimit) {
        inflater.destroy();
        resolve(true);
      }
    });
    inflater.on('error', () => resolve(size > linkLimit));
    inflater.on('end', () => resolve(size > linkLimit));
    inflater.end(Buffer.from(encoded, 'base64url'));
  });
}

function fitsShapes(problem) {
  const {name, text, fields: decoded} = problem;
  if (!isFileName(name) || typeof text !== 'string') return false;
  if (Buffer.byteLength(name) + Buffer.byteLength(text) > linkLimit) return false;
  return Object.getPrototypeOf(decoded) === Object.prototype && Object.entries(decoded).every(([key, value]) =>
    Object.hasOwn(linkedShapes, key) && Object.getPrototypeOf(value) === Object.prototype &&
    Object.entries(value).every(([name, entry]) => Object.hasOwn(linkedShapes[key], name) && linkedShapes[key][name](entry)));
}

// The bytes the decoder takes from its inflaters: inflating must stop
// within a few of its pieces (at most about 1 MiB each) past the limit, not
// run to the end of a giant stream.
let inflatedRead = 0;
const readSlack = 4 * 2 ** 20;
globalThis.DecompressionStream = class extends DecompressionStream {
  constructor(format) {
    super(format);
    const counted = super.readable.pipeThrough(new TransformStream({
      transform(chunk, controller) {
        inflatedRead += chunk.length;
        controller.enqueue(chunk);
      },
    }));
    Object.defineProperty(this, 'readable', {value: counted});
  }
};

// What is wrong with the decoder's answer for `encoded` (null when
// nothing), and whether it was a refusal.
async function checked(encoded) {
  let result;
  inflatedRead = 0;
  try {
    result = await decodeLink(encoded);
  } catch (error) {
    return {wrong: `threw ${error?.stack ?? error}`};
  }
  if (inflatedRead > linkLimit + readSlack) return {wrong: `inflated ${inflatedRead} bytes`};
  const refused = result?.refused !== undefined;
  if (Object.prototype.polluted !== undefined) return {wrong: 'changed an object\'s prototype'};
  if (result?.refused === 'damaged') return {wrong: null, refused};
  if (result?.refused === 'too-large') {
    return {wrong: await passesLimit(encoded) ? null : 'refused for size a stream within the limit', refused};
  }
  const valid = result?.problem && typeof result.whole === 'boolean' && fitsShapes(result.problem);
  return {wrong: valid ? null : `answered ${JSON.stringify(result)?.slice(0, 300)}`, refused};
}

console.log(`fuzz_share_link for ${seconds}s, TENSOR3D_FUZZ_SEED=${seed}, limit ${linkLimit} bytes`);
const findings = process.env.TENSOR3D_FUZZ_FINDINGS ?? path.join(repository, 'build/fuzz/findings/share_link');
const end = Date.now() + seconds * 1000;
const counts = {inputs: 0, problems: 0, refusals: 0};
for (const encoded of [...packedSeeds, ...giantSeeds].map((bytes) => bytes.toString('base64url'))) {
  const {wrong} = await checked(encoded);
  if (wrong) throw new Error(`the decoder ${wrong} on a seed`);
}
while (Date.now() < end) {
  const encoded = nextInput();
  const {wrong, refused} = await checked(encoded);
  counts.inputs++;
  if (wrong) {
    fs.mkdirSync(findings, {recursive: true});
    const file = path.join(findings, `link-${seed}-${counts.inputs}.txt`);
    fs.writeFileSync(file, encoded);
    console.error(`fuzz_share_link: the decoder ${wrong}\nthe link's text after #problema= is in ${file}`);
    process.exit(1);
  }
  counts[refused ? 'refusals' : 'problems']++;
}
console.log(`fuzz_share_link: ${counts.inputs} inputs, ${counts.problems} problems decoded, ${counts.refusals} refused, no fault`);
