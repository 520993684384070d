// Shows one analysis: the messages, the derived values, the picture and the
// report, and offers their exact bytes for download.

function formatValue(value, plain) {
  if (!Number.isFinite(value)) return String(value);
  if (plain) return value.toFixed(2);
  return Math.abs(value) >= 1e-3 && Math.abs(value) < 1e6 || value === 0 ?
    String(Number(value.toPrecision(6))) : value.toExponential(5);
}

function consoleLines(text) {
  return text.split(/\r?\n/).map((line) => line.trimEnd()).filter((line) => line.trim() !== '');
}

// tensor3d's console lines, the Spanish reading of a read failure, then
// tensor3d-mohr's lines that tensor3d has not already shown: its warnings,
// or its own reason for drawing nothing.
function showMessages(result) {
  const reportLines = consoleLines(decodeWindows1252(result.console));
  const pictureLines = consoleLines(result.pictureConsole).filter((line) => !reportLines.includes(line));
  const messages = [
    ...reportLines.map((text) => ({kind: result.status === 0 ? 'aviso' : 'error', text})),
    ...(result.failure && result.failure.unit === 1 ? [{kind: 'error', text: failureText(result.failure)}] : []),
    ...pictureLines.map((text) => ({kind: result.pictureStatus === 0 ? 'aviso' : 'error', text})),
  ];
  document.getElementById('mensajes').replaceChildren(...messages.map(({kind, text}) => {
    const paragraph = document.createElement('p');
    paragraph.className = `mensaje-${kind}`;
    paragraph.textContent = text;
    return paragraph;
  }));
}

function showDerivedValues(passes, yieldStrength) {
  const tables = derivedValues(passes, yieldStrength).map(({heading, units, rows}) => {
    const table = document.createElement('table');
    table.createCaption().textContent = units ? `${heading} (${units})` : heading;
    for (const {name, meaning, values, plain} of rows) {
      const row = table.insertRow();
      row.insertCell().textContent = name;
      row.insertCell().textContent = values.map((value) => formatValue(value, plain)).join('   ');
      row.insertCell().textContent = meaning;
    }
    return table;
  });
  document.getElementById('valores').replaceChildren(...tables);
}

const svgParser = new DOMParser();
let shownPicture = null;

// An edit that leaves the picture as it was (a title, a comment) leaves it
// shown, and its downloads, as they were.
function showPicture(svgText) {
  if (svgText === shownPicture) return;
  shownPicture = svgText;
  const holder = document.getElementById('diagrama');
  if (!svgText) {
    holder.replaceChildren();
    withdrawDownload('descargar-svg');
    withdrawDownload('descargar-png');
    return;
  }
  const picture = svgParser.parseFromString(svgText, 'image/svg+xml').documentElement;
  holder.replaceChildren(document.importNode(picture, true));
  offerDownload('descargar-svg', () => svgText, 'image/svg+xml;charset=utf-8');
  // Drawn when asked for: a canvas and an image decode are slow.
  offerDownload('descargar-png', null, 'image/png');
}

let shownReport = null;

// Likewise the report: the same text keeps the same bytes to download.
function showReport(report) {
  const text = decodeWindows1252(report);
  if (text === shownReport) return;
  shownReport = text;
  document.getElementById('informe').textContent = text;
  offerDownload('descargar-informe', () => report, 'text/plain;charset=windows-1252', {now: true});
}

function showResults(result, yieldStrength) {
  showMessages(result);
  showDerivedValues(result.passes, yieldStrength);
  showPicture(result.picture);
  showReport(result.report);
}
