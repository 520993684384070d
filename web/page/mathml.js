// The companion's formulas, made once as plain nodes that this module draws
// as MathML Core (which every current browser renders without a library) and
// formula-text.js writes as LaTeX and as plain text. Numbers are written by
// the page's formatter when the node is made, so that every form shows the
// same digits; a negative one in parentheses where it follows an operator.
import {shownValue} from './number-format.js';

const namespace = 'http://www.w3.org/1998/Math/MathML';

const leaf = (kind) => (text) => ({kind, text});
const branch = (kind) => (...children) => ({kind, children});

export const mi = leaf('mi');
export const mo = leaf('mo');
export const mtext = leaf('mtext');
export const row = branch('mrow');
export const sub = branch('msub');
export const sup = branch('msup');
export const frac = branch('mfrac');
export const sqrt = branch('msqrt');

// A number, with its sign.
export function mn(value) {
  const text = shownValue(value);
  const number = {kind: 'mn', text: text.replace(/^-/, '')};
  return text.startsWith('-') ? {kind: 'mrow', signed: true, children: [mo('−'), number]} : number;
}

// A number written after an operator: in parentheses when negative.
export function mt(value) {
  const number = mn(value);
  return number.signed ? row(mo('('), number, mo(')')) : number;
}

// A symbol with a subscript: sub-name such as σ₁ or I₂; a subscript of
// letters, such as the axes of τxy, in italics.
export function named(base, index) {
  const name = typeof index === 'number' ? {kind: 'mn', text: String(index)} :
    {kind: 'mrow', tight: true, children: [...index].map(mi)};
  return sub(mi(base), name);
}

// Terms joined by operators: terms(a, '+', b, '−', c).
export function terms(...parts) {
  return row(...parts.map((part) => (typeof part === 'string' ? mo(part) : part)));
}

// A matrix in brackets, and a vector as a column in parentheses. The
// brackets are drawn by the style sheet around the table, so that they
// stretch to its rows whatever fonts the system has.
export function matrix(rows, brackets = 'corchetes') {
  return {kind: 'matrix', brackets, rows: rows.map((values) => values.map((value) =>
    (typeof value === 'number' ? mn(value) : value)))};
}

export const vector = (values) => matrix(values.map((value) => [value]), 'parentesis');

function element(name, children) {
  const node = document.createElementNS(namespace, name);
  for (const child of children) node.append(child);
  return node;
}

function drawn(node) {
  if (node.kind === 'matrix') {
    const table = element('mtable', node.rows.map((values) => element('mtr',
      values.map((value) => element('mtd', [drawn(value)])))));
    table.setAttribute('class', node.brackets);
    return table;
  }
  if ('text' in node) return element(node.kind, [node.text]);
  return element(node.kind, node.children.map(drawn));
}

// A displayed formula, drawn.
export function mathElement(formula) {
  const node = element('math', [drawn(formula)]);
  node.setAttribute('display', 'block');
  return node;
}

export const math = (...children) => mathElement(row(...children));
