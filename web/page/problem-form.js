// The form: the problem as fields, read into a problem and filled from one.
import {hasConstants, isStrainKind} from './data-file-kinds.js';
import {dataFileNumber} from './typed-number.js';
import {byId, setFlag, setText, setValue} from './dom.js';
import {fieldNumber} from './number-format.js';
import {gaugeUnits, rosetteAngles} from './rosette.js';
import {state} from './state.js';

const axisNames = {G: ['x', 'y', 'z'], P: ['1', '2', '3']};

function tensorCell(row, column) {
  return byId(`t${row + 1}${column + 1}`);
}

function chosenKind() {
  return document.querySelector('input[name="tipo"]:checked')?.value ?? '1';
}

function directionItems() {
  return [...byId('lista-direcciones').children];
}

export function formProblem() {
  return {
    titles: byId('titulos').value.split('\n'),
    kind: chosenKind(),
    units: byId('unidades').value.trim(),
    tensor: [0, 1, 2].map((row) => [0, 1, 2].map((column) => tensorCell(row, column).value)),
    directions: directionItems().map((item) => ({
      key: item.dataset.clave,
      frame: item.querySelector('select').value,
      components: [...item.querySelectorAll('input')].map((input) => input.value),
    })),
    constants: [byId('modulo-e').value, byId('poisson').value],
  };
}

// The numbers of the directions added and not typed yet: every component
// empty.
export function untypedDirections() {
  const numbers = directionItems().map((item, index) =>
    ([...item.querySelectorAll('input')].every((input) => input.value.trim() === '') ? index + 1 : 0));
  return new Set(numbers.filter((number) => number > 0));
}

// Labels that name what the chosen kind and frames mean.
function showKindLabels() {
  const strain = isStrainKind(chosenKind());
  setText(byId('nombre-tensor'), strain ? 'deformaciones tensoriales' : 'esfuerzos');
  // Zero stresses out of the plane are plane stress; zero strains, plane
  // strain.
  setText(byId('nombre-estado-plano'), strain ? 'Deformación plana' : 'Esfuerzo plano');
  for (const symbol of document.querySelectorAll('#tensor .simbolo')) setText(symbol, strain ? 'ε' : 'σ');
  setFlag(byId('elasticas'), 'hidden', !hasConstants(chosenKind()));
  setFlag(byId('roseta'), 'hidden', !strain);
}

// An item's labels are written again only when its number or frame changed
// (`data-rotulo`): the form is refilled at every keystroke.
function numberDirections() {
  directionItems().forEach((item, index) => {
    const number = index + 1;
    const frame = item.querySelector('select').value;
    if (item.dataset.rotulo === `${number} ${frame}`) return;
    item.dataset.rotulo = `${number} ${frame}`;
    const axes = axisNames[frame] ?? axisNames.G;
    setText(item.querySelector('.marco'), `Dirección ${number}: marco`);
    item.querySelectorAll('.componente').forEach((label, axis) => {
      setText(label.firstChild, `Dirección ${number}, componente `);
      setText(label.lastChild, axes[axis]);
    });
    setText(item.querySelector('button'), `Quitar la dirección ${number}`);
  });
  const limit = state.limits?.directions ?? Infinity;
  const full = directionItems().length >= limit;
  setFlag(byId('agregar-direccion'), 'disabled', full);
  setText(byId('aviso-direcciones'), full ? `Ya hay ${limit} direcciones, las más que admite el archivo de datos.` : '');
}

function newDirectionItem() {
  const id = `direccion-${++state.directionIds}`;
  const item = document.createElement('li');
  item.dataset.clave = id;
  item.innerHTML = `<label class="marco" for="${id}-marco"></label>
<select id="${id}-marco"><option value="G">G, ejes generales</option><option value="P">P, ejes principales</option></select>
${[0, 1, 2].map((axis) => `<span class="componente-campo"><label class="componente" for="${id}-${axis}"><span class="oculto"></span><span></span></label><input id="${id}-${axis}" type="text" spellcheck="false"></span>`).join('')}
<button type="button" class="quitar"></button>`;
  byId('lista-direcciones').append(item);
  return item;
}

function showDirection(item, {frame, components}) {
  const select = item.querySelector('select');
  if (![...select.options].some((option) => option.value === frame)) select.add(new Option(`${frame} (no se calcula)`, frame));
  setValue(select, frame);
  item.querySelectorAll('input').forEach((input, axis) => setValue(input, components[axis] ?? ''));
}

function addDirection(direction) {
  const item = newDirectionItem();
  showDirection(item, direction);
  return item;
}

