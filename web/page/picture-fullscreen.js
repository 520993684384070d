// The picture full-screen, for a phone above all: on a narrow screen the
// 900-px drawing either shrinks until its words cannot be read or slides in
// a box as wide as the thumb. Opened with "Ver a pantalla completa", a copy
// of the picture as it stands fills the screen at a size whose smallest word
// is `readableSize` CSS pixels; a finger or the mouse drags it, two fingers,
// the wheel, the keys + and − or the buttons zoom it, the arrow keys move
// it. "Cerrar" or Escape closes it and returns to the button.
import {byId} from './dom.js';
import {bringPictureUpToDate} from './picture-in-view.js';

// The smallest text on screen at the first zoom, in CSS pixels.
const readableSize = 12;
// One press of + or −, one notch of the wheel.
const zoomStep = 1.25;
// One press of an arrow key, in CSS pixels.
const arrowStep = 40;
// How far past the first zoom the person may zoom in.
const deepestZoom = 4;

// The smallest font size of the picture's texts (not their subscripts), in
// the drawing's own units.
function smallestTextSize(svg) {
  let smallest = Infinity;
  for (const text of svg.querySelectorAll('text')) {
    if (text.textContent.trim() !== '') smallest = Math.min(smallest, parseFloat(getComputedStyle(text).fontSize));
  }
  return Number.isFinite(smallest) ? smallest : readableSize;
}

function centre(points) {
  const sum = points.reduce((total, {x, y}) => ({x: total.x + x, y: total.y + y}), {x: 0, y: 0});
  return {x: sum.x / points.length, y: sum.y / points.length};
}

function spread(points) {
  return points.length < 2 ? 0 : Math.hypot(points[0].x - points[1].x, points[0].y - points[1].y);
}

// The copy of the picture in `view`, moved and zoomed by a CSS transform of
// `stage`: a point of the drawing at (u, v) is on screen at
// (x + u·scale, y + v·scale) from the view's corner.
function viewer(view, stage) {
  const at = {x: 0, y: 0, scale: 1, least: 1, most: 1, width: 0, height: 0};

  // The drawing never leaves the view: a side narrower than the view is
  // centred, a wider one keeps the view covered.
  function place() {
    const width = at.width * at.scale;
    const height = at.height * at.scale;
    const clamp = (offset, size, room) => (size <= room ? (room - size) / 2 : Math.min(0, Math.max(room - size, offset)));
    at.x = clamp(at.x, width, view.clientWidth);
    at.y = clamp(at.y, height, view.clientHeight);
    stage.style.transform = `translate(${at.x}px, ${at.y}px) scale(${at.scale})`;
  }

  function zoomAt(point, scale) {
    const next = Math.min(at.most, Math.max(at.least, scale));
    at.x = point.x - (point.x - at.x) * (next / at.scale);
    at.y = point.y - (point.y - at.y) * (next / at.scale);
    at.scale = next;
    place();
  }

  return {
    // A new copy, its smallest text at `readableSize`, its top left corner in view.
    show(svg) {
      stage.replaceChildren(svg);
      const box = svg.viewBox.baseVal;
      at.width = box?.width || svg.width.baseVal.value;
      at.height = box?.height || svg.height.baseVal.value;
      svg.setAttribute('width', at.width);
      svg.setAttribute('height', at.height);
      const first = Math.max(1, readableSize / smallestTextSize(svg));
      const whole = Math.min(view.clientWidth / at.width, view.clientHeight / at.height);
      Object.assign(at, {x: 0, y: 0, scale: first, least: Math.min(first, whole), most: first * deepestZoom});
      place();
    },
    moveBy(dx, dy) {
      at.x += dx;
      at.y += dy;
      place();
    },
    zoomAt,
    scale: () => at.scale,
    zoomBy(factor) {
      zoomAt({x: view.clientWidth / 2, y: view.clientHeight / 2}, at.scale * factor);
    },
  };
}

// Drags and pinches: each pointer down on the view moves the drawing with
// it; with two, their spread zooms it about their centre.
function wirePointers(view, picture) {
  const pointers = new Map();
  const local = (event) => {
    const box = view.getBoundingClientRect();
    return {x: event.clientX - box.left, y: event.clientY - box.top};
  };
  view.addEventListener('pointerdown', (event) => {
    view.setPointerCapture(event.pointerId);
    pointers.set(event.pointerId, local(event));
  });
  view.addEventListener('pointermove', (event) => {
    if (!pointers.has(event.pointerId)) return;
    const before = [...pointers.values()];
    pointers.set(event.pointerId, local(event));
    const after = [...pointers.values()];
    const [from, to] = [centre(before), centre(after)];
    picture.moveBy(to.x - from.x, to.y - from.y);
    if (spread(before) > 0) picture.zoomAt(to, picture.scale() * spread(after) / spread(before));
  });
  for (const ending of ['pointerup', 'pointercancel']) {
    view.addEventListener(ending, (event) => pointers.delete(event.pointerId));
  }
  view.addEventListener('wheel', (event) => {
    event.preventDefault();
    picture.zoomAt(local(event), picture.scale() * zoomStep ** (-Math.sign(event.deltaY)));
  }, {passive: false});
}

const keyMoves = {ArrowLeft: [1, 0], ArrowRight: [-1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1]};
const keyZooms = {'+': zoomStep, '=': zoomStep, '-': 1 / zoomStep};

function wireKeys(view, picture) {
  view.addEventListener('keydown', (event) => {
    const move = keyMoves[event.key];
    const zoom = keyZooms[event.key];
    if (move) picture.moveBy(move[0] * arrowStep, move[1] * arrowStep);
    else if (zoom) picture.zoomBy(zoom);
    else return;
    event.preventDefault();
  });
}

export function wireFullscreenPicture() {
  const opener = byId('diagrama-pantalla');
  const dialog = byId('visor-diagrama');
  const view = byId('visor-vista');
  const stage = view.firstElementChild;
  const picture = viewer(view, stage);
  wirePointers(view, picture);
  wireKeys(view, picture);
  byId('visor-acercar').addEventListener('click', () => picture.zoomBy(zoomStep));
  byId('visor-alejar').addEventListener('click', () => picture.zoomBy(1 / zoomStep));
  byId('visor-cerrar').addEventListener('click', () => dialog.close());
  // A phone turned sideways: the drawing placed again in the new screen.
  window.addEventListener('resize', () => {
    if (dialog.open) picture.moveBy(0, 0);
  });
  dialog.addEventListener('close', () => {
    stage.replaceChildren();
    opener.focus();
  });
  opener.addEventListener('click', () => {
    bringPictureUpToDate();
    const svg = byId('diagrama').querySelector('svg');
    if (!svg) return;
    dialog.showModal();
    picture.show(svg.cloneNode(true));
    view.focus();
  });
}
