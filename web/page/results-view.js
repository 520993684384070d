// Shows one analysis: the messages, the derived values, the picture and the
// report, and offers their exact bytes for download.

function formatValue(value, plain) {
  if (!Number.isFinite(value)) return String(value);
  if (plain) return value.toFixed(2);
  return Math.abs(value) >= 1e-3 && Math.abs(value) < 1e6 || value === 0 ?
    String(Number(value.toPrecision(6))) : value.toExponential(5);
}

function showMessages(result) {
  const messages = [];
  const consoleText = decodeWindows1252(result.console).trim();
  if (consoleText) messages.push({kind: result.status === 0 ? 'aviso' : 'error', text: consoleText});
  if (result.failure && result.failure.unit === 1) messages.push({kind: 'error', text: failureText(result.failure)});
  const pictureText = result.pictureConsole.trim();
  if (pictureText) messages.push({kind: result.pictureStatus === 0 ? 'aviso' : 'error', text: pictureText});
  const list = messages.map(({kind, text}) => {
    const paragraph = document.createElement('p');
    paragraph.className = `mensaje-${kind}`;
    paragraph.textContent = text;
    return paragraph;
  });
  document.getElementById('mensajes').replaceChildren(...list);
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

function showPicture(svgText) {
  const holder = document.getElementById('diagrama');
  if (!svgText) {
    holder.replaceChildren();
    withdrawDownload('descargar-svg');
    withdrawDownload('descargar-png');
    return;
  }
  const picture = svgParser.parseFromString(svgText, 'image/svg+xml').documentElement;
  holder.replaceChildren(document.importNode(picture, true));
  offerDownload('descargar-svg', svgText, 'image/svg+xml;charset=utf-8');
  // The PNG is drawn when asked for (downloads.js).
  withdrawDownload('descargar-png');
  document.getElementById('descargar-png').href = '#';
  document.getElementById('descargar-png').removeAttribute('aria-disabled');
}

function showResults(result, yieldStrength) {
  showMessages(result);
  showDerivedValues(result.passes, yieldStrength);
  showPicture(result.picture);
  document.getElementById('informe').textContent = decodeWindows1252(result.report);
  offerDownload('descargar-informe', result.report, 'text/plain;charset=windows-1252');
}
