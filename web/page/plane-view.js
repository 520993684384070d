// Section `vista-plana`: for a problem whose tensor has its z row and
// column zero, the plane view the engine gives (engine.planeView): θp and
// θs, the faces of the element turned by the typed θ, the picture (circle
// with X and Y, the element at 0, θp and θ) and the worked steps. Shown only
// for a plane tensor; the numbers are the engine's texts.
import {dataFileNumber} from './typed-number.js';
import {byId, setFlag, setText} from './dom.js';
import {state} from './state.js';

// The first pass: the tensor as the data file gives it.
function planeOf(result) {
  const pass = result?.analysis?.passes[0];
  if (!pass || !state.engine) return null;
  const theta = Number(dataFileNumber(byId('plano-theta').value));
  setText(byId('plano-aviso'), Number.isFinite(theta) ? '' : 'Escriba el ángulo θ en grados, por ejemplo 30 o −15.');
  return state.engine.planeView(pass.tensor, pass.quantity, Number.isFinite(theta) ? theta : 0);
}

function item(text) {
  const li = document.createElement('li');
  li.textContent = text;
  return li;
}

export function showPlaneView() {
  const section = byId('vista-plana');
  const view = planeOf(state.result);
  setFlag(section, 'hidden', !view);
  setFlag(byId('ir-vista-plana'), 'hidden', !view);
  if (!view || !section.open) return;
  setText(byId('plano-titulo'), view.title);
  setText(byId('plano-convencion'), view.convention);
  setText(byId('theta-p'), view.thetaP);
  setText(byId('theta-s'), view.thetaS);
  view.faces.forEach(({symbol, value}, k) => {
    setText(byId(`plano-cara-${k}`), symbol);
    setText(byId(`plano-valor-${k}`), value);
  });
  const holder = byId('plano-dibujo');
  const range = document.createRange();
  range.selectNodeContents(holder);
  holder.replaceChildren(range.createContextualFragment(view.picture.slice(view.picture.indexOf('<svg'))));
  byId('plano-pasos').replaceChildren(...view.steps.map(item));
}

export function wirePlaneView() {
  byId('vista-plana').addEventListener('toggle', showPlaneView);
  byId('plano-theta').addEventListener('input', showPlaneView);
  // The plane-stress shortcut leads to the view it makes possible.
  byId('estado-plano').addEventListener('click', () => {
    byId('vista-plana').open = true;
  });
}
