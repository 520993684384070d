// The problem as a link: the data file and the page's own fields (the keys
// of `linkedShapes`), compressed with the browser's CompressionStream into
// the URL's fragment, which no browser sends to a server. Opening such a
// link loads its problem before the stored one. A link is read by
// decodeLink alone, which touches nothing but its argument, so that the page
// and the decoder's fuzz target run the same code.
import {byId} from './dom.js';
import {isFileName, isPlainObject, linkedShapes, shaped} from './state-shapes.js';
import {state} from './state.js';

const prefix = '#problema=';
const format = 'tensor3d-1';

// The most a link's problem may take once inflated, in bytes. The largest
// data file whose every byte the reader uses is about 200 KB (five titles of
// 256 characters and about 100 values of at most 2 048 characters); the
// page analyses texts of 10 MB (comments pasted after the data). 16 MiB
// holds either, and inflates in a fraction of a second; a few kilobytes of
// deflate stream would otherwise inflate to gigabytes.
export const linkLimit = 16 * 2 ** 20;
const limitText = `${linkLimit / 2 ** 20} MiB`;

// The compressed bytes handed to the inflater at a time: deflate gives at
// most about 1 032 bytes for one, so inflating stops within about 1 MiB of
// the limit.
const pieceSize = 1024;

// What the page says of a link it did not open, by the reason decodeLink
// gives.
export const refusalNotices = {
  'too-large': `El enlace con que se abrió la página está dañado o es demasiado grande (su problema pasaría de ${limitText}): no se usó, y se quitó de la dirección de la página.`,
  'damaged': 'El enlace con que se abrió la página está dañado o no es de tensor3d: no se usó, y se quitó de la dirección de la página.',
};

function base64url(bytes) {
  let binary = '';
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary).replaceAll('+', '-').replaceAll('/', '_').replace(/=+$/, '');
}

// A plain loop: Uint8Array.from with a mapping function takes a second for
// the megabyte of a long link.
function bytesOfBase64url(text) {
  const binary = atob(text.replaceAll('-', '+').replaceAll('_', '/'));
  const bytes = new Uint8Array(binary.length);
  for (let at = 0; at < binary.length; at++) bytes[at] = binary.charCodeAt(at);
  return bytes;
}

// The raw deflate stream `bytes` inflated, {bytes}; {refused} when it is not
// one, or as soon as what it gives passes `linkLimit`.
async function inflated(bytes) {
  const pieces = [];
  let size = 0;
  try {
    const inflater = new DecompressionStream('deflate-raw');
    const writer = inflater.writable.getWriter();
    const reader = inflater.readable.getReader();
    // Each piece is written once the inflater has handed on the last one's
    // bytes; a failure is the reader's too, and is told there.
    (async () => {
      for (let at = 0; at < bytes.length; at += pieceSize) await writer.write(bytes.subarray(at, at + pieceSize));
      await writer.close();
    })().catch(() => {});
    for (let read = await reader.read(); !read.done; read = await reader.read()) {
      size += read.value.length;
      if (size > linkLimit) {
        reader.cancel().catch(() => {});
        return {refused: 'too-large'};
      }
      pieces.push(read.value);
    }
  } catch {
    return {refused: 'damaged'};
  }
  return {bytes: new Uint8Array(await new Blob(pieces).arrayBuffer())};
}

// The problem of a link, from what follows `#problema=`: {problem: {name,
// text, fields}, whole}, `fields` holding only the keys and values of
// `linkedShapes` and `whole` false when the link held anything else; or
// {refused: 'too-large' | 'damaged'}. It never throws, and touches nothing
// but its argument.
export async function decodeLink(encoded) {
  let bytes;
  try {
    bytes = bytesOfBase64url(encoded);
  } catch {
    return {refused: 'damaged'};
  }
  const unpacked = await inflated(bytes);
  if (unpacked.refused) return unpacked;
  let linked;
  try {
    linked = JSON.parse(new TextDecoder('utf-8', {fatal: true}).decode(unpacked.bytes));
  } catch {
    return {refused: 'damaged'};
  }
  if (!isPlainObject(linked) || linked.format !== format || typeof linked.text !== 'string' ||
      !isFileName(linked.name) || !isPlainObject(linked.fields)) {
    return {refused: 'damaged'};
  }
  const fields = {};
  let whole = Object.keys(linked).length === 4 &&
    Object.keys(linked.fields).every((key) => Object.hasOwn(linkedShapes, key));
  for (const [key, shape] of Object.entries(linkedShapes)) {
    if (!Object.hasOwn(linked.fields, key)) continue;
    const taken = shaped(linked.fields[key], shape);
    if (taken) fields[key] = taken.kept;
    whole &&= taken?.whole ?? false;
  }
  return {problem: {name: linked.name, text: linked.text, fields}, whole};
}

// The link to the page's problem; null when its problem would pass
// `linkLimit`, which no page would open.
export async function linkToProblem() {
  const fields = Object.fromEntries(Object.keys(linkedShapes).map((key) => [key, state[key]]));
  const payload = new TextEncoder().encode(JSON.stringify({format, name: state.fileName, text: byId('datos').value, fields}));
  if (payload.length > linkLimit) return null;
  const packed = new Blob([payload]).stream().pipeThrough(new CompressionStream('deflate-raw'));
  return `${location.href.split('#')[0]}${prefix}${base64url(new Uint8Array(await new Response(packed).arrayBuffer()))}`;
}

// The problem of the link the page was opened with, as decodeLink gives it
// once done; null without a link. The link leaves the page's address at
// once: a reload then shows the problem as edited since, as for any other,
// and never reads a refused link again; nor does the browser carry a long
// address through the page's start.
export function takeLink() {
  if (!location.hash.startsWith(prefix)) return null;
  const encoded = location.hash.slice(prefix.length);
  history.replaceState(null, '', location.href.split('#')[0]);
  return decodeLink(encoded);
}

// The link's fields put back in the page's state.
export function restoreFields(fields) {
  for (const [key, kept] of Object.entries(fields)) state[key] = {...state[key], ...kept};
}

export function wireShareLink() {
  byId('copiar-enlace').addEventListener('click', async () => {
    const link = await linkToProblem();
    byId('enlace').value = link ?? '';
    byId('enlace').hidden = link === null;
    if (link === null) {
      byId('aviso-enlace').textContent = `El problema pasa de ${limitText}: es demasiado grande para un enlace. Descargue el archivo de datos para compartirlo.`;
      return;
    }
    try {
      await navigator.clipboard.writeText(link);
      byId('aviso-enlace').textContent = 'Enlace copiado. Quien lo abra verá este problema; los datos van en el propio enlace y no pasan por ningún servidor.';
    } catch {
      byId('enlace').select();
      byId('aviso-enlace').textContent = 'Copie el enlace de este campo (Ctrl+C). Los datos van en el propio enlace y no pasan por ningún servidor.';
    }
  });
}
