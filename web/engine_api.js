// The engine's JavaScript face: engine.analyse(dataBytes, fileName,
// strengths) reads and analyses one data file once and gives one object (see
// the README: the engine's JavaScript interface). `strengths`, optional, holds
// the texts typed for the failure criteria, {yield, tension, compression,
// cohesion, friction}: read, checked and measured in the same call, as they
// change the picture too. Each call stands alone.
Module['analyse'] = function (dataBytes, fileName, strengths) {
  const bytes = dataBytes instanceof Uint8Array ? dataBytes : new Uint8Array(dataBytes);
  return Module['analyseDataFile'](bytes, String(fileName), strengths ?? null);
};

// engine.rosette(layout, readings, poissonRatio): the strains of a strain
// rosette's point, {exx, eyy, gammaXy, exy, ezz}, for the layout
// 'rectangular' or 'delta'; ezz, the strain normal to a free surface, is
// null without a Poisson's ratio below 1 (poissonRatio null: none given).
Module['rosette'] = function (layout, readings, poissonRatio) {
  return Module['rosetteStrains'](String(layout), readings[0], readings[1], readings[2], poissonRatio ?? NaN);
};