// The form is refilled at every keystroke in the data-file text: a field,
// label or flag is written only when it changes, so that the browser lays
// out again only what did.
// The problem as the engine read it, as the form's fields show it: every
// item the read did not reach left empty.
function fieldsOf(problem) {
  const blank = ['', '', ''];
  return {
    titles: problem.titles,
    kind: problem.kind ? String(problem.kind.value) : '',
    units: problem.units?.text ?? '',
    tensor: problem.tensor?.rows.map((row) => row.map(fieldNumber)) ?? [blank, blank, blank],
    directions: problem.directions.map(({frame, components}) => ({frame, components: components.map(fieldNumber)})),
    constants: problem.elastic ? [fieldNumber(problem.elastic.E), fieldNumber(problem.elastic.nu)] : ['', ''],
    complete: problem.complete,
  };
}

export function showProblem(readProblem) {
  const problem = fieldsOf(readProblem);
  setValue(byId('titulos'), problem.titles.join('\n'));
  for (const button of document.querySelectorAll('input[name="tipo"]')) setFlag(button, 'checked', button.value === problem.kind);
  setValue(byId('unidades'), problem.units);
  problem.tensor.forEach((row, rowIndex) => row.forEach((value, column) => setValue(tensorCell(rowIndex, column), value)));
  const items = directionItems();
  items.slice(problem.directions.length).forEach((item) => item.remove());
  problem.directions.forEach((direction, index) => showDirection(items[index] ?? newDirectionItem(), direction));
  setValue(byId('modulo-e'), problem.constants[0]);
  setValue(byId('poisson'), problem.constants[1]);
  setFlag(byId('simetrico'), 'checked', problem.tensor.every((row, i) => row.every((value, j) => value === problem.tensor[j][i])));
  showKindLabels();
  numberDirections();
  showReadNote(problem.complete);
}

function showReadNote(complete) {
  setText(byId('aviso-formulario'), complete ? '' :
    'El archivo de datos está incompleto o tiene un error: el formulario muestra lo que se pudo leer.');
}

// The field of a number the engine's writer refused: `place` among the
// numbers of the item.
function refusedField({item, index, place}) {
  switch (item) {
    case 'row': return tensorCell(index - 1, place);
    case 'direction': return directionItems()[index - 1].querySelectorAll('input')[place];
    default: return [byId('modulo-e'), byId('poisson')][place];
  }
}

// The fields that show the item of the data file that a read failure names.
function itemFields({item, index}) {
  switch (item) {
    case 'kind': return [...document.querySelectorAll('input[name="tipo"]')];
    case 'units': return [byId('unidades')];
    case 'row': return [0, 1, 2].map((column) => tensorCell(index - 1, column));
    case 'direction': return [...(directionItems()[index - 1]?.querySelectorAll('select, input') ?? [])];
    case 'constants': return [byId('modulo-e'), byId('poisson')];
    default: return [];
  }
}

// Whether every field of numbers holds one, as the data file's writer
// sees it (a blank, slash, asterisk or apostrophe in one would end, split
// or repeat values there): those that do not are named in Spanish.
export function checkNumberFields() {
  const refused = state.engine ? state.engine.writeDataFile(formProblem()).refused : [];
  const wrong = refused.map(refusedField);
  const names = wrong.map((field) => field.labels[0].textContent.trim());
  setText(byId('aviso-campos'), wrong.length === 0 ? '' :
    `Escriba un solo número en cada campo, con coma o punto decimal y sin espacios: revise ${names.join('; ')}.`);
  return wrong;
}

// Marks the fields that hold more than one number, and those whose item the
// program could not read.
export function markInvalidFields(failure) {
  const invalid = new Set([...checkNumberFields(), ...(failure ? itemFields(failure) : [])]);
  for (const field of state.invalidFields) {
    if (!invalid.has(field)) field.removeAttribute('aria-invalid');
  }
  for (const field of invalid) {
    if (!field.hasAttribute('aria-invalid')) field.setAttribute('aria-invalid', 'true');
  }
  state.invalidFields = invalid;
}

// Fills the symmetric component of an off-diagonal one as it is typed.
function mirrorTensorCell(input) {
  const [row, column] = [Number(input.id[1]) - 1, Number(input.id[2]) - 1];
  if (byId('simetrico').checked && row !== column) tensorCell(column, row).value = input.value;
}

function zeroOutOfPlane() {
  for (const index of [0, 1, 2]) {
    tensorCell(2, index).value = '0';
    tensorCell(index, 2).value = '0';
  }
}

