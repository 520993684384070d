// Section `pasos`: the worked solution of each pass as the engine computed
// it: its conventions first; the invariants with the problem's numbers, the
// characteristic equation, the steps of its trigonometric solution and the
// double-precision roots beside the report's values, each principal
// direction from (T − σᵢI)n = 0, the checks; for each plane of the problem
// t = T·n, σn and τn with numbers beside the report's (id `pasos-plano-1`…
// for the first pass, `pasos-2-plano-1`… for the second); the planes of
// largest shear; the safety factors with the strengths put in; and, for
// kinds 3 and 4, Hooke's law with E and ν substituted. Each step is written
// once (solution-text.js) and drawn, or copied as LaTeX or plain text.
import {passHeading, passTitle} from './companion-parts.js';
import {frac, matrix, mi, mn, mo, mt, mtext, named, row, sqrt, sub, sup, terms, vector} from './mathml.js';
import {drawnBlocks, note, say, show, solutionLatex, solutionPlain, step, stepLatex, stepPlain, tabulate}
  from './solution-text.js';

const axes = ['x', 'y', 'z'];
const pairs = [[0, 1], [1, 2], [2, 0]];
const components = [[0, 0], [1, 1], [2, 2], ...pairs];
// Shear pairs are named as textbooks do: xy, yz, zx.
const pairName = (i, j) => pairs.map(([a, b]) => (a === i && b === j) || (a === j && b === i)).indexOf(true);

// The name of a tensor entry: σx, τxy for stresses; εx, γxy/2 for strains.
function entry(stress, i, j) {
  if (i === j) return named(stress ? 'σ' : 'ε', axes[i]);
  const [a, b] = pairs[pairName(i, j)];
  const name = axes[a] + axes[b];
  return stress ? named('τ', name) : row(named('γ', name), mo('/'), mn(2));
}

// An entry as a factor of a product or a power: γxy/2 in parentheses.
const factor = (stress, i, j) => (i === j || stress ? entry(stress, i, j) : row(mo('('), entry(stress, i, j), mo(')')));
const squared = (stress, i, j) => sup(factor(stress, i, j), mn(2));

function conventionsStep(companion) {
  const c = companion.conventions;
  const blocks = [say(c.signs), say(c.shear), say(c.rows)];
  if (companion.passes.some((pass) => !pass.stress)) blocks.push(say(c.strainNames));
  return step('Convenios', blocks);
}

function invariantsStep(pass, s) {
  const {invariants: v, tensor: t, stress} = pass;
  const n = (i, j) => factor(stress, i, j);
  return step('Invariantes', [
    say('Invariantes del tensor (I1, I2, I3), con los números del problema:'),
    show(mi('T'), mo('='), matrix(t)),
    show(named('I', 1), mo('='), terms(n(0, 0), '+', n(1, 1), '+', n(2, 2)), mo('='),
      terms(mn(t[0][0]), '+', mt(t[1][1]), '+', mt(t[2][2])), mo('='), mn(v.i1)),
    show(named('I', 2), mo('='), terms(n(0, 0), n(1, 1), '+', n(1, 1), n(2, 2), '+', n(2, 2), n(0, 0), '−',
      squared(stress, 0, 1), '−', squared(stress, 1, 2), '−', squared(stress, 2, 0))),
    show(mo('='), terms(mn(v.i2Terms[0]), '+', mt(v.i2Terms[1]), '+', mt(v.i2Terms[2]), '−', mt(v.i2Terms[3]), '−',
      mt(v.i2Terms[4]), '−', mt(v.i2Terms[5])), mo('='), mn(v.i2)),
    show(named('I', 3), mo('='), terms(n(0, 0), n(1, 1), n(2, 2), '+', mn(2), n(0, 1), n(1, 2), n(2, 0), '−',
      n(0, 0), squared(stress, 1, 2), '−', n(1, 1), squared(stress, 2, 0), '−', n(2, 2), squared(stress, 0, 1))),
    show(mo('='), terms(mn(v.i3Terms[0]), '+', mt(v.i3Terms[1]), '−', mt(v.i3Terms[2]), '−', mt(v.i3Terms[3]), '−',
      mt(v.i3Terms[4])), mo('='), mn(v.i3)),
    say('Ecuación característica, det(T − ' + s + 'I) = 0:'),
    show(sup(mi(s), mn(3)), mo('−'), mt(v.i1), sup(mi(s), mn(2)), mo('+'), mt(v.i2), mi(s), mo('−'), mt(v.i3),
      mo('='), mn(0)),
  ]);
}

