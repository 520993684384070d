// The last problem, its name and the material's strengths, kept across
// reloads in the browser's local storage (`yield`: an older page's yield
// strength, read when no strengths were kept).
import {isFileName, linkedShapes, shaped} from './state-shapes.js';

export const storageKeys = {
  text: 'tensor3d.datos', name: 'tensor3d.nombre', strengths: 'tensor3d.resistencias', yield: 'tensor3d.fluencia',
};

export function remembered(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

// What the last visit stored, each key taken only in the shape the page
// writes there, whoever wrote it: the problem's text (null: none; any text
// is a data file, whose reading says what it holds), its name, the
// strengths (JSON of their shape) and an older page's yield strength.
// `unusable`: by key, the stored text of a key that could not be used, or
// not whole.
export function storedState() {
  const unusable = new Map();
  const name = remembered(storageKeys.name);
  if (name !== null && !isFileName(name)) unusable.set(storageKeys.name, name);
  const strengthsText = remembered(storageKeys.strengths);
  let strengths = {yield: remembered(storageKeys.yield) ?? ''};
  if (strengthsText !== null) {
    let taken = null;
    try {
      taken = shaped(JSON.parse(strengthsText), linkedShapes.strengths);
    } catch {
      // Not JSON: nothing to take.
    }
    strengths = taken?.kept ?? {};
    if (!taken?.whole) unusable.set(storageKeys.strengths, strengthsText);
  }
  return {
    text: remembered(storageKeys.text),
    name: isFileName(name) ? name : 'datos.txt',
    strengths,
    unusable,
  };
}

// Keeps `value` under `key`; false when the storage is full, after dropping
// the older value, which a reload must not bring back as if it were this one.
// A browser that keeps nothing for local files still computes: nothing to
// say then.
export function remember(key, value) {
  try {
    localStorage.setItem(key, value);
    return true;
  } catch (error) {
    if (error?.name !== 'QuotaExceededError') return true;
    try {
      localStorage.removeItem(key);
    } catch {
      // Nothing kept, nothing to drop.
    }
    return false;
  }
}
