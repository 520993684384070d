// The worked solution as a document written once: headings, steps, and in
// each step its words, formulas and tables. It is drawn on the page (MathML)
// and written as LaTeX and as plain text to paste, whole or step by step,
// from the same blocks, so that every wording has one home.
import {numberTable, paragraph} from './companion-parts.js';
import {latexOf, latexWords, plainLine} from './formula-text.js';
import {mathElement, row} from './mathml.js';
import {shownValue} from './number-format.js';

export const say = (text) => ({kind: 'p', text});
export const note = (text) => ({kind: 'p', text, note: true});
export const show = (...children) => ({kind: 'math', formula: row(...children)});
export const tabulate = (caption, headings, rows) => ({kind: 'table', caption, headings, rows});

// A step: its title, its blocks and, where tests and links reach it, its id.
export const step = (title, blocks, id = null) => ({title, blocks, id});

const cellText = (value) => (typeof value === 'number' ? shownValue(value) : value ?? '—');

export function drawnBlocks(blocks) {
  return blocks.map((block) => {
    if (block.kind === 'p') return paragraph(block.text, block.note ? 'nota' : '');
    if (block.kind === 'math') return mathElement(block.formula);
    return numberTable(block.caption, block.headings, block.rows);
  });
}

function latexCell(value) {
  const text = cellText(value);
  return typeof value === 'number' ? `$${latexOf({kind: 'mn', text})}$` : latexWords(text);
}

function latexBlock(block) {
  if (block.kind === 'p') return latexWords(block.text);
  if (block.kind === 'math') return `\\[ ${latexOf(block.formula)} \\]`;
  const lines = [];
  if (block.caption) lines.push(`${latexWords(block.caption)}\\\\[2pt]`);
  const columns = (block.headings ?? block.rows[0]).length;
  lines.push(`\\begin{tabular}{l${'r'.repeat(columns - 1)}}`);
  if (block.headings) lines.push(`${block.headings.map(latexCell).join(' & ')} \\\\ \\hline`);
  for (const values of block.rows) lines.push(`${values.map(latexCell).join(' & ')} \\\\`);
  lines.push('\\end{tabular}');
  return lines.join('\n');
}

function plainBlock(block) {
  if (block.kind === 'p') return block.text;
  if (block.kind === 'math') return plainLine(block.formula);
  const lines = block.caption ? [block.caption] : [];
  if (block.headings) lines.push(block.headings.join('\t'));
  for (const values of block.rows) lines.push(values.map(cellText).join('\t'));
  return lines.join('\n');
}

// One step, or the whole solution (its parts: headings and steps), as text.
export function stepLatex(s) {
  return [`\\subsection*{${latexWords(s.title)}}`, ...s.blocks.map(latexBlock)].join('\n\n');
}

export function stepPlain(s) {
  return [s.title, ...s.blocks.map(plainBlock)].join('\n');
}

export function solutionLatex(parts) {
  const written = parts.map((part) => (part.heading ? `\\section*{${latexWords(part.heading)}}` : stepLatex(part)));
  return ['% Necesita \\usepackage{amsmath} en el preámbulo.', ...written].join('\n\n') + '\n';
}

export function solutionPlain(parts) {
  return parts.map((part) => (part.heading ? part.heading.toUpperCase() : stepPlain(part))).join('\n\n') + '\n';
}