function rootsStep(pass, s) {
  const r = pass.roots;
  const blocks = [say('Raíces por el método trigonométrico: ' + s + ' = m + x lleva a x³ + p x + q = 0.'),
    show(mi('m'), mo('='), frac(named('I', 1), mn(3)), mo('='), mn(r.mean)),
    show(mi('p'), mo('='), named('I', 2), mo('−'), frac(sup(named('I', 1), mn(2)), mn(3)), mo('='), mn(r.p)),
    show(mi('q'), mo('='), mo('−'), frac(terms(mn(2), sup(named('I', 1), mn(3))), mn(27)), mo('+'),
      frac(terms(named('I', 1), named('I', 2)), mn(3)), mo('−'), named('I', 3), mo('='), mn(r.q)),
    show(mi('a'), mo('='), mo('−'), frac(mi('p'), mn(3)), mo('='), mn(r.a), mo(','), mi('r'), mo('='), mn(2),
      sqrt(mi('a')), mo('='), mn(r.r))];
  if (r.angleDefined) {
    blocks.push(show(mi('cos'), row(mn(3), mi('θ')), mo('='), mo('−'), frac(row(mi('q'), mo('/'), mn(2)),
      row(mi('a'), sqrt(mi('a')))), mo('='), mn(r.cos3ThetaComputed)));
    if (r.clamped) blocks.push(note(r.clampedNote));
    blocks.push(show(mi('θ'), mo('='), frac(row(mi('arccos'), mt(r.cos3Theta)), mn(3)), mo('='),
      mn(r.thetaDegrees), mo('°')));
    const shifts = [[], [mo('−'), mn(120), mo('°')], [mo('+'), mn(120), mo('°')]];
    r.values.forEach((value, k) => blocks.push(show(named(s, k + 1), mo('='), mi('m'), mo('+'), mi('r'),
      row(mi('cos'), mo('('), mi('θ'), ...shifts[k], mo(')')), mo('='), mn(r.mean), mo('+'), mt(r.r), mo('·'),
      mt(r.cosines[k]), mo('='), mn(value))));
  }
  blocks.push(note(r.note));
  blocks.push(tabulate('Raíces y valores del informe (rotaciones de Jacobi, precisión simple)',
    ['', 'Doble precisión', 'Informe', 'Diferencia'],
    r.values.map((value, k) => [`${s}${k + 1}`, value, r.reported[k], r.minusReported[k]])));
  return step('Valores principales', blocks);
}

function directionsStep(pass, s, sense) {
  const blocks = [say(`Direcciones principales: (T − ${s}ᵢI) n = 0. ${sense}`)];
  pass.directions.forEach((d, k) => {
    const name = named('n', k + 1);
    blocks.push(show(mi('T'), mo('−'), named(s, k + 1), mi('I'), mo('='), matrix(d.shifted)));
    if (d.method === 'producto-vectorial') {
      const [a, b] = d.rows;
      blocks.push(show(mi('c'), mo('='), named('f', a), mo('×'), named('f', b), mo('='), vector(d.cross),
        mo(','), row(mo('|'), mi('c'), mo('|')), mo('='), mn(d.crossLength)));
      blocks.push(show(name, mo('='), d.reversed ? mo('−') : row(), frac(mi('c'), row(mo('|'), mi('c'), mo('|'))),
        mo('='), vector(d.direction)));
    } else {
      blocks.push(show(name, mo('='), vector(d.direction)));
    }
    blocks.push(note(d.note));
    blocks.push(tabulate(null, ['', 'x', 'y', 'z'], [
      [`n${k + 1}`, ...d.direction], ['Informe', ...d.reported], ['Diferencia', ...d.difference]]));
  });
  return step('Direcciones principales', blocks);
}

function checksStep(pass, s) {
  const c = pass.checks;
  const v = pass.invariants;
  return step('Comprobaciones', [tabulate(null, ['', 'Valor', 'Invariante', 'Diferencia'], [
    [`${s}1 + ${s}2 + ${s}3`, c.sum, v.i1, c.sumMinusI1],
    [`${s}1${s}2 + ${s}2${s}3 + ${s}3${s}1`, c.pairProducts, v.i2, c.pairProductsMinusI2],
    [`${s}1${s}2${s}3`, c.product, v.i3, c.productMinusI3],
    ['n1 · n2', c.orthogonality[0], 0, c.orthogonality[0]],
    ['n1 · n3', c.orthogonality[1], 0, c.orthogonality[1]],
    ['n2 · n3', c.orthogonality[2], 0, c.orthogonality[2]],
  ])]);
}

