// The download links point at Blob URLs of the exact bytes. Making one costs
// more than all the rest of an update, so a link gets its URL when it is
// followed, not at every keystroke; only the links whose target is part of
// what the page promises (the report's, the stored problem's) get theirs
// without being followed, once the page is idle: a burst of typing makes
// one URL, not one per key.
import {byId} from './dom.js';
import {whenIdle} from './idle.js';
import {state} from './state.js';

function releaseDownload(linkId) {
  const offered = state.downloads.get(linkId);
  if (offered?.url) URL.revokeObjectURL(offered.url);
  state.downloads.delete(linkId);
}

function giveUrl(link, offered) {
  offered.url = URL.createObjectURL(new Blob([offered.bytes()], {type: offered.type}));
  link.href = offered.url;
}

// Offers the bytes that `bytes()` gives from the link `linkId`, with their
// URL made when the link is followed, or `when` 'idle' or 'now'.
export function offerDownload(linkId, bytes, type, {when = 'followed'} = {}) {
  releaseDownload(linkId);
  const offered = {bytes, type, url: null};
  state.downloads.set(linkId, offered);
  const link = byId(linkId);
  link.removeAttribute('aria-disabled');
  link.href = '#';
  if (when === 'now') giveUrl(link, offered);
  if (when === 'idle') {
    whenIdle(() => {
      if (state.downloads.get(linkId) === offered && !offered.url) giveUrl(link, offered);
    });
  }
}

export function withdrawDownload(linkId) {
  releaseDownload(linkId);
  const link = byId(linkId);
  link.removeAttribute('href');
  link.setAttribute('aria-disabled', 'true');
}

// A link's click handler: the browser follows the link after it, to the URL
// given here.
export function followDownload(event) {
  const offered = state.downloads.get(event.currentTarget.id);
  if (!offered) event.preventDefault();
  else if (!offered.url) giveUrl(event.currentTarget, offered);
}

// The picture as PNG, drawn on a canvas at twice its size.
export async function pictureAsPng(svgText) {
  const url = URL.createObjectURL(new Blob([svgText], {type: 'image/svg+xml'}));
  try {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth * 2;
    canvas.height = image.naturalHeight * 2;
    const context = canvas.getContext('2d');
    context.scale(2, 2);
    context.drawImage(image, 0, 0);
    return await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  } finally {
    URL.revokeObjectURL(url);
  }
}

// What the page offers for the data file `dataFile`, named after it:
// `viga.txt` gives `viga-resultados.txt`; `datos.txt`, `resultados.txt`, as
// the programs' dialogue names it.
export function namedAfter(dataFile, offered) {
  const base = dataFile.replace(/\.[^.]*$/, '');
  return base === 'datos' || base === '' ? offered : `${base}-${offered}`;
}
