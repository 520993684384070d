// The picture on screen, brought to a new drawing by changing only the
// elements, attributes and texts that differ, so that the browser styles and
// paints again only those.
import {byId} from './dom.js';

const svgParser = new DOMParser();

function sameKind(shown, next) {
  return shown.nodeType === next.nodeType && shown.nodeName === next.nodeName;
}

function patchAttributes(shown, next) {
  for (const {name} of [...shown.attributes]) {
    if (!next.hasAttribute(name)) shown.removeAttribute(name);
  }
  for (const {name, value} of next.attributes) {
    if (shown.getAttribute(name) !== value) shown.setAttribute(name, value);
  }
}

function patch(shown, next) {
  if (shown.nodeType !== Node.ELEMENT_NODE) {
    if (shown.nodeValue !== next.nodeValue) shown.nodeValue = next.nodeValue;
    return;
  }
  patchAttributes(shown, next);
  const shownChildren = [...shown.childNodes];
  const nextChildren = [...next.childNodes];
  nextChildren.forEach((child, index) => {
    const old = shownChildren[index];
    if (!old) shown.append(document.importNode(child, true));
    else if (sameKind(old, child)) patch(old, child);
    else old.replaceWith(document.importNode(child, true));
  });
  shownChildren.slice(nextChildren.length).forEach((child) => child.remove());
}

export function showPictureText(svgText) {
  const holder = byId('diagrama');
  if (!svgText) {
    holder.replaceChildren();
    return;
  }
  const next = svgParser.parseFromString(svgText, 'image/svg+xml').documentElement;
  const shown = holder.firstElementChild;
  if (shown && sameKind(shown, next)) patch(shown, next);
  else holder.replaceChildren(document.importNode(next, true));
}
