// The material's strengths typed beside the problem: held in the page's
// state as typed, stored with the problem, given to the engine, and cleared,
// saying so, when a problem in other units is loaded (an example, a file),
// since a strength means nothing without its unit.
import {dataFileNumber} from './typed-number.js';
import {byId, setText} from './dom.js';
import {remember, storageKeys} from './storage.js';
import {state} from './state.js';

// The field of each strength the engine takes.
export const strengthFields = {
  yield: 'fluencia', tension: 'resistencia-traccion', compression: 'resistencia-compresion',
  cohesion: 'cohesion', friction: 'friccion',
};

const keys = Object.keys(strengthFields);

function anyTyped() {
  return keys.some((key) => state.strengths[key].trim() !== '');
}

// Each strength as typed, with a decimal comma or a minus sign written as in
// the data file; the engine reads and checks them.
export function typedStrengths() {
  return Object.fromEntries(keys.map((key) => {
    const typed = state.strengths[key].trim();
    return [key, typed === '' ? '' : dataFileNumber(typed)];
  }));
}

function storeStrengths() {
  remember(storageKeys.strengths, JSON.stringify(state.strengths));
}

// The fields as the page's state holds them.
export function showStrengthFields() {
  for (const key of keys) byId(strengthFields[key]).value = state.strengths[key];
}

// Those of the last visit, as storedState gives them.
export function restoreStrengths(stored) {
  Object.assign(state.strengths, stored);
  showStrengthFields();
}

export function wireStrengthFields(changed) {
  for (const key of keys) {
    byId(strengthFields[key]).addEventListener('input', (event) => {
      state.strengths[key] = event.target.value;
      setText(byId('aviso-resistencias'), '');
      storeStrengths();
      changed();
    });
  }
}

function unitsName(units) {
  return units === '' ? 'unidades sin nombre' : units;
}

// Follows the problem's units; false when a problem just loaded is in units
// other than those the strengths were typed in: they are then cleared, and
// the problem must be analysed again without them.
export function strengthsFollowUnits(result, loaded) {
  const units = result.problem.units?.text;
  if (units === undefined) return true;
  const before = state.strengths.units;
  state.strengths.units = units;
  if (!loaded || before === null || before === units || !anyTyped()) {
    if (before !== units) storeStrengths();
    return true;
  }
  for (const key of keys) state.strengths[key] = '';
  storeStrengths();
  showStrengthFields();
  setText(byId('aviso-resistencias'),
    `Se borraron las resistencias: estaban en ${unitsName(before)} y el problema abierto está en ${unitsName(units)}. Escríbalas de nuevo en esas unidades.`);
  return false;
}
