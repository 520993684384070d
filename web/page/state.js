// Everything the page keeps from one event to the next, in one place.
export const state = {
  // The engine module's WebAssembly bytes, the engine once it has started,
  // and the worker that analyses large texts away from the page (made at the
  // first one).
  engineBinary: null,
  engine: null,
  // The table under way in the "Lote" part: its worker, the name and size
  // of its table, and whether its rows are stresses or strains.
  batchRun: null,
  worker: null,
  // The name the data file goes by in messages and downloads, and whether it
  // is the name of a file the person opened (kept while they edit it) or of
  // a bundled example (dropped at the first edit by hand).
  fileName: 'datos.txt',
  openedFile: false,
  // The line end of the data file the page was given, which its download
  // keeps.
  lineEnd: '\n',
  // The text the engine last read (as the text area holds it), the problem
  // it read there and the form's problem as it stood then, so that a form
  // edit rewrites only the records of what it changed; and the text the
  // form last wrote.
  read: null,
  formWritten: null,
  // Every analysis asked for gets the next number; only the newest one's
  // result is shown. `workerRequest` is the request the worker is busy
  // with, `pending` the newest one waiting for it.
  analysis: 0,
  workerRequest: null,
  pending: null,
  // The limits of a data file, as the engine gives them.
  limits: null,
  // The last result shown, and the report text and picture shown from it.
  result: null,
  shownReport: null,
  // The report's blocks of lines as report-view.js last wrote them.
  shownReportBlocks: [],
  // The messages shown, as the text of their list.
  shownMessages: null,
  shownPicture: null,
  // The picture on screen as picture-view.js keeps it: its SVG's lines and
  // the element each line opens.
  shownPictureLines: null,
  // The problem to store once the page is idle, {text, name}; null when
  // the stored one is the last shown.
  unstored: null,
  // The download links' offers, by link id.
  downloads: new Map(),
  // The material's strengths as typed in their fields, and the problem's
  // units they were typed in (null: none known yet). They and the axes
  // below outlive the page, in the shapes of state-shapes.js.
  strengths: {yield: '', tension: '', compression: '', cohesion: '', friction: '', units: null},
  // The form's fields marked as holding what cannot be read (the strengths'
  // fields are marked apart).
  invalidFields: new Set(),
  // The ids given to the form's direction fields so far.
  directionIds: 0,
  // The rotation of the tensor last shown in the section `giro`.
  rotation: null,
  // The new axes of the section `giro` as typed (by field id, and `forma`:
  // given by angles or by cosines).
  axes: {forma: 'angulos'},
};
