// Everything the page keeps from one event to the next, in one place.
export const state = {
  // The engine module once it has started, and the worker that analyses
  // large texts away from the page (made at the first one).
  engine: null,
  worker: null,
  // The name the data file goes by in messages and downloads, and whether it
  // is the name of a file the person opened (kept while they edit it) or of
  // a bundled example (dropped at the first edit by hand).
  fileName: 'datos.txt',
  openedFile: false,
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
  shownPicture: null,
  // The download links' offers, by link id.
  downloads: new Map(),
  // The material's strengths as typed in their fields, and the problem's
  // units they were typed in (null: none known yet).
  strengths: {yield: '', tension: '', compression: '', cohesion: '', friction: '', units: null},
  // The ids given to the form's direction fields so far.
  directionIds: 0,
};
