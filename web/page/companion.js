// The student's companion on the page: the sections `pasos`, `descomposicion`
// and `giro`, laid out while they are open from the companion that the
// engine's one analysis gives with every pass.
import {showDecomposition} from './decomposition-view.js';
import {byId} from './dom.js';
import {keepAxesFields, normaliseAxes, rotatedRows, showRotation} from './rotation-view.js';
import {axesFieldIds} from './state-shapes.js';
import {state} from './state.js';
import {showWorkedSolution, solutionText} from './worked-solution.js';

// The companion of the result shown: its passes with the report's cases,
// the problem's directions, Hooke's law substituted (kinds 3 and 4), the
// safety factors and the statements of its conventions; null when the read
// failed before the first pass.
function companionOf(result) {
  const analysis = result?.analysis;
  if (!analysis) return null;
  return {
    passes: analysis.passes.map((pass) => ({...pass.companion, cases: pass.cases})),
    directions: result.problem.directions,
    conversion: analysis.conversion?.hooke ?? null,
    criteria: result.criteria,
    conventions: analysis.conventions,
  };
}

// Puts the worked solution's text on the clipboard; where the browser
// refuses, shows it selected in a field to copy by hand.
async function copySolution(form, number = null) {
  const text = solutionText(companionOf(state.result), form, number);
  const field = byId('texto-pasos');
  field.value = text;
  try {
    await navigator.clipboard.writeText(text);
    field.hidden = true;
    byId('aviso-copia').textContent = form === 'latex' ? 'Copiado en LaTeX (necesita el paquete amsmath).' :
      'Copiado como texto.';
  } catch {
    field.hidden = false;
    field.select();
    byId('aviso-copia').textContent = 'Copie el texto de este campo (Ctrl+C).';
  }
}

// Fills the open sections from the result last shown.
export function showCompanion() {
  const companion = companionOf(state.result);
  if (byId('pasos').open) showWorkedSolution(byId('pasos-contenido'), companion);
  if (byId('descomposicion').open) showDecomposition(byId('descomposicion-contenido'), companion);
  if (byId('giro').open) showRotation(companion);
}

// `useTensor(rows)`: makes the rotated tensor's rows the problem's tensor.
export function wireCompanion(useTensor) {
  for (const id of ['pasos', 'descomposicion', 'giro']) byId(id).addEventListener('toggle', showCompanion);
  byId('copiar-latex').addEventListener('click', () => copySolution('latex'));
  byId('copiar-texto').addEventListener('click', () => copySolution('texto'));
  byId('pasos-contenido').addEventListener('click', (event) => {
    const {paso, forma} = event.target.dataset ?? {};
    if (paso !== undefined) copySolution(forma, Number(paso));
  });
  const rotate = () => {
    keepAxesFields();
    if (byId('giro').open) showRotation(companionOf(state.result));
  };
  for (const id of axesFieldIds) byId(id).addEventListener('input', rotate);
  for (const input of document.querySelectorAll('input[name="giro-forma"]')) input.addEventListener('change', rotate);
  byId('giro-normalizar').addEventListener('click', () => {
    normaliseAxes(companionOf(state.result));
    rotate();
  });
  byId('giro-usar').addEventListener('click', () => {
    const rows = rotatedRows();
    if (rows) useTensor(rows);
  });
}
