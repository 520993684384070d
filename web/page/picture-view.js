// The picture on screen, brought to a new drawing by changing only the
// elements, attributes and texts that differ, so that the browser styles and
// paints again only those.
//
// The picture's SVG gives each element its own line. A drawing with as many
// lines as the one shown, whose changed lines each hold one element of the
// same name, is shown by parsing only those lines and patching only their
// elements; any other drawing is parsed whole and patched node by node.
import {byId} from './dom.js';
import {state} from './state.js';

// One element with whatever it holds, closed on its own line: `<circle .../>`
// or `<text ...>τ<tspan>max</tspan> = ...</text>`.
const wholeElement = /^<([A-Za-z][\w-]*)\b[^>]*(?:\/>|>.*<\/\1>)$/s;
// A line that opens an element closed on a later line (tested after
// wholeElement).
const openingTag = /^<([A-Za-z][\w-]*)\b[^>]*>$/;

// A whole-element line that needs no parser: attributes in lower case (as
// the parser leaves them) without a namespace or a character reference, and
// inside only text and elements that hold only text, as a label with a
// subscript: `<name a="v"/>`, or the opening tag (its name, its attributes)
// and what it holds up to `</name>`.
const plainOpening = /^<([A-Za-z][\w-]*)((?:\s+[a-z][a-z\d-]*="[^"&<]*")*)\s*(\/?)>/;
const plainAttribute = /([a-z][a-z\d-]*)="([^"]*)"/g;
// What a plain element holds, piece by piece: a plain element holding only
// text, or text.
const plainPiece = /<([A-Za-z][\w-]*)(?:\s+[a-z][a-z\d-]*="[^"&<]*")*\s*(?:\/>|>[^<&]*<\/\1>)|[^<&]+/g;

// The page's HTML parser, which reads SVG as the browser does inline and
// several times faster than an XML parse into a new document.
function parsed(markup) {
  const range = document.createRange();
  range.selectNodeContents(byId('diagrama'));
  return range.createContextualFragment(markup);
}

function sameKind(shown, next) {
  return shown.nodeType === next.nodeType && shown.nodeName === next.nodeName;
}

// Once every attribute of `next` is set, `shown` holds others only if it
// holds more.
function patchAttributes(shown, next) {
  const attributes = next.attributes;
  for (let index = 0; index < attributes.length; index++) {
    const {name, value} = attributes[index];
    if (shown.getAttribute(name) !== value) shown.setAttribute(name, value);
  }
  if (shown.attributes.length === attributes.length) return;
  for (const {name} of [...shown.attributes]) {
    if (!next.hasAttribute(name)) shown.removeAttribute(name);
  }
}

function patch(shown, next) {
  if (shown.nodeType !== Node.ELEMENT_NODE) {
    if (shown.nodeValue !== next.nodeValue) shown.nodeValue = next.nodeValue;
    return;
  }
  patchAttributes(shown, next);
  // Each child of `next` is patched into the shown one at its place, or
  // moved there.
  let old = shown.firstChild;
  for (let child = next.firstChild; child;) {
    const following = child.nextSibling;
    if (!old) {
      shown.append(child);
    } else if (sameKind(old, child)) {
      patch(old, child);
    } else {
      old.replaceWith(child);
      old = child;
    }
    old = old?.nextSibling ?? null;
    child = following;
  }
  while (old) {
    const following = old.nextSibling;
    old.remove();
    old = following;
  }
}

// The element after `element` and all it holds, in document order, inside
// `svg`.
function elementAfter(element, svg) {
  for (let node = element; node !== svg; node = node.parentElement) {
    if (node.nextElementSibling) return node.nextElementSibling;
  }
  return null;
}

