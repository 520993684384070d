// The engine's JavaScript face: engine.analyse(dataBytes, fileName) gives the
// report, the console bytes and the status of tensor3d and the picture, the
// console text, the status and the principal values of tensor3d-mohr for one
// data file. Each call stands alone.
Module['analyse'] = function (dataBytes, fileName) {
  const bytes = dataBytes instanceof Uint8Array ? dataBytes : new Uint8Array(dataBytes);
  const data = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, data);
  const name = allocateUTF8(String(fileName));
  const copy = (pointer, size) => HEAPU8.slice(pointer, pointer + size);
  const text = (result, which) =>
    copy(_engineText(result, which), _engineTextSize(result, which));
  try {
    let result = 0;
    const reportConsole = captureConsole(() => {
      result = _engineReport(data, bytes.length, name);
    });
    const pictureConsole = captureConsole(() => {
      _enginePicture(result, data, bytes.length, name);
    });
    const passes = [];
    for (let pass = 0; pass < _enginePassCount(result); ++pass) {
      passes.push({
        stress: _enginePassIsStress(result, pass) !== 0,
        units: latin1(text(result, 3 + pass)),
        values: [0, 1, 2].map((k) => _enginePassValue(result, pass, k)),
      });
    }
    const answer = {
      report: text(result, 0),
      console: reportConsole,
      status: _engineStatus(result, 0),
      failure: failureOf(reportConsole),
      picture: new TextDecoder('utf-8').decode(text(result, 1)),
      pictureConsole: new TextDecoder('utf-8').decode(pictureConsole) +
        new TextDecoder('utf-8').decode(text(result, 2)),
      pictureStatus: _engineStatus(result, 1),
      passes: passes,
    };
    _engineFree(result);
    return answer;
  } finally {
    _free(name);
    _free(data);
  }
};

// The units text is Windows-1252 or UTF-8 bytes as read; the page shows it as
// the data file's bytes, one character each.
function latin1(bytes) {
  return Array.from(bytes, (b) => String.fromCharCode(b)).join('');
}

// The bytes written on the console streams while `run` runs, in the order
// written.
function captureConsole(run) {
  const chunks = [];
  const streams = [FS.getStream(1), FS.getStream(2)];
  const saved = streams.map((stream) => stream.stream_ops);
  for (const stream of streams) {
    stream.stream_ops = Object.assign({}, stream.stream_ops, {
      write: (s, buffer, offset, length) => {
        chunks.push(new Uint8Array(buffer.buffer, buffer.byteOffset + offset, length).slice());
        return length;
      },
    });
  }
  try {
    run();
  } finally {
    streams.forEach((stream, i) => {
      stream.stream_ops = saved[i];
    });
  }
  const all = new Uint8Array(chunks.reduce((n, c) => n + c.length, 0));
  let at = 0;
  for (const c of chunks) {
    all.set(c, at);
    at += c.length;
  }
  return all;
}

// The facts of a read failure, from its diagnostic line.
function failureOf(consoleBytes) {
  const line = new TextDecoder('latin1').decode(consoleBytes);
  const match = /severe \((\d+)\): .*, unit (-?\d+), file /.exec(line);
  if (!match) return null;
  return { number: Number(match[1]), unit: Number(match[2]), record: 0, item: null, index: 0 };
}
