// What identifies the problem on paper, above its results: the titles the
// person wrote, the kind as the form names it, and the units. Only the
// print style shows it.
import {byId, setText} from './dom.js';

function kindName(kind) {
  return document.querySelector(`input[name="tipo"][value="${kind}"]`)?.parentElement.textContent.trim() ?? '';
}

export function showPrintedProblem(problem) {
  const titles = (problem?.titles ?? []).filter((title) => title.trim() !== '');
  setText(byId('impreso-titulos'), titles.join('\n'));
  setText(byId('impreso-tipo'), problem?.kind ? `Tipo ${kindName(problem.kind.value)}` : '');
  setText(byId('impreso-unidades'), problem?.units ? `Unidades de esfuerzo: ${problem.units.text}` : '');
}
