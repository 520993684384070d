// MathML Core elements for the worked solution, which every current browser
// renders without a library. Numbers are written by the page's formatter;
// a negative one in parentheses where it follows an operator.
import {shownValue} from './number-format.js';

const namespace = 'http://www.w3.org/1998/Math/MathML';

function element(name, children) {
  const node = document.createElementNS(namespace, name);
  for (const child of children) node.append(child);
  return node;
}

export const mi = (name) => element('mi', [name]);
export const mo = (symbol) => element('mo', [symbol]);
export const mtext = (text) => element('mtext', [text]);
export const row = (...children) => element('mrow', children);
export const sub = (base, index) => element('msub', [base, index]);
export const sup = (base, power) => element('msup', [base, power]);
export const frac = (top, bottom) => element('mfrac', [top, bottom]);
export const sqrt = (...children) => element('msqrt', children);

// A number, with its sign.
export function mn(value) {
  const text = shownValue(value);
  const number = element('mn', [text.replace(/^-/, '')]);
  return text.startsWith('-') ? row(mo('−'), number) : number;
}

// A number written after an operator: in parentheses when negative.
export function mt(value) {
  const number = mn(value);
  return shownValue(value).startsWith('-') ? row(mo('('), number, mo(')')) : number;
}

// A fence that stretches to the height of what it encloses.
function fence(symbol) {
  const node = mo(symbol);
  node.setAttribute('stretchy', 'true');
  node.setAttribute('fence', 'true');
  return node;
}

// A symbol with a subscript: sub-name such as σ₁ or t₁₂.
export const named = (base, index) => sub(mi(base), element('mn', [String(index)]));

// Terms joined by operators: terms(a, '+', b, '−', c).
export function terms(...parts) {
  return row(...parts.map((part) => (typeof part === 'string' ? mo(part) : part)));
}

// A vector as a column in parentheses, and a matrix in brackets.
export function matrix(rows, open = '[', close = ']') {
  const table = element('mtable', rows.map((values) => element('mtr',
    values.map((value) => element('mtd', [typeof value === 'number' ? mn(value) : value])))));
  return row(fence(open), table, fence(close));
}

export const vector = (values) => matrix(values.map((value) => [value]), '(', ')');

// A displayed equation.
export function math(...children) {
  const node = element('math', [row(...children)]);
  node.setAttribute('display', 'block');
  return node;
}
