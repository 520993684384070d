// Section `pasos`: the worked solution of each pass as the engine computed
// it, written in MathML: the invariants with the problem's numbers, the
// characteristic equation, the steps of its trigonometric solution and the
// double-precision roots beside the report's values, each principal direction from (T − σᵢI)n = 0,
// the checks and, for kinds 3 and 4, Hooke's law with E and ν substituted.
import {passHeading, paragraph, numberTable} from './companion-parts.js';
import {frac, math, matrix, mi, mn, mo, mt, named, row, sqrt, sub, sup, terms, vector} from './mathml.js';

const components = [[0, 0], [1, 1], [2, 2], [0, 1], [1, 2], [0, 2]];
const indexOf = (i, j) => `${i + 1}${j + 1}`;

function invariantsPart(pass, s) {
  const {invariants: v, tensor: t} = pass;
  // A fresh element at each use: an element stands in one place only.
  const n = (i, j) => named('t', indexOf(i, j));
  const squared = (i, j) => sup(n(i, j), mn(2));
  return [
    paragraph('Invariantes del tensor (I1, I2, I3), con los números del problema:'),
    math(named('I', 1), mo('='), terms(n(0, 0), '+', n(1, 1), '+', n(2, 2)), mo('='),
      terms(mn(t[0][0]), '+', mt(t[1][1]), '+', mt(t[2][2])), mo('='), mn(v.i1)),
    math(named('I', 2), mo('='), terms(n(0, 0), n(1, 1), '+', n(1, 1), n(2, 2), '+', n(2, 2), n(0, 0), '−',
      squared(0, 1), '−', squared(1, 2), '−', squared(0, 2)), mo('='),
    terms(mn(v.i2Terms[0]), '+', mt(v.i2Terms[1]), '+', mt(v.i2Terms[2]), '−', mt(v.i2Terms[3]), '−',
      mt(v.i2Terms[4]), '−', mt(v.i2Terms[5])), mo('='), mn(v.i2)),
    math(named('I', 3), mo('='), terms(n(0, 0), n(1, 1), n(2, 2), '+', mn(2), n(0, 1), n(1, 2), n(0, 2), '−',
      n(0, 0), squared(1, 2), '−', n(1, 1), squared(0, 2), '−', n(2, 2), squared(0, 1))),
    math(mo('='), terms(mn(v.i3Terms[0]), '+', mt(v.i3Terms[1]), '−', mt(v.i3Terms[2]), '−', mt(v.i3Terms[3]), '−',
      mt(v.i3Terms[4])), mo('='), mn(v.i3)),
    paragraph('Ecuación característica, det(T − ' + s + 'I) = 0:'),
    math(sup(mi(s), mn(3)), mo('−'), mt(v.i1), sup(mi(s), mn(2)), mo('+'), mt(v.i2), mi(s), mo('−'), mt(v.i3),
      mo('='), mn(0)),
  ];
}

function rootsPart(pass, s) {
  const r = pass.roots;
  const parts = [paragraph('Raíces por el método trigonométrico: ' + s + ' = m + x lleva a x³ + p x + q = 0.'),
    math(mi('m'), mo('='), frac(named('I', 1), mn(3)), mo('='), mn(r.mean)),
    math(mi('p'), mo('='), named('I', 2), mo('−'), frac(sup(named('I', 1), mn(2)), mn(3)), mo('='), mn(r.p)),
    math(mi('q'), mo('='), mo('−'), frac(terms(mn(2), sup(named('I', 1), mn(3))), mn(27)), mo('+'),
      frac(terms(named('I', 1), named('I', 2)), mn(3)), mo('−'), named('I', 3), mo('='), mn(r.q)),
    math(mi('a'), mo('='), mo('−'), frac(mi('p'), mn(3)), mo('='), mn(r.a), mo(','), mi('r'), mo('='), mn(2),
      sqrt(mi('a')), mo('='), mn(r.r))];
  if (r.angleDefined) {
    parts.push(math(mi('cos'), row(mn(3), mi('θ')), mo('='), mo('−'), frac(row(mi('q'), mo('/'), mn(2)),
      row(mi('a'), sqrt(mi('a')))), mo('='), mn(r.cos3ThetaComputed)));
    if (r.clamped) parts.push(paragraph(r.clampedNote, 'nota'));
    parts.push(math(mi('θ'), mo('='), frac(row(mi('arccos'), mt(r.cos3Theta)), mn(3)), mo('='),
      mn(r.thetaDegrees), mo('°')));
    const shifts = ['', ' − 120°', ' + 120°'];
    r.values.forEach((value, k) => parts.push(math(named(s, k + 1), mo('='), mi('m'), mo('+'), mi('r'),
      row(mi('cos'), mo('('), mi('θ' + shifts[k]), mo(')')), mo('='), mn(r.mean), mo('+'), mt(r.r), mo('·'),
      mt(r.cosines[k]), mo('='), mn(value))));
  }
  parts.push(paragraph(r.note, 'nota'));
  parts.push(numberTable(
      'Raíces y valores del informe (rotaciones de Jacobi, precisión simple)',
      ['', 'Doble precisión', 'Informe', 'Diferencia'],
      r.values.map((value, k) => [`${s}${k + 1}`, value, r.reported[k], r.minusReported[k]])));
  return parts;
}

