// The page's one way of writing a number it shows (not the report's, whose
// digits are the engine's): six significant digits, in exponent form for
// very small or large values; two decimals for a plain factor. A factor of
// safety with no stress at all is infinite: shown as the sign, never as a
// word of the language's runtime.
export function formatNumber(value, plain = false) {
  if (Number.isNaN(value)) return '—';
  if (!Number.isFinite(value)) return value > 0 ? '∞' : '−∞';
  if (plain) return value.toFixed(2);
  return Math.abs(value) >= 1e-3 && Math.abs(value) < 1e6 || value === 0 ?
    String(Number(value.toPrecision(6))) : value.toExponential(5);
}

// A number the page writes into the data file: nine significant digits, as
// many as single precision, in which the programs read it, can tell apart.
export function formatForDataFile(value) {
  return String(Number(value.toPrecision(9)));
}
