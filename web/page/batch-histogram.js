// The von Mises histogram of a table as an SVG: one bar per bin the engine
// counted, drawn in the counts' own units (the engine gives the height), so
// that the page scales nothing; each bar tells its bin's limits and count.
import {shownValue} from './number-format.js';

const svgNamespace = 'http://www.w3.org/2000/svg';

function svgElement(name, attributes) {
  const element = document.createElementNS(svgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  return element;
}

export function histogramPicture({edges, counts, scale}) {
  const svg = svgElement('svg', {
    viewBox: `0 ${-scale} ${counts.length} ${scale}`,
    preserveAspectRatio: 'none',
    role: 'img',
    class: 'histograma',
  });
  const title = svgElement('title', {});
  title.textContent = 'Histograma del equivalente de von Mises de las filas analizadas';
  svg.append(title);
  const bars = svgElement('g', {transform: 'scale(1,-1)'});
  counts.forEach((count, bin) => {
    const bar = svgElement('rect', {x: bin, y: 0, width: 1, height: count, class: 'barra'});
    const limits = svgElement('title', {});
    limits.textContent = `de ${shownValue(edges[bin])} a ${shownValue(edges[bin + 1])}: ${count} filas`;
    bar.append(limits);
    bars.append(bar);
  });
  svg.append(bars);
  return svg;
}