// The element each line of `lines` opens, by line number (undefined for a
// line that opens none), found by walking `svg` as the lines give it; null
// when the lines do not match what was shown.
function lineElements(svg, lines) {
  const elements = [];
  let next = svg;
  for (let number = 0; number < lines.length; number++) {
    const line = lines[number];
    const [, name] = wholeElement.exec(line) ?? openingTag.exec(line) ?? [];
    if (!name) continue;
    if (next?.localName !== name) return null;
    elements[number] = next;
    next = wholeElement.test(line) ? elementAfter(next, svg) : next.firstElementChild ?? elementAfter(next, svg);
  }
  return next === null ? elements : null;
}

function patchAttributesFrom(element, attributes) {
  let count = 0;
  for (const [, attribute, value] of attributes.matchAll(plainAttribute)) {
    if (element.getAttribute(attribute) !== value) element.setAttribute(attribute, value);
    count++;
  }
  if (element.attributes.length === count) return;
  const kept = new Set(Array.from(attributes.matchAll(plainAttribute), ([, attribute]) => attribute));
  for (const {name} of [...element.attributes]) {
    if (!kept.has(name)) element.removeAttribute(name);
  }
}

// Patches `element` to `markup`, a plain element (plainOpening, plainPiece)
// of the same name holding as many pieces of the same kinds, without parsing
// it: most lines a keystroke changes are a mark's coordinates or a label's
// place and number. False when the markup or what the element holds now is
// not that simple; then the element may be patched in part, and the parser
// brings it to the markup.
function patchPlain(element, markup) {
  const [opening, name, attributes, closed] = plainOpening.exec(markup) ?? [];
  if (name !== element.localName) return false;
  const closing = `</${name}>`;
  if (closed ? markup.length !== opening.length : !markup.endsWith(closing)) return false;
  const inside = closed ? '' : markup.slice(opening.length, -closing.length);
  const pieces = inside.match(plainPiece) ?? [];
  const nodes = element.childNodes;
  if (pieces.join('').length !== inside.length || pieces.length !== nodes.length) return false;
  patchAttributesFrom(element, attributes);
  return pieces.every((piece, index) => {
    const node = nodes[index];
    if (piece.startsWith('<')) return node.nodeType === Node.ELEMENT_NODE && patchPlain(node, piece);
    if (node.nodeType !== Node.TEXT_NODE) return false;
    if (node.nodeValue !== piece) node.nodeValue = piece;
    return true;
  });
}

// Patches the shown drawing to `lines` when only whole-element lines changed,
// each keeping its element's name. Returns whether it could.
function patchLines(shown, lines) {
  if (!shown.elements || lines.length !== shown.lines.length) return false;
  let changed = [];
  for (let number = 0; number < lines.length; number++) {
    if (lines[number] === shown.lines[number]) continue;
    const element = shown.elements[number];
    const [, name] = wholeElement.exec(lines[number]) ?? [];
    if (!element || name !== element.localName || !wholeElement.test(shown.lines[number])) return false;
    changed.push(number);
  }
  changed = changed.filter((number) => !patchPlain(shown.elements[number], lines[number]));
  if (changed.length === 0) return true;
  const holder = parsed(`<svg>${changed.map((number) => lines[number]).join('')}</svg>`).firstChild;
  const replacements = [...holder.children];
  if (holder.childNodes.length !== changed.length || replacements.length !== changed.length) return false;
  changed.forEach((number, index) => patch(shown.elements[number], replacements[index]));
  return true;
}

export function showPictureText(svgText) {
  const holder = byId('diagrama');
  const shown = state.shownPictureLines;
  if (!svgText) {
    holder.replaceChildren();
    state.shownPictureLines = null;
    return;
  }
  const lines = svgText.split('\n');
  if (shown && patchLines(shown, lines)) {
    shown.lines = lines;
    return;
  }
  const next = parsed(svgText).querySelector('svg');
  const old = holder.firstElementChild;
  if (old && sameKind(old, next)) patch(old, next);
  else holder.replaceChildren(next);
  const svg = holder.firstElementChild;
  state.shownPictureLines = {lines, elements: lineElements(svg, lines)};
}
