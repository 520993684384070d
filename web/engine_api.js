// The engine's JavaScript face: engine.analyse(dataBytes, fileName) gives the
// report, the console bytes, the status and a read failure's facts of
// tensor3d, and the picture, the console text, the status and the principal
// values of tensor3d-mohr for one data file. Each call stands alone.
Module['analyse'] = function (dataBytes, fileName) {
  const bytes = dataBytes instanceof Uint8Array ? dataBytes : new Uint8Array(dataBytes);
  const data = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, data);
  const name = allocateUTF8(String(fileName));
  const result = _engineAnalyse(data, bytes.length, name);
  _free(name);
  _free(data);
  const text = (which) =>
    HEAPU8.slice(_engineText(result, which), _engineText(result, which) + _engineTextSize(result, which));
  const utf8 = (which) => new TextDecoder('utf-8').decode(text(which));
  try {
    const passes = [];
    for (let pass = 0; pass < _enginePassCount(result); ++pass) {
      passes.push({
        stress: _enginePassIsStress(result, pass) !== 0,
        units: latin1(text(4 + pass)),
        values: [0, 1, 2].map((k) => _enginePassValue(result, pass, k)),
      });
    }
    return {
      report: text(0),
      console: text(1),
      status: _engineStatus(result, 0),
      failure: failureOf(result),
      picture: utf8(2),
      pictureConsole: utf8(3),
      pictureStatus: _engineStatus(result, 1),
      passes: passes,
    };
  } finally {
    _engineFree(result);
  }
};

// The units text is the data file's bytes (Windows-1252 or UTF-8): one
// character each.
function latin1(bytes) {
  return Array.from(bytes, (b) => String.fromCharCode(b)).join('');
}

const failureItems = ['kind', 'units', 'row', 'count', 'direction', 'constants'];

function failureOf(result) {
  if (_engineFailure(result, 0) === 0) return null;
  return {
    number: _engineFailure(result, 1),
    unit: _engineFailure(result, 2),
    record: _engineFailure(result, 3),
    item: failureItems[_engineFailure(result, 4)],
    index: _engineFailure(result, 5),
  };
}

// engine.rosette(layout, readings, poissonRatio): the strains of a rosette's
// point, {exx, eyy, gammaXy, exy, ezz}, layout 'rectangular' or 'delta';
// ezz, the strain normal to a free surface, is null without a Poisson's
// ratio below 1.
Module['rosette'] = function (layout, readings, poissonRatio) {
  const out = _malloc(5 * 8);
  try {
    _engineRosette(layout === 'delta' ? 1 : 0, readings[0], readings[1], readings[2], poissonRatio ?? NaN, out);
    const [exx, eyy, gammaXy, exy, ezz] = HEAPF64.slice(out / 8, out / 8 + 5);
    return {exx, eyy, gammaXy, exy, ezz: Number.isNaN(ezz) ? null : ezz};
  } finally {
    _free(out);
  }
};

// The student's companion of a data file's problem (engine.companion) and its
// tensor in other axes (engine.rotation), as the engine computes them: plain
// objects of numbers and Spanish notes, for the page to lay out.
function jsonOf(json) {
  try {
    const start = _engineJsonText(json);
    return JSON.parse(new TextDecoder('utf-8').decode(HEAPU8.slice(start, start + _engineJsonSize(json))));
  } finally {
    _engineJsonFree(json);
  }
}

Module['companion'] = function (dataBytes, fileName) {
  const bytes = dataBytes instanceof Uint8Array ? dataBytes : new Uint8Array(dataBytes);
  const data = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, data);
  const name = allocateUTF8(String(fileName));
  try {
    return jsonOf(_engineCompanion(data, bytes.length, name));
  } finally {
    _free(name);
    _free(data);
  }
};

// `tensor`: the nine components by rows; `given`: 'zyx' or 'zxz' with three
// angles in degrees, or 'cosenos' or 'cosenos-normalizados' with nine
// direction cosines by rows.
const axesGiven = ['zyx', 'zxz', 'cosenos', 'cosenos-normalizados'];

Module['rotation'] = function (tensor, given, values) {
  const numbers = _malloc(18 * 8);
  HEAPF64.set(tensor, numbers / 8);
  HEAPF64.set(values, numbers / 8 + 9);
  try {
    if (!axesGiven.includes(given)) throw new RangeError(`unknown axes: ${given}`);
    return jsonOf(_engineRotation(numbers, axesGiven.indexOf(given), numbers + 72));
  } finally {
    _free(numbers);
  }
};
