// The failure criteria as the engine measured them: beside each strength
// field its unit and, when the engine could not use it, why; the table of
// the criteria its strengths allow, under the heading of the group of
// materials each suits, each factor's text as the engine wrote it, the one
// that governs within each group marked.
import {byId, setFlag, setText} from './dom.js';
import {strengthFields} from './strength-fields.js';

function showStrengthMarks(result) {
  const units = result?.problem.units?.text;
  for (const label of document.querySelectorAll('.unidad-resistencia')) {
    setText(label, units ? `(${units})` : '(en las unidades de esfuerzo)');
  }
  const refusals = new Map((result?.criteria.refusals ?? []).map(({strength, text}) => [strength, text]));
  for (const [key, id] of Object.entries(strengthFields)) {
    const field = byId(id);
    const refusal = refusals.get(key);
    setText(byId(`${id}-motivo`), refusal ? `${refusal}.` : '');
    if (refusal) field.setAttribute('aria-invalid', 'true');
    else if (field.hasAttribute('aria-invalid')) field.removeAttribute('aria-invalid');
  }
}

// Each criterion's row, laid out once as the page starts around the formula
// the template gives it: its name and the mark of the one that governs, its
// factor, why it has none, and the formula behind "¿cómo se calcula?".
export function layCriteriaRows() {
  for (const row of byId('tabla-criterios').querySelectorAll('tr[id^="fila-"]')) {
    const formula = document.createElement('details');
    formula.className = 'formula';
    formula.innerHTML = '<summary>¿cómo se calcula?</summary>';
    formula.append(...row.cells[0].childNodes);
    row.innerHTML = '<th scope="row"><span class="nombre-criterio"></span> <strong class="rige" hidden>rige</strong></th>' +
      `<td id="${row.id.replace('fila-', 'factor-')}" class="factor"></td><td><span class="motivo-factor"></span></td>`;
    row.cells[2].append(formula);
  }
}

function tensorMeasured(criteria, kind) {
  if (criteria.pass === 0) return '';
  if (kind === 2) return '';
  return criteria.pass === 1 ? 'Factores del tensor de esfuerzos de los datos.' :
    'Factores del tensor de esfuerzos convertido (segunda pasada).';
}

export function showCriteria(result) {
  showStrengthMarks(result);
  const criteria = result?.criteria ?? {factors: [], groups: [], pass: 0};
  const shown = criteria.factors.filter((factor) => factor.given);
  setFlag(byId('criterios'), 'hidden', shown.length === 0);
  setText(byId('criterios-tensor'), tensorMeasured(criteria, result?.problem.kind?.value));
  for (const body of byId('tabla-criterios').tBodies) {
    setFlag(body, 'hidden', true);
    for (const row of body.rows) if (row.id) setFlag(row, 'hidden', true);
  }
  const governing = new Map();
  for (const {group, name, governing: criterion} of criteria.groups) {
    setText(byId(`grupo-${group}`).querySelector('.nombre-grupo'), name);
    governing.set(group, criterion);
  }
  for (const {criterion, group, name, text, reason} of shown) {
    setFlag(byId(`grupo-${group}`), 'hidden', false);
    const row = byId(`fila-${criterion}`);
    setFlag(row, 'hidden', false);
    setText(row.querySelector('.nombre-criterio'), name);
    setText(byId(`factor-${criterion}`), text);
    setText(row.querySelector('.motivo-factor'), reason);
    setFlag(row.querySelector('.rige'), 'hidden', criterion !== governing.get(group));
  }
}