function directionsPart(pass, s, sense) {
  const parts = [paragraph(`Direcciones principales: (T − ${s}ᵢI) n = 0. ${sense}`)];
  pass.directions.forEach((d, k) => {
    const name = named('n', k + 1);
    parts.push(math(mi('T'), mo('−'), named(s, k + 1), mi('I'), mo('='), matrix(d.shifted)));
    if (d.method === 'producto-vectorial') {
      const [a, b] = d.rows;
      parts.push(math(mi('c'), mo('='), sub(mi('f'), mn(a)), mo('×'), sub(mi('f'), mn(b)), mo('='), vector(d.cross),
        mo(','), row(mo('|'), mi('c'), mo('|')), mo('='), mn(d.crossLength)));
      parts.push(math(name, mo('='), d.reversed ? mo('−') : row(), frac(mi('c'), row(mo('|'), mi('c'), mo('|'))),
        mo('='), vector(d.direction)));
    } else {
      parts.push(math(name, mo('='), vector(d.direction)));
    }
    parts.push(paragraph(d.note, 'nota'));
    parts.push(numberTable(null, ['', 'x', 'y', 'z'], [
      [`n${k + 1}`, ...d.direction], ['Informe', ...d.reported], ['Diferencia', ...d.difference]]));
  });
  return parts;
}

function checksPart(pass, s) {
  const c = pass.checks;
  const v = pass.invariants;
  return [paragraph('Comprobaciones:'), numberTable(null, ['', 'Valor', 'Invariante', 'Diferencia'], [
    [`${s}1 + ${s}2 + ${s}3`, c.sum, v.i1, c.sumMinusI1],
    [`${s}1${s}2 + ${s}2${s}3 + ${s}3${s}1`, c.pairProducts, v.i2, c.pairProductsMinusI2],
    [`${s}1${s}2${s}3`, c.product, v.i3, c.productMinusI3],
    ['n1 · n2', c.orthogonality[0], 0, c.orthogonality[0]],
    ['n1 · n3', c.orthogonality[1], 0, c.orthogonality[1]],
    ['n2 · n3', c.orthogonality[2], 0, c.orthogonality[2]],
  ])];
}

function hookePart(h, tensor) {
  const fromStresses = h.given === 'esfuerzos';
  const parts = [document.createElement('h3')];
  parts[0].textContent = 'Ley de Hooke con E y ν';
  parts.push(math(mi('G'), mo('='), frac(mi('E'), row(mn(2), mo('('), mn(1), mo('+'), mi('ν'), mo(')'))), mo('='),
    frac(mn(h.E), row(mn(2), mo('('), mn(1), mo('+'), mn(h.nu), mo(')'))), mo('='), mn(h.G)));
  if (!fromStresses) {
    parts.push(math(mi('λ'), mo('='), frac(row(mi('E'), mi('ν')), row(mo('('), mn(1), mo('+'), mi('ν'), mo(')'),
      mo('('), mn(1), mo('−'), mn(2), mi('ν'), mo(')'))), mo('='), mn(h.lambda), mo(','), mi('e'), mo('='),
    terms(named('ε', 11), '+', named('ε', 22), '+', named('ε', 33)), mo('='), mn(h.volumeStrain)));
  }
  if (!h.defined) {
    parts.push(paragraph('Con estos E y ν la ley de Hooke no da un resultado finito.', 'nota'));
    return parts;
  }
  const given = fromStresses ? 'σ' : 'ε';
  const found = fromStresses ? 'ε' : 'σ';
  for (const [i, j] of components) {
    const index = indexOf(i, j);
    const result = named(found, index);
    if (i === j && fromStresses) {
      const [jj, kk] = [0, 1, 2].filter((other) => other !== i).map((other) => indexOf(other, other));
      parts.push(math(result, mo('='), frac(row(named(given, index), mo('−'), mi('ν'), mo('('), named(given, jj),
        mo('+'), named(given, kk), mo(')')), mi('E')), mo('='), frac(row(mn(tensor[i][i]), mo('−'), mt(h.nu), mo('·'),
        mt(h.otherNormals[i])), mn(h.E)), mo('='), frac(row(mn(tensor[i][i]), mo('−'), mt(h.poissonTerms[i])),
        mn(h.E)), mo('='), mn(h.result[i][j])));
    } else if (i === j) {
      parts.push(math(result, mo('='), mn(2), mi('G'), named(given, index), mo('+'), mi('λ'), mi('e'), mo('='),
        mn(h.shearTerms[i]), mo('+'), mt(h.lambdaTerm), mo('='), mn(h.result[i][j])));
    } else {
      parts.push(math(result, mo('='), fromStresses ? frac(named(given, index), row(mn(2), mi('G'))) :
        row(mn(2), mi('G'), named(given, index)), mo('='), fromStresses ?
        frac(mn(tensor[i][j]), row(mn(2), mo('·'), mn(h.G))) : row(mn(2), mo('·'), mn(h.G), mo('·'), mt(tensor[i][j])),
      mo('='), mn(h.result[i][j])));
    }
  }
  parts.push(numberTable('Comparación con el tensor convertido del informe', ['', 'Ley de Hooke', 'Informe', 'Diferencia'],
    components.map(([i, j]) => [`${found}${indexOf(i, j)}`, h.result[i][j], h.reported[i][j], h.difference[i][j]])));
  return parts;
}

// Fills the section from the engine's companion of the problem.
export function showWorkedSolution(holder, companion) {
  const parts = [];
  if (!companion) {
    holder.replaceChildren();
    return;
  }
  companion.passes.forEach((pass, index) => {
    const s = pass.stress ? 'σ' : 'ε';
    parts.push(passHeading(index, pass.stress), ...invariantsPart(pass, s), ...rootsPart(pass, s),
      ...directionsPart(pass, s, companion.conventions.sense), ...checksPart(pass, s));
    if (index === 0 && companion.conversion) parts.push(...hookePart(companion.conversion, pass.tensor));
  });
  holder.replaceChildren(...parts);
}
