// Section `giro`: the problem's tensor in new axes, given by three angles in
// the convention chosen or by three rows of direction cosines, as the engine
// computes it (R, its check, T′ = R T Rᵀ and its invariants); the axes
// normalised when asked; the rotated tensor made the problem.
import {numberTable} from './companion-parts.js';
import {dataFileNumber} from './typed-number.js';
import {byId, setFlag, setText} from './dom.js';
import {fieldNumber, shownValue} from './number-format.js';
import {axesFieldIds} from './state-shapes.js';
import {state} from './state.js';
import {encodeWindows1252} from './windows1252.js';

const cells = [0, 1, 2].flatMap((i) => [0, 1, 2].map((j) => [i, j]));
const cosineField = (i, j) => byId(`giro-l${i + 1}${j + 1}`);

function typedNumber(field) {
  const typed = field.value.trim();
  return typed === '' ? 0 : Number(dataFileNumber(typed));
}

function byCosines() {
  return document.querySelector('input[name="giro-forma"]:checked')?.value === 'cosenos';
}

function rotationOf(tensor, {normalised = false} = {}) {
  if (!byCosines()) {
    const angles = ['giro-a', 'giro-b', 'giro-c'].map((id) => typedNumber(byId(id)));
    return state.engine.rotate(tensor, byId('giro-convencion').value, angles);
  }
  const cosines = cells.map(([i, j]) => typedNumber(cosineField(i, j)));
  return state.engine.rotate(tensor, normalised ? 'cosenos-normalizados' : 'cosenos', cosines);
}

function showRotated(rotation) {
  const holder = byId('giro-resultado');
  if (!rotation.rotated) {
    holder.replaceChildren();
    return;
  }
  const {tensor, invariants, original, differences, planes} = rotation.rotated;
  const matrix = numberTable('Tensor en los nuevos ejes, T′ = R T Rᵀ', ['', 'x′', 'y′', 'z′'],
    tensor.map((values, i) => [['x′', 'y′', 'z′'][i],
      ...values.map((value, j) => ({id: `t-girado-${i + 1}${j + 1}`, value}))]));
  const check = numberTable('Comprobación: los invariantes no cambian', ['', 'T′', 'T', 'Diferencia'],
    ['i1', 'i2', 'i3'].map((name, k) => [`I${k + 1}`, invariants[name], original[name], differences[k]]));
  const axes = numberTable('Matriz R (cada fila: un nuevo eje en x, y, z)', ['', 'x', 'y', 'z'],
    rotation.axes.map((values, i) => [['x′', 'y′', 'z′'][i], ...values]));
  const parts = [axes, matrix, check];
  if (byId('giro-en-circulos').checked) {
    parts.push(numberTable('Planos normales a los nuevos ejes como puntos de los círculos de Mohr',
      ['Plano normal a', 'Normal', 'Cortante'], planes.map((p, i) => [['x′', 'y′', 'z′'][i], p.normal, p.shear])));
    // The first pass's picture with these planes as its points, drawn by the engine.
    const svg = state.read && state.engine.rotatedPoints(encodeWindows1252(state.read.text), planes);
    if (svg) {
      const picture = document.createElement('div');
      picture.id = 'giro-dibujo';
      picture.append(document.createRange().createContextualFragment(svg.slice(svg.indexOf('<svg'))));
      parts.push(picture);
    }
  }
  holder.replaceChildren(...parts);
}

// Shows the rotation of the first pass's tensor of `companion`.
export function showRotation(companion) {
  setFlag(byId('giro-angulos'), 'hidden', byCosines());
  setFlag(byId('giro-cosenos'), 'hidden', !byCosines());
  const tensor = companion?.passes[0]?.tensor;
  if (!tensor) {
    setText(byId('giro-aviso'), 'No hay un tensor que girar: el problema no se pudo leer.');
    byId('giro-resultado').replaceChildren();
    return;
  }
  setText(byId('giro-convenio'), `${companion.conventions.rotation} ${companion.conventions.normalisation}`);
  const rotation = rotationOf(tensor);
  state.rotation = rotation;
  const offer = byCosines() && rotation.status !== 'ortonormales' && rotation.normalised !== null;
  setText(byId('giro-aviso'), rotation.status === 'ortonormales' ? '' :
    `${rotation.note} (Mayor desviación de R·Rᵀ respecto de I: ${shownValue(rotation.largestDeviation)}.)`);
  setFlag(byId('giro-normalizar'), 'hidden', !offer);
  setFlag(byId('giro-usar'), 'disabled', !rotation.rotated);
  showRotated(rotation);
}

// The typed cosines replaced by the normalised axes.
export function normaliseAxes(companion) {
  const tensor = companion?.passes[0]?.tensor;
  if (!tensor) return;
  const rotation = rotationOf(tensor, {normalised: true});
  if (!rotation.normalised) return;
  for (const [i, j] of cells) cosineField(i, j).value = String(rotation.normalised[i][j]);
}

// The rotated tensor's nine components, as the data file's rows: the fewest
// digits that read back as the single-precision number the programs hold.
export function rotatedRows() {
  return state.rotation?.rotated?.tensor.map((values) => values.map((value) => fieldNumber(Math.fround(value)))) ?? null;
}

const radios = 'input[name="giro-forma"]';

// The new axes as typed, kept in the page's state (a shared link carries them).
export function keepAxesFields() {
  const axes = {forma: document.querySelector(`${radios}:checked`)?.value ?? state.axes.forma};
  for (const id of axesFieldIds) {
    const field = byId(id);
    axes[id] = field.type === 'checkbox' ? field.checked : field.value;
  }
  state.axes = axes;
}

// The fields of the new axes as the page's state holds them.
export function showAxesFields() {
  for (const radio of document.querySelectorAll(radios)) radio.checked = radio.value === state.axes.forma;
  for (const id of axesFieldIds) {
    const field = byId(id);
    const value = state.axes[id];
    if (field.type === 'checkbox' && typeof value === 'boolean') field.checked = value;
    else if (typeof value === 'string') field.value = value;
  }
}