// The symbols of a plane's values: σn and τn, or εn and γn/2.
const normalName = (stress) => named(stress ? 'σ' : 'ε', 'n');
const shearName = (stress) => (stress ? named('τ', 'n') : row(named('γ', 'n'), mo('/'), mn(2)));

function planeBlocks(pass, plane, direction, reported) {
  const {stress} = pass;
  if (direction.axes === 'other') {
    return [say(`Marco «${direction.frame}»: ni G (ejes x, y, z) ni P (ejes principales); el informe no la analiza.`)];
  }
  if (!plane.defined) return [say('Sus tres componentes son nulas o no son números finitos: no definen un plano.')];
  const principal = direction.axes === 'P';
  const labels = principal ? ['1', '2', '3'] : axes;
  // In the principal axes the tensor is diagonal, its values σ1, σ2, σ3.
  const tensor = principal ? [0, 1, 2].map((i) => [0, 1, 2].map((j) => (i === j ? pass.roots.values[i] : 0))) :
    pass.tensor;
  const nameOf = (i, j) => (principal ? (i === j ? named(stress ? 'σ' : 'ε', i + 1) : mn(0)) : factor(stress, i, j));
  const n = plane.normal;
  const t = plane.traction;
  const blocks = [
    say(principal ? 'Normal dada en los ejes principales, donde el tensor es diagonal:' :
      'Normal dada en los ejes x, y, z:'),
    show(mi('n'), mo('='), frac(vector(direction.components), mn(plane.length)), mo('='), vector(n)),
    say(stress ? 'Vector de esfuerzo sobre el plano, t = T·n (cada componente, la fila de T por n):' :
      'Vector de deformación en esa dirección, t = T·n (cada componente, la fila de T por n):'),
  ];
  for (let i = 0; i < 3; i++) {
    const symbolic = [];
    const numeric = [];
    for (let j = 0; j < 3; j++) {
      if (j > 0) {
        symbolic.push(mo('+'));
        numeric.push(mo('+'));
      }
      symbolic.push(nameOf(i, j), named('n', labels[j]));
      numeric.push(j > 0 ? mt(tensor[i][j]) : mn(tensor[i][j]), mo('·'), mt(n[j]));
    }
    blocks.push(show(named('t', labels[i]), mo('='), ...symbolic, mo('='), ...numeric, mo('='), mn(t[i])));
  }
  blocks.push(
    show(normalName(stress), mo('='), mi('t'), mo('·'), mi('n'), mo('='), mn(t[0]), mo('·'), mt(n[0]), mo('+'),
      mt(t[1]), mo('·'), mt(n[1]), mo('+'), mt(t[2]), mo('·'), mt(n[2]), mo('='), mn(plane.normalValue)),
    show(sup(row(mo('|'), mi('t'), mo('|')), mn(2)), mo('='), sup(mt(t[0]), mn(2)), mo('+'), sup(mt(t[1]), mn(2)),
      mo('+'), sup(mt(t[2]), mn(2)), mo('='), mn(plane.tractionSquared)),
    show(shearName(stress), mo('='), sqrt(sup(row(mo('|'), mi('t'), mo('|')), mn(2)), mo('−'),
      sup(normalName(stress), mn(2))), mo('='), sqrt(mn(plane.tractionSquared), mo('−'),
      sup(mt(plane.normalValue), mn(2))), mo('='), mn(plane.shearValue)));
  if (reported) {
    const symbol = stress ? ['σn', 'τn'] : ['εn', 'γn/2'];
    blocks.push(tabulate(null, ['', 'Doble precisión', 'Informe'], [
      [symbol[0], plane.normalValue, reported.normal], [symbol[1], plane.shearValue, reported.shear]]));
  }
  return blocks;
}

function planeSteps(pass, index, directions) {
  return pass.planes.map((plane, k) => {
    const direction = directions[k];
    const shown = pass.cases[k];
    const reported = direction.axes === 'P' ? shown?.principal : shown?.general;
    const id = index === 0 ? `pasos-plano-${k + 1}` : `pasos-${index + 1}-plano-${k + 1}`;
    return step(`Plano ${k + 1}`, planeBlocks(pass, plane, direction, reported), id);
  });
}

