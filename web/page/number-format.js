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

// A value that is no number to write: a factor with no stress at all is
// infinite, shown as the sign, never as a word of the language's runtime.
function sign(value) {
  if (Number.isNaN(value)) return '—';
  return value > 0 ? '∞' : '−∞';
}

const plainNotation = (value) => value === 0 || (Math.abs(value) >= 1e-3 && Math.abs(value) < 1e6);

// A value a millionth of the table's largest or less: what rounding left of
// a zero in single precision (σ2 = -7.63e-6 beside σ1 = 170), shown as such.
const negligibleShare = 1e-6;
const negligibleText = '≈ 0';

// The derived values of one table, alike: six significant digits each, all
// in plain notation when every one reads well so, else all with a power of
// ten, so that 0.00111803 never stands beside 8.59017e-4; a negligible value
// is no number to write and decides neither.
export function shownValues(values) {
  const finite = values.filter(Number.isFinite);
  const largest = finite.reduce((most, value) => Math.max(most, Math.abs(value)), 0);
  const negligible = (value) => value !== 0 && Math.abs(value) <= negligibleShare * largest;
  const plain = finite.filter((value) => !negligible(value)).every(plainNotation);
  return values.map((value) => {
    if (!Number.isFinite(value)) return sign(value);
    if (negligible(value)) return negligibleText;
    if (plain) return String(Number(value.toPrecision(6)));
    return value === 0 ? '0' : value.toExponential(5);
  });
}

// One derived value, alone in its table.
export function shownValue(value) {
  return shownValues([value])[0];
}