// The gauges' labels: each one's angle and the unit its reading is in.
export function showRosetteAngles() {
  const angles = rosetteAngles[byId('roseta-angulos').value];
  document.querySelectorAll('#roseta .angulo').forEach((label, gauge) => setText(label, angles[gauge]));
  const unit = gaugeUnits[byId('roseta-unidad').value];
  for (const label of document.querySelectorAll('#roseta .unidad-galga')) setText(label, unit);
}

// A number typed in a field, or null when the field is empty.
function typedNumber(field) {
  return field.value.trim() === '' ? null : Number(dataFileNumber(field.value));
}

// The engine turns the readings, in the unit chosen, into strains, which
// the tensor holds. The rosette's place fills the
// rest of the tensor, whatever it held: on a free surface (the default: a
// gauge is glued on one) the strain normal to it from Poisson's ratio (the
// rosette's own, or the problem's), which it cannot go without; in plane
// strain none. Neither has shear out of the plane.
function applyRosette() {
  const readings = ['roseta-a', 'roseta-b', 'roseta-c'].map((id) => typedNumber(byId(id)));
  const freeSurface = document.querySelector('input[name="roseta-estado"]:checked').value === 'superficie-libre';
  const poissonRatio = freeSurface ? typedNumber(byId('roseta-poisson')) ??
    (hasConstants(chosenKind()) ? typedNumber(byId('poisson')) : null) : null;
  if (readings.some((reading) => !Number.isFinite(reading)) || Number.isNaN(poissonRatio)) {
    byId('roseta-resultado').textContent = 'Escriba las tres lecturas, y ν si la da, como números.';
    return false;
  }
  const {exx, eyy, exy, gammaXy, ezz} =
    state.engine.rosette(byId('roseta-angulos').value, byId('roseta-unidad').value, readings, poissonRatio);
  if (freeSurface && ezz === null) {
    byId('roseta-resultado').textContent = poissonRatio === null ?
      'En una superficie libre, εzz depende de la relación de Poisson: escríbala aquí (o en las propiedades elásticas), o elija deformación plana. El tensor no cambió.' :
      'La relación de Poisson debe ser menor que 1 para dar εzz en una superficie libre. El tensor no cambió.';
    return false;
  }
  const text = (value) => String(Number(value.toPrecision(7)));
  zeroOutOfPlane();
  tensorCell(0, 0).value = text(exx);
  tensorCell(1, 1).value = text(eyy);
  tensorCell(0, 1).value = text(exy);
  tensorCell(1, 0).value = text(exy);
  let shown = `εxx = ${text(exx)}, εyy = ${text(eyy)}, γxy = ${text(gammaXy)}, εxy = γxy/2 = ${text(exy)}`;
  if (freeSurface) {
    tensorCell(2, 2).value = text(ezz);
    shown += `; en la superficie libre, εzz = −ν(εxx + εyy)/(1 − ν) = ${text(ezz)} y εxz = εyz = 0`;
  } else {
    shown += '; en deformación plana, εzz = εxz = εyz = 0';
  }
  byId('roseta-resultado').textContent = shown;
  return true;
}

// Calls `changed` after every edit that changes the problem. The form then
// holds the whole problem, which it writes out whole: a note that the data
// file could not be read no longer holds.
export function wireForm(onChange) {
  const changed = () => {
    showReadNote(true);
    onChange();
  };
  const form = byId('formulario');
  form.addEventListener('submit', (event) => event.preventDefault());
  form.addEventListener('input', (event) => {
    const field = event.target;
    if (field.closest('#roseta, #resistencias')) return;
    if (field.closest('.celda')) mirrorTensorCell(field);
    if (field.name === 'tipo') showKindLabels();
    if (field.tagName === 'SELECT') numberDirections();
    changed();
  });
  byId('roseta-angulos').addEventListener('change', showRosetteAngles);
  byId('roseta-unidad').addEventListener('change', showRosetteAngles);
  byId('roseta-aplicar').addEventListener('click', () => applyRosette() && changed());
  byId('estado-plano').addEventListener('click', () => {
    zeroOutOfPlane();
    changed();
  });
  byId('agregar-direccion').addEventListener('click', () => {
    const item = addDirection({frame: 'G', components: ['', '', '']});
    numberDirections();
    item.querySelector('input').focus();
    changed();
  });
  byId('lista-direcciones').addEventListener('click', (event) => {
    const button = event.target.closest('button.quitar');
    if (!button) return;
    const item = button.closest('li');
    const next = item.nextElementSibling ?? item.previousElementSibling;
    item.remove();
    numberDirections();
    (next?.querySelector('button') ?? byId('agregar-direccion')).focus();
    changed();
  });
}
