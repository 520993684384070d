// Pieces the companion's sections share: a heading per pass, a paragraph,
// a note, a table of named numbers.
import {shownValue} from './number-format.js';

export const passTitle = (index, stress) =>
  `${index === 0 ? 'Primera pasada' : 'Segunda pasada'}: tensor de ${stress ? 'esfuerzos' : 'deformaciones'}`;

export function passHeading(index, stress) {
  const heading = document.createElement('h3');
  heading.textContent = passTitle(index, stress);
  return heading;
}

export function paragraph(text, className = '') {
  const p = document.createElement('p');
  p.textContent = text;
  if (className) p.className = className;
  return p;
}

// A table of rows [label, value...]; a value that is a number is written by
// the page's formatter, and a cell's id given as {id, value}.
export function numberTable(caption, headings, rows) {
  const table = document.createElement('table');
  if (caption) table.createCaption().textContent = caption;
  if (headings) {
    const head = table.createTHead().insertRow();
    // A heading with no words is a plain cell: a header must name its column.
    for (const heading of headings) {
      const cell = document.createElement(heading ? 'th' : 'td');
      cell.textContent = heading;
      head.append(cell);
    }
  }
  for (const values of rows) {
    const line = table.insertRow();
    for (const value of values) {
      const cell = line.insertCell();
      const shown = value && typeof value === 'object' ? value.value : value;
      if (value && typeof value === 'object') cell.id = value.id;
      cell.textContent = typeof shown === 'number' ? shownValue(shown) : shown ?? '—';
    }
  }
  return table;
}
