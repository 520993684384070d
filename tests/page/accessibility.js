// The accessibility checks of the page's tests: the violations axe-core
// finds in the page as it stands, one line each, with the elements at fault.
const fs = require('node:fs');

const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

async function violations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => (await window.axe.run(document)).violations
    .map(({id, nodes}) => `${id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`));
}

module.exports = {violations};