function largestShearStep(pass, s) {
  const largest = pass.largestShear;
  const [first, , third] = pass.roots.values;
  const most = (base) => sub(mi(base), mtext('máx'));
  const shear = pass.stress ? most('τ') : row(most('γ'), mo('/'), mn(2));
  return step('Planos de cortante máximo', [
    say('Sus normales bisecan las direcciones principales primera y tercera:'),
    show(mi('n'), mo('='), frac(row(named('n', 1), mo('+'), named('n', 3)), sqrt(mn(2))), mo('='),
      vector(largest.normals[0]), mo(','), mi('n'), mo('='), frac(row(named('n', 1), mo('−'), named('n', 3)),
        sqrt(mn(2))), mo('='), vector(largest.normals[1])),
    show(shear, mo('='), frac(row(named(s, 1), mo('−'), named(s, 3)), mn(2)), mo('='),
      frac(row(mn(first), mo('−'), mt(third)), mn(2)), mo('='), mn(largest.shear)),
    show(named(s, 'n'), mo('='), frac(row(named(s, 1), mo('+'), named(s, 3)), mn(2)), mo('='),
      frac(row(mn(first), mo('+'), mt(third)), mn(2)), mo('='), mn(largest.normal)),
  ]);
}

const strength = (name) => named('S', name);
const factorName = mi('n');
const inverse = (...parts) => frac(mn(1), row(...parts));
const maxOf = (...parts) => row(mi('max'), mo('('), ...parts.flatMap((part, k) => (k ? [mo(','), part] : [part])), mo(')'));
const negatedRatio = (top, bottom) => row(mo('−'), frac(top, bottom));

// Each criterion's formula: the symbols, then the numbers put in.
function factorFormula(key, x) {
  const [s1, , s3] = x.stresses;
  const sigma = (k) => named('σ', k);
  const tensionTerm = [frac(sigma(1), strength('t')), frac(mn(s1), mn(x.tension))];
  const compressionTerm = [negatedRatio(sigma(3), strength('c')), negatedRatio(mt(s3), mn(x.compression))];
  switch (key) {
    case 'von-mises':
      return [[frac(strength('y'), named('σ', 'vM')), frac(mn(x.yield), mn(x.vonMises))]];
    case 'tresca':
      return [[frac(strength('y'), row(sigma(1), mo('−'), sigma(3))),
        frac(mn(x.yield), row(mn(s1), mo('−'), mt(s3)))]];
    case 'rankine': {
      const terms = [...(s1 > 0 ? [tensionTerm] : []), ...(s3 < 0 ? [compressionTerm] : [])];
      const [symbols, numbers] = terms.length === 1 ? terms[0] : [maxOf(...terms.map((t) => t[0])),
        maxOf(...terms.map((t) => t[1]))];
      return [[inverse(symbols), inverse(numbers)]];
    }
    case 'coulomb-mohr':
    case 'mohr-modificado': {
      const joint = key === 'coulomb-mohr' ?
        [row(tensionTerm[0], compressionTerm[0]), row(tensionTerm[1], compressionTerm[1])] :
        [row(frac(row(mo('('), strength('c'), mo('−'), strength('t'), mo(')'), sigma(1)),
          row(strength('c'), strength('t'))), compressionTerm[0]),
        row(frac(row(mo('('), mn(x.compression), mo('−'), mn(x.tension), mo(')'), mo('·'), mt(s1)),
          row(mn(x.compression), mo('·'), mn(x.tension))), compressionTerm[1])];
      const terms = key === 'coulomb-mohr' || (s1 >= 0 && s3 <= 0) ? [joint, tensionTerm, compressionTerm] :
        [tensionTerm, compressionTerm];
      return [[inverse(maxOf(...terms.map((t) => t[0]))), inverse(maxOf(...terms.map((t) => t[1])))]];
    }
    case 'drucker-prager': {
      const root3 = sqrt(mn(3));
      return [
        [mi('α'), frac(row(strength('c'), mo('−'), strength('t')), row(root3, mo('('), strength('c'), mo('+'),
          strength('t'), mo(')'))), frac(row(mn(x.compression), mo('−'), mn(x.tension)), row(root3, mo('('),
          mn(x.compression), mo('+'), mn(x.tension), mo(')'))), mn(x.cone.alpha)],
        [mi('k'), frac(row(mn(2), strength('c'), strength('t')), row(root3, mo('('), strength('c'), mo('+'),
          strength('t'), mo(')'))), frac(row(mn(2), mo('·'), mn(x.compression), mo('·'), mn(x.tension)),
          row(root3, mo('('), mn(x.compression), mo('+'), mn(x.tension), mo(')'))), mn(x.cone.k)],
        [frac(mi('k'), row(mi('α'), named('I', 1), mo('+'), sqrt(named('J', 2)))),
          frac(mn(x.cone.k), row(mn(x.cone.alpha), mo('·'), mt(x.firstInvariant), mo('+'), mn(x.rootJ2)))],
      ];
    }
    default: {
      const line = x.coulombLine;
      const angle = row(mn(x.friction), mo('°'));
      const of = (fn, symbol) => row(mi(fn), symbol);
      return [
        [strength('t'), frac(row(mn(2), mi('c'), of('cos', mi('φ'))), row(mn(1), mo('+'), of('sin', mi('φ')))),
          frac(row(mn(2), mo('·'), mn(x.cohesion), mo('·'), of('cos', angle)), row(mn(1), mo('+'), of('sin', angle))),
          mn(line.tension)],
        [strength('c'), frac(row(mn(2), mi('c'), of('cos', mi('φ'))), row(mn(1), mo('−'), of('sin', mi('φ')))),
          frac(row(mn(2), mo('·'), mn(x.cohesion), mo('·'), of('cos', angle)), row(mn(1), mo('−'), of('sin', angle))),
          mn(line.compression)],
        [inverse(sigma(1), mo('/'), strength('t'), mo('−'), sigma(3), mo('/'), strength('c')),
          inverse(mn(s1), mo('/'), mn(line.tension), mo('−'), mt(s3), mo('/'), mn(line.compression))],
      ];
    }
  }
}

