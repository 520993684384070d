// The engine's JavaScript face: engine.analyse(dataBytes, {fileName,
// strengths}) reads and analyses one data file once and gives one object
// (docs/dev/engine.md). `fileName` is the data file as diagnostics name it;
// `strengths`, optional, holds the texts typed for the failure criteria,
// {yield, tension, compression, cohesion, friction}: read, checked and
// measured in the same call, as they change the picture too. Each call
// stands alone.
Module['analyse'] = function (dataBytes, {fileName, strengths}) {
  const bytes = dataBytes instanceof Uint8Array ? dataBytes : new Uint8Array(dataBytes);
  return Module['analyseDataFile'](bytes, {fileName: String(fileName), strengths: strengths ?? null});
};

// engine.writeDataFile(problem): the form's problem, {titles, kind, units,
// tensor, directions: [{frame, components}], constants}, numbers as typed,
// written by the data file's writer: {text, records, refused}. `text` is
// null when a field holds more than one value; `refused` names each such
// field, {item ('row', 'direction', 'constants'), index, place}; `records`
// holds each item's records (kind, units, rows, count, directions,
// constants), null for one with a refused number.
Module['writeDataFile'] = function (problem) {
  const texts = (values) => values.map(String);
  return Module['writtenDataFile']({
    titles: texts(problem.titles), kind: Number(problem.kind), units: String(problem.units),
    tensor: problem.tensor.map(texts),
    directions: problem.directions.map(({frame, components}) => ({frame: String(frame), components: texts(components)})),
    constants: texts(problem.constants),
  });
};

// engine.rosette(layout, unit, readings, poissonRatio): the strains of a
// strain rosette's point, {exx, eyy, gammaXy, exy, ezz}, for the layout
// 'rectangular' or 'delta' and readings in `unit`, 'microdeformacion',
// 'mm/m' or 'adimensional'; ezz, the strain normal to a free surface, is
// null without a Poisson's ratio below 1 (poissonRatio null: none given).
Module['rosette'] = function (layout, unit, readings, poissonRatio) {
  return Module['rosetteStrains'](String(layout), String(unit), readings[0], readings[1], readings[2],
    poissonRatio ?? NaN);
};

// engine.rotate(tensor, convention, values): the tensor (three rows) in new
// axes given by three angles in degrees, convention 'zyx' (about z, y', x'')
// or 'zxz' (Euler), or by three rows of direction cosines, 'cosenos' as
// given or 'cosenos-normalizados'; {status, note, largestDeviation,
// determinant, rowLengths, axes, normalised, rotated} (see the README).
const axesGiven = ['zyx', 'zxz', 'cosenos', 'cosenos-normalizados'];

Module['rotate'] = function (tensor, convention, values) {
  if (!axesGiven.includes(convention)) throw new RangeError(`unknown axes: ${convention}`);
  return Module['tensorInAxes'](tensor.flat(), convention, values.flat());
};

// engine.planeView(tensor, quantity, theta): the plane view of a tensor
// (three rows) whose z row and column are zero, quantity 'stress' or
// 'strain', with the element turned by theta degrees; null when it is not
// plane. {title, convention, thetaP, thetaS, faces: [{symbol, value}],
// steps, picture}, the numbers as text.
Module['planeView'] = function (tensor, quantity, theta) {
  return Module['planeViewOf'](tensor.flat(), String(quantity), Number(theta));
};

// engine.analyseTable(settings, table): the settings object of the page's
// Lote part (tensor3d-lote's options by name without dashes: {conservar:
// true, fluencia: '250', columnas: {id: 'Element', xx: 'S11'}}) run on one
// table, pulled by table.read(size)
// (a Uint8Array, empty at the end) and written by table.write(bytes) (a view
// into the engine's memory: copy it) in the table's dialect, with
// table.progress(rows, bytesRead) after each block. Gives {problem} (the
// refusal's text) or {summary} and perhaps {note} (what the program says
// before the run).
Module['analyseTable'] = function (settings, table) {
  return Module['analyseTableOf'](settings, table);
};
