// The problem as a link: the data file and the page's own fields (the keys
// of the page's state listed in `linkedKeys`), compressed with the browser's
// CompressionStream into the URL's fragment, which no browser sends to a
// server. Opening such a link loads its problem before the stored one; a
// damaged or foreign link is said and changes nothing.
import {byId} from './dom.js';
import {linkedKeys, state} from './state.js';

const prefix = '#problema=';
const format = 'tensor3d-1';

async function transformed(bytes, stream) {
  const piped = new Blob([bytes]).stream().pipeThrough(stream);
  return new Uint8Array(await new Response(piped).arrayBuffer());
}

function base64url(bytes) {
  let binary = '';
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary).replaceAll('+', '-').replaceAll('/', '_').replace(/=+$/, '');
}

function bytesOfBase64url(text) {
  const binary = atob(text.replaceAll('-', '+').replaceAll('_', '/'));
  return Uint8Array.from(binary, (character) => character.charCodeAt(0));
}

function pageFields() {
  return Object.fromEntries(linkedKeys.map((key) => [key, state[key]]));
}

export async function linkToProblem() {
  const payload = JSON.stringify({format, name: state.fileName, text: byId('datos').value, fields: pageFields()});
  const packed = await transformed(new TextEncoder().encode(payload), new CompressionStream('deflate-raw'));
  return `${location.href.split('#')[0]}${prefix}${base64url(packed)}`;
}

// The problem of the page's link: null without one, {problem} or {damaged}.
export async function linkedProblem() {
  if (!location.hash.startsWith(prefix)) return null;
  try {
    const bytes = bytesOfBase64url(location.hash.slice(prefix.length));
    const text = new TextDecoder('utf-8', {fatal: true}).decode(
      await transformed(bytes, new DecompressionStream('deflate-raw')));
    const problem = JSON.parse(text);
    const valid = problem?.format === format && typeof problem.text === 'string' &&
      typeof problem.name === 'string' && typeof problem.fields === 'object' && problem.fields !== null;
    return valid ? {problem} : {damaged: true};
  } catch {
    return {damaged: true};
  }
}

// The link's own fields put back in the page's state: each of a listed key
// and of the type the page keeps there; an object's entries one by one.
export function restoreFields(fields) {
  const typeOf = (value) => (value === null ? 'null' : Array.isArray(value) ? 'array' : typeof value);
  for (const key of linkedKeys) {
    const kept = state[key];
    const linked = fields[key];
    if (typeOf(linked) !== typeOf(kept)) continue;
    if (typeOf(kept) !== 'object') {
      state[key] = linked;
      continue;
    }
    state[key] = {...kept};
    for (const [name, value] of Object.entries(linked)) {
      if (!(name in kept) || typeOf(value) === typeOf(kept[name])) state[key][name] = value;
    }
  }
}

// The fragment of a link once its problem is on the page: a reload then
// shows the problem as edited since, as for any other.
export function forgetLink() {
  history.replaceState(null, '', location.href.split('#')[0]);
}

export function wireShareLink() {
  byId('copiar-enlace').addEventListener('click', async () => {
    const link = await linkToProblem();
    byId('enlace').value = link;
    byId('enlace').hidden = false;
    try {
      await navigator.clipboard.writeText(link);
      byId('aviso-enlace').textContent = 'Enlace copiado. Quien lo abra verá este problema; los datos van en el propio enlace y no pasan por ningún servidor.';
    } catch {
      byId('enlace').select();
      byId('aviso-enlace').textContent = 'Copie el enlace de este campo (Ctrl+C). Los datos van en el propio enlace y no pasan por ningún servidor.';
    }
  });
}