function factorsStep(criteria) {
  const x = criteria.substitution;
  const [s1, s2, s3] = x.stresses;
  const blocks = [say('Esfuerzos principales que miden los criterios (la tracción, positiva):'),
    show(named('σ', 1), mo('='), mn(s1), mo(','), named('σ', 2), mo('='), mn(s2), mo(','), named('σ', 3), mo('='),
      mn(s3))];
  for (const factor of criteria.factors.filter((f) => f.given)) {
    if (factor.value === null) {
      blocks.push(say(`${factor.name}: ${factor.reason}.`));
      continue;
    }
    blocks.push(say(`${factor.name}:`));
    const lines = factorFormula(factor.criterion, x);
    lines.forEach((parts, k) => {
      const last = k === lines.length - 1;
      const [name, ...rest] = last ? [factorName, ...parts, mn(factor.value)] : parts;
      blocks.push(show(name, ...rest.flatMap((part) => [mo('='), part])));
    });
  }
  return step('Factores de seguridad', blocks, 'pasos-factores');
}

function hookeStep(h, tensor) {
  const fromStresses = h.given === 'esfuerzos';
  const blocks = [show(mi('G'), mo('='), frac(mi('E'), row(mn(2), mo('('), mn(1), mo('+'), mi('ν'), mo(')'))), mo('='),
    frac(mn(h.E), row(mn(2), mo('('), mn(1), mo('+'), mn(h.nu), mo(')'))), mo('='), mn(h.G))];
  if (!fromStresses) {
    blocks.push(show(mi('λ'), mo('='), frac(row(mi('E'), mi('ν')), row(mo('('), mn(1), mo('+'), mi('ν'), mo(')'),
      mo('('), mn(1), mo('−'), mn(2), mi('ν'), mo(')'))), mo('='), mn(h.lambda), mo(','), mi('e'), mo('='),
    terms(entry(false, 0, 0), '+', entry(false, 1, 1), '+', entry(false, 2, 2)), mo('='), mn(h.volumeStrain)));
  }
  if (!h.defined) {
    blocks.push(note('Con estos E y ν la ley de Hooke no da un resultado finito.'));
    return step('Ley de Hooke con E y ν', blocks);
  }
  const given = (i, j) => entry(fromStresses, i, j);
  const found = (i, j) => entry(!fromStresses, i, j);
  for (const [i, j] of components) {
    if (i === j && fromStresses) {
      const [jj, kk] = [0, 1, 2].filter((other) => other !== i);
      blocks.push(show(found(i, i), mo('='), frac(row(given(i, i), mo('−'), mi('ν'), mo('('), given(jj, jj),
        mo('+'), given(kk, kk), mo(')')), mi('E')), mo('='), frac(row(mn(tensor[i][i]), mo('−'), mt(h.nu), mo('·'),
        mt(h.otherNormals[i])), mn(h.E)), mo('='), frac(row(mn(tensor[i][i]), mo('−'), mt(h.poissonTerms[i])),
        mn(h.E)), mo('='), mn(h.result[i][j])));
    } else if (i === j) {
      blocks.push(show(found(i, i), mo('='), mn(2), mi('G'), given(i, i), mo('+'), mi('λ'), mi('e'), mo('='),
        mn(h.shearTerms[i]), mo('+'), mt(h.lambdaTerm), mo('='), mn(h.result[i][j])));
    } else {
      blocks.push(show(found(i, j), mo('='), fromStresses ? frac(given(i, j), row(mn(2), mi('G'))) :
        row(mn(2), mi('G'), factor(false, i, j)), mo('='), fromStresses ?
        frac(mn(tensor[i][j]), row(mn(2), mo('·'), mn(h.G))) : row(mn(2), mo('·'), mn(h.G), mo('·'), mt(tensor[i][j])),
      mo('='), mn(h.result[i][j])));
    }
  }
  const symbol = (i, j) => (i === j ? `${fromStresses ? 'ε' : 'σ'}${axes[i]}` :
    `${fromStresses ? 'γ' : 'τ'}${axes[pairs[pairName(i, j)][0]]}${axes[pairs[pairName(i, j)][1]]}${fromStresses ? '/2' : ''}`);
  blocks.push(tabulate('Comparación con el tensor convertido del informe', ['', 'Ley de Hooke', 'Informe', 'Diferencia'],
    components.map(([i, j]) => [symbol(i, j), h.result[i][j], h.reported[i][j], h.difference[i][j]])));
  return step('Ley de Hooke con E y ν', blocks);
}

