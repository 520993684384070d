// Shows one analysis: the messages, the derived values, the picture and the
// report, and offers their exact bytes for download; or, when the page
// could not analyse, none of them but the reason.
import {derivedValues} from './derived-values.js';
import {showCriteria} from './criteria-view.js';
import {byId, setFlag, setText} from './dom.js';
import {offerDownload, withdrawDownload} from './downloads.js';
import {messagesOf, writeMessages} from './messages-view.js';
import {shownValues} from './number-format.js';
import {showPictureInView} from './picture-in-view.js';
import {showPrintedProblem} from './printed-problem.js';
import {showReportText} from './report-view.js';
import {state} from './state.js';
import {decodeWindows1252} from './windows1252.js';

// The tables of derived values keep their elements while their shape does;
// only the texts that changed are written.
function showDerivedValues(result) {
  const tables = derivedValues(result).map(({heading, units, rows}) => {
    // One format for every value of a table.
    const numbers = shownValues(rows.flatMap(({values}) => values));
    return {
      units,
      caption: units ? `${heading} (${units})` : heading,
      rows: rows.map(({name, meaning, values}) => [name, numbers.splice(0, values.length).join('   '), meaning]),
    };
  });
  const holder = byId('valores');
  const shown = [...holder.children];
  const sameShape = shown.length === tables.length &&
    tables.every(({rows}, index) => shown[index].rows.length === rows.length);
  if (!sameShape) {
    holder.replaceChildren(...tables.map(({rows}) => {
      const table = document.createElement('table');
      table.createCaption();
      for (let index = 0; index < rows.length; index++) {
        const row = table.insertRow();
        for (let cell = 0; cell < 3; cell++) row.insertCell();
      }
      return table;
    }));
  }
  [...holder.children].forEach((table, index) => {
    setText(table.caption, tables[index].caption);
    tables[index].rows.forEach((cells, row) => cells.forEach((text, cell) => setText(table.rows[row].cells[cell], text)));
  });
  // The summary a phone keeps in view: the first pass's principal values.
  const [first] = tables;
  setText(byId('resumen-valores'), first ? `${first.rows[0][0]} = ${first.rows[0][1]} ${first.units}`.trim() : '');
}

// Beside them in the summary, the smallest factor of safety (the governing
// criterion's, as the engine wrote it) and how many messages the results
// hold, a link to them.
function showSummary(result, messageCount) {
  const criteria = result?.criteria;
  const governing = criteria?.factors.find(({criterion}) => criterion === criteria.governing);
  setFlag(byId('resumen-menor'), 'hidden', !governing);
  setText(byId('resumen-factor'), governing?.text ?? '');
  const link = byId('resumen-avisos');
  setFlag(link, 'hidden', messageCount === 0);
  setText(link, messageCount === 1 ? '1 mensaje' : `${messageCount} mensajes`);
}

// An edit that leaves the picture as it was (a title, a comment) leaves it
// shown, and its downloads, as they were.
function showPicture(svgText) {
  if (svgText === state.shownPicture) return;
  state.shownPicture = svgText;
  showPictureInView(svgText);
  if (!svgText) {
    withdrawDownload('descargar-svg');
    withdrawDownload('descargar-png');
    return;
  }
  offerDownload('descargar-svg', () => svgText, 'image/svg+xml;charset=utf-8');
  // Drawn when asked for: a canvas and an image decode are slow.
  offerDownload('descargar-png', null, 'image/png');
}

// Likewise the report: the same text keeps the same bytes to download.
function showReport(report) {
  const text = decodeWindows1252(report);
  if (text === state.shownReport) return;
  state.shownReport = text;
  showReportText(text);
  offerDownload('descargar-informe', () => report, 'text/plain;charset=windows-1252', {when: 'idle'});
}

// While a result is being computed away from the page, the one shown is
// marked as the previous text's.
export function showComputing(computing) {
  setFlag(byId('calculando'), 'hidden', !computing);
  byId('resultados').setAttribute('aria-busy', String(computing));
}

// `untyped`: the numbers of the form's directions not typed yet.
export function showResults(result, untyped) {
  state.result = result;
  showComputing(false);
  const messages = messagesOf(result, untyped);
  writeMessages(messages);
  showPrintedProblem(result.problem);
  showDerivedValues(result);
  showCriteria(result);
  showSummary(result, messages.length);
  showPicture(result.picture);
  showReport(result.report);
}

// Nothing of an earlier result stays on show once the page has failed: the
// reason, in Spanish, instead.
export function showFailure(message) {
  state.result = null;
  showComputing(false);
  writeMessages([{kind: 'error', text: message}]);
  showPrintedProblem(null);
  showDerivedValues(null);
  showCriteria(null);
  showSummary(null, 1);
  showPicture('');
  state.shownReport = null;
  showReportText('');
  withdrawDownload('descargar-informe');
}
