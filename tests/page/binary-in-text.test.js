// The engine's WebAssembly travels in the page as text (binary-in-text.js):
// every length's last chunk, every byte value and the alphabet's edges come
// back byte for byte, and the text never holds what would end its element.
const {test} = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const {repository} = require('./browser.js');

const codec = import(path.join(repository, 'web/page/binary-in-text.js'));

// Bytes of a fixed pseudo-random sequence, so that a failure repeats.
function bytesOf(length, seed) {
  const bytes = new Uint8Array(length);
  let state = seed;
  for (let index = 0; index < length; index++) {
    state = (state * 1103515245 + 12345) >>> 0;
    bytes[index] = state >>> 24;
  }
  return bytes;
}

test('bytes of every length up to four chunks, and of extreme values, come back whole', async () => {
  const {bytesAsText, textAsBytes} = await codec;
  const cases = [];
  for (let length = 0; length <= 30; length++) cases.push(bytesOf(length, length + 1));
  cases.push(new Uint8Array(27).fill(0xff), new Uint8Array(27), Uint8Array.from({length: 256}, (_, value) => value));
  for (const bytes of cases) {
    const text = bytesAsText(bytes);
    assert.strictEqual(text.length, 2 * Math.ceil(bytes.length * 8 / 13), `${bytes.length} bytes`);
    assert.deepStrictEqual(textAsBytes(text, bytes.length), bytes);
    assert.deepStrictEqual(textAsBytes(`\n${text.slice(0, 7)}\r\n${text.slice(7)}\n`, bytes.length), bytes,
      'line ends around and within the text are passed over');
  }
});

test('the alphabet is 91 printable characters without "<", "\\" or ";"', async () => {
  const {alphabet, bytesAsText} = await codec;
  assert.strictEqual(new Set(alphabet).size, 91);
  assert.match(alphabet, /^[!-~]+$/);
  assert.doesNotMatch(alphabet, /[<\\;]/);
  const text = bytesAsText(bytesOf(100_000, 7));
  assert.strictEqual(new Set(text).size, 91, 'a long text uses each character');
  assert.ok(text.length < 100_000 * 4 / 3 * 0.93, `${text.length} characters, against base64's ${100_000 * 4 / 3}`);
});
