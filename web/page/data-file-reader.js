// Reads a data file's text into the problem the form shows. The program
// itself reads the file (the engine); this reader only fills the form, record
// by record as the program does: a read takes the values it needs from as
// many records as it must, values left over on a record are ignored, a slash
// ends a read, "3*0.0" repeats a value and two commas leave a value empty.

const endOfRead = Symbol('slash');

function recordValues(record) {
  const values = [];
  let at = 0;
  let afterValue = false;
  while (at < record.length) {
    const character = record[at];
    if (character === ' ' || character === '\t') {
      at++;
    } else if (character === ',') {
      if (!afterValue) values.push(null);
      afterValue = false;
      at++;
    } else if (character === '/') {
      values.push(endOfRead);
      break;
    } else {
      let token = '';
      if (character === "'") {
        at++;
        while (at < record.length && !(record[at] === "'" && record[at + 1] !== "'")) {
          token += record[at];
          at += record[at] === "'" ? 2 : 1;
        }
        at++;
      } else {
        while (at < record.length && !' \t,/'.includes(record[at])) token += record[at++];
      }
      const repeat = /^([0-9]+)\*(.*)$/.exec(token);
      if (repeat) {
        for (let copy = 0; copy < Number(repeat[1]); copy++) values.push(repeat[2] === '' ? null : repeat[2]);
      } else {
        values.push(token);
      }
      afterValue = true;
    }
  }
  return values;
}

class RecordCursor {
  constructor(text) {
    this.records = text.split(/\r?\n/);
    if (this.records.at(-1) === '') this.records.pop();
    this.next = 0;
  }

  skip() {
    this.next++;
  }

  // The values of one read of `count` items: '' for an item left empty, and
  // null for the whole read when the file ends first.
  read(count) {
    const values = [];
    while (values.length < count) {
      if (this.next >= this.records.length) return null;
      const found = recordValues(this.records[this.next++]);
      for (const value of found) {
        if (value === endOfRead) return values.concat(Array(count - values.length).fill(''));
        if (values.length < count) values.push(value ?? '');
      }
    }
    return values;
  }
}

// The problem as far as the file holds it; `complete` tells whether every
// read found its values.
function readDataFile(text) {
  const cursor = new RecordCursor(text);
  const problem = {
    titles: cursor.records.slice(0, 5),
    kind: '', units: '', tensor: [['', '', ''], ['', '', ''], ['', '', '']],
    directions: [], constants: ['', ''], complete: false,
  };
  cursor.next = 5;
  const kind = cursor.read(1);
  if (!kind) return problem;
  problem.kind = kind[0];
  cursor.skip();
  const units = cursor.read(1);
  if (!units) return problem;
  problem.units = units[0];
  cursor.skip();
  for (let row = 0; row < 3; row++) {
    const values = cursor.read(3);
    if (!values) return problem;
    problem.tensor[row] = values;
  }
  const count = cursor.read(1);
  if (!count) return problem;
  for (let index = 0; index < Math.min(Number.parseInt(count[0], 10) || 0, 20); index++) {
    const values = cursor.read(4);
    if (!values) return problem;
    problem.directions.push({frame: values[0], components: values.slice(1)});
  }
  if (problem.kind === '3' || problem.kind === '4') {
    cursor.skip();
    const constants = cursor.read(2);
    if (!constants) return problem;
    problem.constants = constants;
  }
  problem.complete = true;
  return problem;
}
