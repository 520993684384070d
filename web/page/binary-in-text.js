// Bytes as text that a page's <script type="text/plain"> element can hold,
// for the engine's compressed WebAssembly: 13 bits in two characters of 91
// (base64 takes 12 bits in two), a sixth smaller than base64. The alphabet
// is printable ASCII without "<", which could end the element, and without
// "\" and ";", which the page's build would read as its own syntax.
// build-page.cmake writes with bytesAsText; the page reads with textAsBytes.
export const alphabet = '!"#$%&\'()*+,-./0123456789:=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}~';

const chunkBits = 13;

// The bits of `bytes`, least significant first, 13 at a time, each chunk as
// its value modulo 91 then its quotient; the last chunk padded with zeros.
export function bytesAsText(bytes) {
  const base = alphabet.length;
  const characters = [];
  let bits = 0;
  let count = 0;
  const chunk = (value) => characters.push(alphabet[value % base], alphabet[Math.floor(value / base)]);
  for (const byte of bytes) {
    bits |= byte << count;
    count += 8;
    if (count >= chunkBits) {
      chunk(bits & ((1 << chunkBits) - 1));
      bits >>>= chunkBits;
      count -= chunkBits;
    }
  }
  if (count > 0) chunk(bits);
  return characters.join('');
}

// The first `length` bytes that `text` (from bytesAsText) holds; characters
// outside the alphabet, such as the line ends around it, are passed over.
export function textAsBytes(text, length) {
  const base = alphabet.length;
  const values = new Int8Array(128).fill(-1);
  for (let index = 0; index < base; index++) values[alphabet.charCodeAt(index)] = index;
  const bytes = new Uint8Array(length);
  let bits = 0;
  let count = 0;
  let low = -1;
  let written = 0;
  for (let index = 0; index < text.length && written < length; index++) {
    const value = values[text.charCodeAt(index)] ?? -1;
    if (value < 0) continue;
    if (low < 0) {
      low = value;
      continue;
    }
    bits |= (low + value * base) << count;
    count += chunkBits;
    low = -1;
    for (; count >= 8 && written < length; count -= 8) {
      bytes[written++] = bits & 0xff;
      bits >>>= 8;
    }
  }
  return bytes;
}