// The solution as parts: pass headings and steps, in order.
function solutionParts(companion) {
  const parts = [conventionsStep(companion)];
  companion.passes.forEach((pass, index) => {
    const s = pass.stress ? 'σ' : 'ε';
    parts.push({heading: passTitle(index, pass.stress), index, stress: pass.stress},
      invariantsStep(pass, s), rootsStep(pass, s), directionsStep(pass, s, companion.conventions.sense),
      checksStep(pass, s), ...planeSteps(pass, index, companion.directions), largestShearStep(pass, s));
    // A problem of strains alone has no factor: the criteria's section says why.
    if (pass.stress && companion.criteria?.pass === index + 1) {
      parts.push(factorsStep(companion.criteria));
    }
    if (index === 0 && companion.conversion) parts.push(hookeStep(companion.conversion, pass.tensor));
  });
  return parts;
}

function copyButtons(number) {
  const holder = document.createElement('p');
  holder.className = 'copias-paso';
  for (const [form, label] of [['latex', 'LaTeX'], ['texto', 'Texto']]) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    button.dataset.paso = String(number);
    button.dataset.forma = form;
    button.setAttribute('aria-label', `Copiar este paso como ${form === 'latex' ? 'LaTeX' : 'texto'}`);
    holder.append(button);
  }
  return holder;
}

// Fills the section from the engine's companion of the problem.
export function showWorkedSolution(holder, companion) {
  if (!companion) {
    holder.replaceChildren();
    return;
  }
  const shown = solutionParts(companion).map((part, number) => {
    if (part.heading) return passHeading(part.index, part.stress);
    const section = document.createElement('section');
    section.className = 'paso';
    if (part.id) section.id = part.id;
    const title = document.createElement('h4');
    title.textContent = part.title;
    section.append(title, ...drawnBlocks(part.blocks), copyButtons(number));
    return section;
  });
  holder.replaceChildren(...shown);
}

// The text to paste: `form` 'latex' or 'texto'; the whole solution, or the
// step `number` of it.
export function solutionText(companion, form, number = null) {
  if (!companion) return '';
  const parts = solutionParts(companion);
  if (number !== null) return (form === 'latex' ? stepLatex : stepPlain)(parts[number]) + '\n';
  return (form === 'latex' ? solutionLatex : solutionPlain)(parts);
}
