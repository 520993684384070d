// The tables of values the engine derives from each pass's principal
// values, as the page shows them: the extreme shear, the equivalent stresses
// of von Mises and of Tresca; in strains, the greatest angular strain both
// ways it is given, engineering (the rosette's γ) and tensorial (the
// report's, half of it), each named so, and the volumetric strain.

function stressRows(principal, derived) {
  return [
    {name: 'σ1, σ2, σ3', meaning: 'esfuerzos principales', values: principal},
    {name: 'τmáx', meaning: 'cortante máximo, (σ1 − σ3)/2', values: [derived.extremeShear]},
    {name: 'σvM', meaning: 'equivalente de von Mises', values: [derived.vonMises]},
    {name: 'σTresca', meaning: 'equivalente de Tresca, σ1 − σ3', values: [derived.tresca]},
  ];
}

function strainRows(principal, derived) {
  return [
    {name: 'ε1, ε2, ε3', meaning: 'deformaciones principales', values: principal},
    {name: 'γmáx', meaning: 'angular máxima ingenieril, ε1 − ε3: el doble de la del informe', values: [derived.tresca]},
    {name: 'γmáx/2', meaning: 'angular máxima tensorial, (ε1 − ε3)/2: la «DEFORMACIÓN ANGULAR MAX» del informe', values: [derived.extremeShear]},
    {name: 'εv', meaning: 'volumétrica, ε1 + ε2 + ε3', values: [derived.volumetricStrain]},
  ];
}

// A pass is named first or second only beside another.
function heading(number, stress, passCount) {
  if (passCount === 1) return stress ? 'Esfuerzos' : 'Deformaciones';
  return `${number === 1 ? 'Primera pasada' : 'Segunda pasada'}: ${stress ? 'esfuerzos' : 'deformaciones'}`;
}

// One table per pass the report shows: its heading and its rows.
export function derivedValues(result) {
  const passes = result?.analysis?.passes.filter((pass) => pass.inReport) ?? [];
  const units = result?.problem.units?.text ?? '';
  return passes.map(({number, quantity, principal, derived}) => {
    const stress = quantity === 'stress';
    return {
      heading: heading(number, stress, passes.length),
      units: stress ? units : '',
      rows: stress ? stressRows(principal, derived) : strainRows(principal, derived),
    };
  });
}
