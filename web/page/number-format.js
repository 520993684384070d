// Numbers as the page writes them: one formatter for what the engine gives.

// A value the data file gave, as a field shows it: the fewest digits that
// read back as the same single-precision number the program holds.
export function fieldNumber(value) {
  for (let digits = 6; digits < 9; digits++) {
    const text = String(Number(value.toPrecision(digits)));
    if (Math.fround(Number(text)) === value) return text;
  }
  return String(Number(value.toPrecision(9)));
}

// A derived value: six significant digits. An infinite one is shown as the
// sign, never as a word of the language's runtime.
export function shownValue(value) {
  if (Number.isNaN(value)) return '—';
  if (!Number.isFinite(value)) return value > 0 ? '∞' : '−∞';
  return Math.abs(value) >= 1e-3 && Math.abs(value) < 1e6 || value === 0 ?
    String(Number(value.toPrecision(6))) : value.toExponential(5);
}
