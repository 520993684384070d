// The shapes of what outlives a visit to the page: what it stores in the
// browser and what a shared link carries. What comes back from either was
// written by hand, by another page or by an older one as often as by this
// one: it is taken key by key, only where a key of the shape holds a value
// of the shape's type, so that nothing else reaches the page's state, nor an
// object's prototype (`__proto__`, `constructor`).
const isText = (value) => typeof value === 'string';

// The new axes' fields of the section `giro`, by id.
export const axesFieldIds = ['giro-convencion', 'giro-a', 'giro-b', 'giro-c', 'giro-en-circulos',
  ...[1, 2, 3].flatMap((i) => [1, 2, 3].map((j) => `giro-l${i}${j}`))];

// The keys of `state` a link carries, and their shapes: the strengths as
// typed and the units they were typed in (null: none known yet); the new
// axes as typed, by angles or by cosines (`forma`).
export const linkedShapes = {
  strengths: {
    yield: isText, tension: isText, compression: isText, cohesion: isText, friction: isText,
    units: (value) => value === null || isText(value),
  },
  axes: {
    forma: (value) => value === 'angulos' || value === 'cosenos',
    ...Object.fromEntries(axesFieldIds.map((id) => [id, id === 'giro-en-circulos' ? (value) => typeof value === 'boolean' : isText])),
  },
};

// A data file's name: a file's own name is never empty, nor longer than
// the 255 characters of a file system's names.
export function isFileName(value) {
  return isText(value) && value.length > 0 && value.length <= 255;
}

export function isPlainObject(value) {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

// The entries of `value` that fit `shape`, as a new object (`kept`), and
// whether they are all it holds (`whole`); null when `value` is no object.
export function shaped(value, shape) {
  if (!isPlainObject(value)) return null;
  const kept = {};
  for (const [key, fits] of Object.entries(shape)) {
    if (Object.hasOwn(value, key) && fits(value[key])) kept[key] = value[key];
  }
  return {kept, whole: Object.keys(kept).length === Object.keys(value).length};
}
