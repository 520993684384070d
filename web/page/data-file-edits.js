// A form edit made in the data file's text: only the records of the items
// whose fields changed are rewritten, where the engine says it read them, so
// that every title, comment and free-text record the person wrote stays as
// it was. The page reads and writes nothing itself: it splices the records
// the engine's writer wrote.
import {hasConstants} from './data-file-kinds.js';

// The records (first and last, 1 for the file's first) the engine read an
// item from, or the records its failed read took; null when it read nothing
// of it.
function spanOf(read, item, index = 0) {
  const failure = read.failure;
  if (failure && failure.item === item && failure.index === index) {
    return failure.records.first > 0 ? failure.records : null;
  }
  switch (item) {
    case 'kind': return read.kind?.records ?? null;
    case 'units': return read.units?.records ?? null;
    case 'row': return read.tensor?.records[index - 1] ?? null;
    case 'count': return read.directionCount?.records ?? null;
    case 'direction': return read.directions[index - 1]?.records ?? null;
    default: return read.elastic?.records ?? null;
  }
}

const sameList = (a, b) => a.length === b.length && a.every((value, index) => value === b[index]);
const sameDirection = (a, b) => a.frame === b.frame && sameList(a.components, b.components);

// Why a form edit cannot be placed in the text: the read did not reach the
// records it would change.
class Unplaced extends Error {}

function needed(span) {
  if (!span) throw new Unplaced();
  return span;
}

// The edits, each `{first, last, records}`: records first to last replaced
// by `records` (none to delete; last = first - 1 to insert before first).
// `written` holds the records of each item of `after`.
function editsOf(read, before, after, written) {
  const edits = [];
  const replace = (span, records) => edits.push({first: span.first, last: span.last, records});
  const insertAfter = (span, records) => edits.push({first: span.last + 1, last: span.last, records});
  for (let index = 0; index < read.titles.length; index++) {
    const title = after.titles[index] ?? '';
    if (title !== (before.titles[index] ?? '')) replace({first: index + 1, last: index + 1}, [title]);
  }
  if (after.kind !== before.kind) replace(needed(spanOf(read, 'kind')), [written.kind]);
  if (after.units !== before.units) replace(needed(spanOf(read, 'units')), [written.units]);
  after.tensor.forEach((row, index) => {
    if (!sameList(row, before.tensor[index])) replace(needed(spanOf(read, 'row', index + 1)), [written.rows[index]]);
  });

  // Directions are known by their field's key; the one the text holds in
  // its n-th entry is the form's n-th of before the edit.
  const countSpan = () => needed(spanOf(read, 'count'));
  const directionSpan = (key) =>
    needed(spanOf(read, 'direction', before.directions.findIndex((direction) => direction.key === key) + 1));
  const kept = new Set(after.directions.map(({key}) => key));
  for (const {key} of before.directions) if (!kept.has(key)) replace(directionSpan(key), []);
  const known = new Set(before.directions.map(({key}) => key));
  // A new direction goes after the last one before it that the text holds.
  let previous = null;
  after.directions.forEach((direction, index) => {
    const record = written.directions[index];
    if (known.has(direction.key)) {
      previous = direction.key;
      const old = before.directions.find(({key}) => key === direction.key);
      if (!sameDirection(old, direction)) replace(directionSpan(direction.key), [record]);
    } else {
      insertAfter(previous ? directionSpan(previous) : countSpan(), [record]);
    }
  });
  if (after.directions.length !== before.directions.length) replace(countSpan(), [written.count]);
  const listEnd = () => (before.directions.length > 0 ? directionSpan(before.directions.at(-1).key) : countSpan());

  // The constants follow the list, after a free-text record: written when
  // the kind comes to need them, and taken out, free text and all, when it
  // no longer does.
  const hadConstants = hasConstants(before.kind);
  const hasThem = hasConstants(after.kind);
  if (hasThem && !hadConstants) insertAfter(listEnd(), written.constants);
  else if (hadConstants && !hasThem) {
    const constants = spanOf(read, 'constants');
    if (constants) edits.push({first: listEnd().last + 1, last: constants.last, records: []});
    else if (!read.complete) throw new Unplaced();
  } else if (hasThem && !sameList(after.constants, before.constants)) {
    replace(needed(spanOf(read, 'constants')), written.constants.slice(1));
  }
  return edits;
}

// `text` (lines ending in LF) with the edit of the form from `before` to
// `after` (the form's problems, directions with their keys) placed in it,
// given `read`, the engine's problem read from `text`, and `written`, the
// records the engine's writer wrote for `after`; null when the read did not
// reach a record the edit changes.
export function editedDataFile(text, read, before, after, written) {
  let edits;
  try {
    edits = editsOf(read, before, after, written);
  } catch (error) {
    if (error instanceof Unplaced) return null;
    throw error;
  }
  const lines = text.split(/(?<=\n)/);
  // A last record without its line end keeps it so unless an edit reaches it.
  const unended = text !== '' && !text.endsWith('\n');
  const reachesEnd = edits.some(({first, last}) => Math.max(first, last) >= lines.length);
  if (unended) lines[lines.length - 1] += '\n';
  // From the end, so that each edit's record numbers still hold: at one
  // place, a replacement before an insertion, and insertions last made
  // first, so that they stand in the order they were made.
  const order = edits.map((edit, made) => ({...edit, made}));
  order.sort((a, b) => b.first - a.first || b.last - a.last || b.made - a.made);
  for (const {first, last, records} of order) {
    while (lines.length < last) lines.push('\n');
    lines.splice(first - 1, last - first + 1, ...records.map((record) => `${record}\n`));
  }
  const edited = lines.join('');
  return unended && !reachesEnd ? edited.slice(0, -1) : edited;
}
