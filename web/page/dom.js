// The page's elements, and writing to them only what changed, so that the
// browser lays out again only what did.
export function byId(id) {
  return document.getElementById(id);
}

// A text that replaces the one text an element holds changes that text
// node: the browser then lays out that text again, where a new node would
// have it style the node and lay it out anew.
export function setText(element, text) {
  if (element.textContent === text) return;
  const only = element.firstChild;
  if (text !== '' && only?.nodeType === Node.TEXT_NODE && only === element.lastChild) only.data = text;
  else element.textContent = text;
}

export function setValue(field, value) {
  if (field.value !== value) field.value = value;
}

export function setFlag(element, name, on) {
  if (element[name] !== on) element[name] = on;
}
