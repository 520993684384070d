// What the form needs to know of a data file's kinds, and how a typed number
// reads. The data file itself is written by the engine's writer
// (engine.writeDataFile, problem/data_file_writer.hpp), the reader's
// counterpart, which refuses a field holding more than one number.

export function isStrainKind(kind) {
  return kind === '2' || kind === '4';
}

export function hasConstants(kind) {
  return kind === '3' || kind === '4';
}

// A number as typed in a field other than the data file's (the rosette's,
// the axes', the strengths'): a decimal comma becomes a point and an empty
// field a zero.
export function dataFileNumber(typed) {
  const value = typed.trim().replaceAll(',', '.').replaceAll('\u2212', '-');
  return value === '' ? '0' : value;
}
