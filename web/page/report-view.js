// The report on screen: blocks of lines, each laid out by the browser only
// while it is on screen (page.css), and rewritten only when one of its lines
// changed, so that a keystroke costs the lines it changes, not the report.
import {byId, setText} from './dom.js';

const linesPerBlock = 32;

export function showReportText(text) {
  const holder = byId('informe');
  const lines = text === '' ? [] : text.split(/(?<=\n)/);
  const blocks = [...holder.children];
  const count = Math.ceil(lines.length / linesPerBlock);
  for (let index = 0; index < count; index++) {
    const blockText = lines.slice(index * linesPerBlock, (index + 1) * linesPerBlock).join('');
    const block = blocks[index];
    if (!block) {
      const added = document.createElement('span');
      added.textContent = blockText;
      holder.append(added);
    } else {
      setText(block, blockText);
    }
  }
  blocks.slice(count).forEach((block) => block.remove());
}
