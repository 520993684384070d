// The report on screen: blocks of lines, each laid out by the browser only
// while it is on screen (page.css), and rewritten only when one of its lines
// changed, so that a keystroke costs the lines it changes, not the report.
import {byId, setText} from './dom.js';
import {state} from './state.js';

const linesPerBlock = 32;

// `text` cut after every linesPerBlock-th line end.
function blocksOf(text) {
  const blocks = [];
  for (let start = 0; start < text.length;) {
    let end = start;
    for (let line = 0; line < linesPerBlock && end < text.length; line++) {
      const lineEnd = text.indexOf('\n', end);
      end = lineEnd === -1 ? text.length : lineEnd + 1;
    }
    blocks.push(text.slice(start, end));
    start = end;
  }
  return blocks;
}

export function showReportText(text) {
  const holder = byId('informe');
  const blocks = blocksOf(text);
  const shown = state.shownReportBlocks;
  blocks.forEach((blockText, index) => {
    if (index >= shown.length) {
      const added = document.createElement('span');
      added.textContent = blockText;
      holder.append(added);
    } else if (shown[index] !== blockText) {
      setText(holder.children[index], blockText);
    }
  });
  while (holder.children.length > blocks.length) holder.lastElementChild.remove();
  state.shownReportBlocks = blocks;
}
