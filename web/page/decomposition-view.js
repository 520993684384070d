// Section `descomposicion`: each pass's tensor split into its mean part and
// its deviator, with J2, J3, the Lode angle, the triaxiality and the
// octahedral values, as the engine computed them. The first pass's J2, J3,
// Lode angle and triaxiality carry the ids `j2`, `j3`, `lode` and
// `triaxialidad`, whose text is the number alone.
import {numberTable, passHeading, paragraph} from './companion-parts.js';
import {math, matrix, mi, mn, mo, named, sub, terms} from './mathml.js';

function identityTimes(value) {
  return [[value, 0, 0], [0, value, 0], [0, 0, value]];
}

function passPart(pass, index, conventions) {
  const d = pass.decomposition;
  const s = pass.stress ? 'σ' : 'ε';
  const id = (name) => (index === 0 ? name : `${name}-${index + 1}`);
  const defined = (flag, value) => (flag ? value : '—');
  const rows = [
    ['J2', {id: id('j2'), value: d.j2}],
    ['J3', {id: id('j3'), value: d.j3}],
    ['Ángulo de Lode θ (°)', {id: id('lode'), value: defined(d.lodeDefined, d.lodeDegrees)}],
  ];
  if (pass.stress) {
    rows.push(['Esfuerzo de von Mises σvM', d.vonMises],
      ['Triaxialidad σm/σvM', {id: id('triaxialidad'), value: defined(d.triaxialityDefined, d.triaxiality)}]);
  } else {
    rows.push(['Triaxialidad', {id: id('triaxialidad'), value: '—'}]);
  }
  rows.push([`${s} octaédrico normal`, d.octahedralNormal],
    [pass.stress ? 'τ octaédrico' : 'γ octaédrica (ingenieril)', d.octahedralShear]);
  const parts = [passHeading(index, pass.stress),
    math(mi('T'), mo('='), sub(mi(s), mi('m')), mi('I'), mo('+'), mi('S'), mo(','), sub(mi(s), mi('m')), mo('='),
      mn(d.mean)),
    math(sub(mi(s), mi('m')), mi('I'), mo('='), matrix(identityTimes(d.mean))),
    math(mi('S'), mo('='), matrix(d.deviator)),
    math(named('J', 2), mo('='), terms('½', mi('S'), ':', mi('S')), mo('='), mn(d.j2), mo(','), named('J', 3),
      mo('='), mi('det'), mi('S'), mo('='), mn(d.j3)),
    numberTable(null, null, rows)];
  for (const note of [d.lodeNote, d.triaxialityNote]) if (note) parts.push(paragraph(note, 'nota'));
  if (index === 0) parts.push(paragraph(conventions.lode, 'nota'), paragraph(conventions.triaxiality, 'nota'));
  return parts;
}

export function showDecomposition(holder, companion) {
  if (!companion) {
    holder.replaceChildren();
    return;
  }
  holder.replaceChildren(...companion.passes.flatMap((pass, index) => passPart(pass, index, companion.conventions)));
}
