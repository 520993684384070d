// The companion's formulas (mathml.js) and words as text to paste: LaTeX,
// which needs only the amsmath package, and plain text that reads as one line
// per formula.

// The symbols the companion writes, in LaTeX's math mode.
const mathSymbols = {
  'σ': '\\sigma', 'τ': '\\tau', 'ε': '\\varepsilon', 'γ': '\\gamma', 'θ': '\\theta', 'ν': '\\nu',
  'λ': '\\lambda', 'α': '\\alpha', 'φ': '\\varphi', '−': '-', '·': '\\cdot', '×': '\\times',
  '°': '^{\\circ}', '≤': '\\le', '≥': '\\ge', '≈': '\\approx', '∞': '\\infty', '√': '\\surd',
  '½': '\\tfrac{1}{2}', 'ᵀ': '^{\\mathsf{T}}', 'ᵢ': '_{i}', '′': '\'', '″': '\'\'', '²': '^{2}',
  '³': '^{3}', '±': '\\pm', '—': '\\text{---}', '{': '\\{', '}': '\\}',
};
const functions = new Set(['cos', 'sin', 'arccos', 'det', 'max']);

function latexSymbols(text) {
  if (functions.has(text)) return `\\${text} `;
  return [...text].map((c) => {
    const symbol = mathSymbols[c];
    return symbol === undefined ? c : /[a-z]$/i.test(symbol) ? `${symbol} ` : symbol;
  }).join('');
}

// A number as the page wrote it: 1.5e-7 as 1.5 × 10⁻⁷.
function latexNumber(text) {
  const [mantissa, power] = text.split('e');
  return power === undefined ? latexSymbols(mantissa) : `${mantissa}\\times 10^{${Number(power)}}`;
}

export function latexOf(node) {
  switch (node.kind) {
    case 'mn': return latexNumber(node.text);
    case 'mi': case 'mo': return latexSymbols(node.text);
    case 'mtext': return `\\text{${latexWords(node.text)}}`;
    case 'msub': return `{${latexOf(node.children[0])}}_{${latexOf(node.children[1])}}`;
    case 'msup': return `{${latexOf(node.children[0])}}^{${latexOf(node.children[1])}}`;
    case 'mfrac': return `\\frac{${latexOf(node.children[0])}}{${latexOf(node.children[1])}}`;
    case 'msqrt': return `\\sqrt{${node.children.map(latexOf).join(' ')}}`;
    case 'matrix': {
      const environment = node.brackets === 'corchetes' ? 'bmatrix' : 'pmatrix';
      const rows = node.rows.map((values) => values.map(latexOf).join(' & ')).join(' \\\\ ');
      return `\\begin{${environment}} ${rows} \\end{${environment}}`;
    }
    default: return node.children.map(latexOf).join(' ');
  }
}

const escapes = {'\\': '\\textbackslash{}', '&': '\\&', '%': '\\%', '$': '\\$', '#': '\\#', '_': '\\_',
  '{': '\\{', '}': '\\}', '~': '\\textasciitilde{}', '^': '\\textasciicircum{}', '–': '--'};

// Words with symbols among them: a Greek letter and the letters or digits
// that follow it are one symbol with a subscript (σvM, τn, ε1).
export function latexWords(text) {
  const written = text.replace(/([στεγθνλαφ])(?:([0-9a-z][0-9a-zA-Z]{0,2})(?![a-zA-Záéíóúñ]))?|[−·×°≤≥≈∞√½ᵀᵢ′″²³±]|[\\&%$#_{}~^–]/g,
    (found, greek, index) => {
      if (escapes[found]) return escapes[found];
      const symbol = latexSymbols(greek ?? found).trim();
      return index ? `$${symbol}_{${index}}$` : `$${symbol}$`;
    });
  // Symbols side by side are one formula.
  return written.replace(/(?<!\\)\$\$/g, '');
}

const spaced = new Set(['=', '+', '−', '×', '≤', '≥', '≈', '±']);
const powers = {2: '²', 3: '³'};

// Whether the text is one group already: a name or nothing before
// parentheses that close at its end.
function enclosed(text) {
  const open = /^[a-z]*\(/.exec(text);
  if (!open || !text.endsWith(')')) return false;
  let depth = 0;
  for (let k = open[0].length - 1; k < text.length - 1; k++) {
    depth += text[k] === '(' ? 1 : text[k] === ')' ? -1 : 0;
    if (depth === 0) return false;
  }
  return true;
}

// Parentheses around a part that holds more than one term.
const grouped = (text) => (/[ +−·/]/.test(text.replace(/^−/, '')) && !enclosed(text) ? `(${text})` : text);

const isOperator = (node) => node.kind === 'mo';

export function plainOf(node) {
  switch (node.kind) {
    case 'mn': case 'mi': case 'mtext': return node.text;
    case 'mo': return spaced.has(node.text) ? ` ${node.text} ` : node.text === ',' ? ', ' : node.text;
    case 'msub': return plainOf(node.children[0]) + plainOf(node.children[1]);
    case 'msup': {
      const power = plainOf(node.children[1]);
      return grouped(plainOf(node.children[0])) + (powers[power] ?? `^${grouped(power)}`);
    }
    case 'mfrac': return `${grouped(plainOf(node.children[0]))}/${grouped(plainOf(node.children[1]))}`;
    case 'msqrt': return `√${grouped(node.children.map(plainOf).join(''))}`;
    case 'matrix': {
      if (node.rows.every((values) => values.length === 1)) return `(${node.rows.map(([v]) => plainOf(v)).join(', ')})`;
      return `[${node.rows.map((values) => values.map(plainOf).join(', ')).join('; ')}]`;
    }
    default: {
      if (node.signed) return `−${plainOf(node.children[1])}`;
      // Factors side by side apart, but for the letters of one subscript.
      return node.children.map((child, k) => (k > 0 && !node.tight && !isOperator(child) &&
        !isOperator(node.children[k - 1]) ? ' ' : '') + plainOf(child)).join('');
    }
  }
}

// A formula as one line of plain text.
export const plainLine = (node) => plainOf(node).replace(/ {2,}/g, ' ').trim();
