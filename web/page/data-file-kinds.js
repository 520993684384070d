// What the form needs to know of a data file's kinds. The data file itself is
// written by the engine's writer (engine.writeDataFile,
// problem/data_file_writer.hpp), the reader's counterpart, which refuses a
// field holding more than one number.

export function isStrainKind(kind) {
  return kind === '2' || kind === '4';
}

export function hasConstants(kind) {
  return kind === '3' || kind === '4';
}
