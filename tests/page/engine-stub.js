// Stands in for tensor3d-engine.js until the web build provides it.
function createTensor3dEngine() {
  return Promise.resolve({
    analyse(bytes, name) {
      const text = new TextDecoder('windows-1252').decode(bytes);
      const report = new TextEncoder().encode(`STUB ${name}\r\n${text.replaceAll('\n', '\r\n')}`);
      return {
        report, console: new Uint8Array(), status: 0, failure: null,
        picture: '<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"><circle cx="50" cy="50" r="40" fill="none" stroke="#00f"/></svg>\n',
        pictureConsole: '', pictureStatus: 0,
        passes: [{stress: true, units: 'MPa       ', values: [95.6872, 53.3162, -49.0034]}],
      };
    },
  });
}
