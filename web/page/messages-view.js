// The messages of one analysis, as a person reads them: a read failure told
// in Spanish first, with the record it names and the program's own
// diagnostic behind "detalles"; then tensor3d-mohr's warnings in Spanish
// with their accents, those of one kind together; and values no material
// holds, as the engine judged them.
import {byId} from './dom.js';
import {shownValue} from './number-format.js';
import {state} from './state.js';
import {decodeWindows1252} from './windows1252.js';

function consoleLines(text) {
  return text.split(/\r?\n/).map((line) => line.trimEnd()).filter((line) => line.trim() !== '');
}

// A warning about a direction the person has just added and not yet typed
// (`untyped`, by number) says nothing they do not know.
function shownWarnings(warnings, untyped) {
  return warnings.filter(({code, case: number}) => !(code === 'zero-length-direction' && untyped.has(number)));
}

// Warnings of one code and pass, as one message: the first in full, the
// others behind it.
function grouped(warnings) {
  const groups = new Map();
  for (const warning of warnings) {
    const key = `${warning.code} ${warning.pass}`;
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(warning.text);
  }
  return [...groups.values()].map(([text, ...more]) => ({kind: 'aviso', text, more}));
}

// A pass whose largest principal value no material holds (`excess`, by the
// engine's limits): said plainly; its results stay on show.
function excessMessage({number, quantity, excess}, units, passCount) {
  const which = passCount > 1 ? ` (${number === 1 ? 'primera' : 'segunda'} pasada)` : '';
  const largest = shownValue(excess.largest);
  const limit = shownValue(excess.limit);
  const inUnits = units ? ` ${units}` : '';
  const text = quantity === 'strain' ?
    `Deformación desmesurada${which}: ${largest}, más de ${limit}; ningún material la resiste. ¿Son microdeformaciones (800 µε = 0.0008)? Los resultados se muestran igual.` :
    `Esfuerzo desmesurado${which}: ${largest}${inUnits}, más de E/10 = ${limit}${inUnits}; ningún material lo resiste. Revise las unidades. Los resultados se muestran igual.`;
  return {kind: 'aviso', text};
}

function excessMessages(result) {
  const passes = result.analysis?.passes.filter((pass) => pass.inReport) ?? [];
  const units = result.problem.units?.text ?? '';
  return passes.filter((pass) => pass.excess).map((pass) => excessMessage(pass, units, passes.length));
}

// `untyped`: the numbers of the form's directions not typed yet.
export function messagesOf(result, untyped) {
  const reportLines = consoleLines(decodeWindows1252(result.console));
  const failure = result.failure?.unit === 1 ? result.failure : null;
  const messages = failure ?
    [{kind: 'error', text: failure.explanation, record: failure.record, details: reportLines}] :
    reportLines.map((text) => ({kind: result.status === 0 ? 'aviso' : 'error', text}));
  messages.push(...excessMessages(result));
  const warnings = shownWarnings(result.warnings, untyped);
  messages.push(...grouped(warnings));
  // Without a warning to say why, the reason tensor3d-mohr gives for
  // drawing nothing, unless tensor3d said it already.
  if (result.pictureStatus !== 0 && result.warnings.length === 0) {
    const pictureLines = consoleLines(result.pictureConsole).filter((line) => !reportLines.includes(line));
    messages.push(...pictureLines.map((text) => ({kind: 'error', text})));
  }
  return messages;
}

// Selects the record `number` (1 for the first) of the data file's text.
function pointAtRecord(number) {
  const area = byId('datos');
  const lines = area.value.split('\n');
  const start = lines.slice(0, number - 1).reduce((length, line) => length + line.length + 1, 0);
  area.focus();
  area.setSelectionRange(start, start + (lines[number - 1]?.length ?? 0));
}

function paragraph(text) {
  const element = document.createElement('p');
  element.textContent = text;
  return element;
}

function hidden(summaryText, lines, className = '') {
  const details = document.createElement('details');
  details.className = className;
  const summary = document.createElement('summary');
  summary.textContent = summaryText;
  details.append(summary, ...lines.map(paragraph));
  return details;
}

function messageElement({kind, text, record, details, more}) {
  const element = document.createElement('div');
  element.className = `mensaje-${kind}`;
  const first = paragraph(text);
  element.append(first);
  if (record) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'senalar';
    button.textContent = `Señalar el renglón ${record} en el archivo de datos`;
    button.addEventListener('click', () => pointAtRecord(record));
    element.append(button);
  }
  if (details?.length) element.append(hidden('detalles', details, 'diagnostico'));
  if (more?.length) element.append(hidden(`${more.length === 1 ? 'Otro aviso' : `Otros ${more.length} avisos`} como este`, more));
  return element;
}

// Written again only when they change, so that a screen reader does not
// announce the same messages at every keystroke.
export function writeMessages(messages) {
  const key = JSON.stringify(messages);
  if (key === state.shownMessages) return;
  state.shownMessages = key;
  byId('mensajes').replaceChildren(...messages.map(messageElement));
}
