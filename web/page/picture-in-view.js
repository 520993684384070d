// The picture is patched only while it is on screen: off screen, a
// keystroke's drawing waits, and the newest one is shown as the picture comes
// into view, before it is printed and before the full-screen view copies it.
// Patching a picture no one sees cost a keystroke a third of its work. The
// picture waiting is hidden (page.css), so that the frame that scrolls it in
// never shows an earlier problem's drawing.
import {byId} from './dom.js';
import {showPictureText} from './picture-view.js';

const picture = {
  // Whether the picture's place is on screen; until the browser says, it is
  // taken to be.
  inView: true,
  // The drawing not shown yet (a string; '' for none), or null.
  waiting: null,
};

// Shows the newest drawing, if one is waiting.
export function bringPictureUpToDate() {
  if (picture.waiting === null) return;
  const svgText = picture.waiting;
  picture.waiting = null;
  showPictureText(svgText);
  delete byId('diagrama').dataset.atrasado;
}

// Shows `svgText` (the SVG; '' for none) now if the picture is in view, or
// once it comes into view. No picture, or the first after none, is shown at
// once: there is nothing to patch.
export function showPictureInView(svgText) {
  picture.waiting = svgText;
  const holder = byId('diagrama');
  if (picture.inView || !svgText || !holder.firstChild) {
    bringPictureUpToDate();
    return;
  }
  if (!('atrasado' in holder.dataset)) holder.dataset.atrasado = '';
}

export function wirePictureInView() {
  new IntersectionObserver((entries) => {
    picture.inView = entries[entries.length - 1].isIntersecting;
    if (picture.inView) bringPictureUpToDate();
  }).observe(byId('diagrama'));
  window.addEventListener('beforeprint', bringPictureUpToDate);
}
