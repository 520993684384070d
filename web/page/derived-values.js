// The tables of values the engine derives from each pass's principal
// values, as the page shows them: the extreme shear, the equivalent stresses
// of von Mises and of Tresca; in strains, the greatest engineering shear and
// the volumetric strain.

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
    {name: 'γmáx', meaning: 'angular máxima (ingenieril), ε1 − ε3', values: [derived.tresca]},
    {name: 'εv', meaning: 'volumétrica, ε1 + ε2 + ε3', values: [derived.volumetricStrain]},
  ];
}

// One table per pass the report shows: its heading and its rows.
export function derivedValues(result) {
  const passes = result?.analysis?.passes.filter((pass) => pass.inReport) ?? [];
  const units = result?.problem.units?.text ?? '';
  return passes.map(({number, quantity, principal, derived}) => {
    const stress = quantity === 'stress';
    return {
      heading: `${number === 1 ? 'Primera pasada' : 'Segunda pasada'}: ${stress ? 'esfuerzos' : 'deformaciones'}`,
      units: stress ? units : '',
      rows: stress ? stressRows(principal, derived) : strainRows(principal, derived),
    };
  });
}
