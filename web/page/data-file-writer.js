// Writes the problem the form holds as a data file's text, in the layout of
// the bundled examples, so that the console program reads the same problem.

const kindRecords = {
  1: 'tipo: 1 esfuerzos (sin conversion)',
  2: 'tipo: 2 deformaciones (sin conversion)',
  3: 'tipo: 3 esfuerzos, y deformaciones a partir de ellos',
  4: 'tipo: 4 deformaciones, y esfuerzos a partir de ellas',
};
const unitsRecords = {
  1: 'Unidades de esfuerzo (hasta 10 caracteres; entre apostrofos si llevan / o blancos):',
  2: 'Unidades de esfuerzo (no se usan con deformaciones, pero el renglon debe estar):',
  3: 'Unidades de esfuerzo (hasta 10 caracteres; entre apostrofos si llevan / o blancos):',
  4: 'Unidades de esfuerzo (para los esfuerzos calculados y los modulos):',
};
const stressTensorRecord =
  'Tensor de esfuerzos, una fila por renglon:  Sxx Sxy Sxz / Syx Syy Syz / Szx Szy Szz';
const strainTensorRecord =
  'Tensor de deformaciones, una fila por renglon:  exx exy exz / eyx eyy eyz / ezx ezy ezz';
const constantsRecord = 'Propiedades elasticas: modulo de elasticidad E y relacion de Poisson nu';

export function isStrainKind(kind) {
  return kind === '2' || kind === '4';
}

export function hasConstants(kind) {
  return kind === '3' || kind === '4';
}

// A number as typed in a form field: a decimal comma becomes a point (in the
// data file a comma separates values) and an empty field a zero.
export function dataFileNumber(typed) {
  const value = typed.trim().replaceAll(',', '.').replaceAll('\u2212', '-');
  return value === '' ? '0' : value;
}

// Units with a slash, a blank or a comma are read whole only between
// apostrophes.
export function unitsRecord(units) {
  return /[\s,/']/.test(units) || units === '' ? `'${units.replaceAll("'", "''")}'` : units;
}

// The records of each item, as the bundled examples write it; the
// rewriting of one item's records (data-file-edits.js) writes them alike.
export function kindRecord(kind) {
  return `${kind}    ${kindRecords[kind]}`;
}

export function rowRecord(row) {
  return row.map(dataFileNumber).join('  ');
}

export function countRecord(count) {
  return `${count}    numero de direcciones`;
}

export function directionRecord({frame, components}) {
  return [frame, ...components.map(dataFileNumber)].join('  ');
}

// The free-text record before the constants, and theirs.
export function constantsRecords(constants) {
  return [constantsRecord, constants.map(dataFileNumber).join('  ')];
}

export function writeDataFile(problem) {
  const titles = problem.titles.slice(0, 5);
  while (titles.length < 5) titles.push('');
  const records = [...titles,
    kindRecord(problem.kind),
    unitsRecords[problem.kind],
    unitsRecord(problem.units),
    isStrainKind(problem.kind) ? strainTensorRecord : stressTensorRecord,
    ...problem.tensor.map(rowRecord),
    countRecord(problem.directions.length),
    ...problem.directions.map(directionRecord),
  ];
  if (hasConstants(problem.kind)) records.push(...constantsRecords(problem.constants));
  return records.map((record) => `${record}\n`).join('');
}
