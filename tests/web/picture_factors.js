// The table of safety factors in a picture of tensor3d-mohr, read back from
// its SVG text: each listed criterion's name, its value as written and the
// reason under it (the footnote's lines joined), and the names of those that
// govern, one per group of materials that has factors ("Rige: Tresca" for
// one group, "dúctiles: Tresca"... under "Rige, por material:" for several).
'use strict';

const unescaped = (text) => text.replaceAll('&lt;', '<').replaceAll('&gt;', '>').replaceAll('&amp;', '&');

function pictureFactors(svg) {
  const factors = [];
  const governing = [];
  let current = null;
  for (const [, classes, text] of svg.matchAll(/<text [^>]*class="([^"]*)"[^>]*>([^<]*)<\/text>/g)) {
    const words = classes.split(' ');
    const value = unescaped(text);
    if (words.includes('factor-name')) {
      current = {name: value, text: '', reason: ''};
      factors.push(current);
    } else if (current && words.includes('factor-value')) {
      current.text = value;
    } else if (current && words.includes('footnote')) {
      current.reason = current.reason === '' ? value : `${current.reason} ${value}`;
    } else {
      current = null;
      if (words.includes('governing')) governing.push(value.replace(/^[^:]*: /, ''));
    }
  }
  return {factors, governing};
}

module.exports = {pictureFactors};
