// A number as typed in a field other than the data file's (the rosette's,
// the axes', the strengths', the plane view's angle): a decimal comma becomes
// a point and an empty field a zero.
export function dataFileNumber(typed) {
  const value = typed.trim().replaceAll(',', '.').replaceAll('\u2212', '-');
  return value === '' ? '0' : value;
}
