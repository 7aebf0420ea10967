// Makes a built page smaller in place: its one inline script minified, names inside functions
// shortened. Top-level names stay, as the page's own code and its tests may reach them.
//   node MinifyPage.js PAGE.html     (finds terser through NODE_PATH)
'use strict';

const fs = require('node:fs');
const { minify } = require('terser');

(async () => {
  const file = process.argv[2];
  const html = fs.readFileSync(file, 'utf8');
  const open = '<script>';
  const close = '</script>';
  const start = html.indexOf(open);
  const end = html.lastIndexOf(close);
  if (start < 0 || end < start || html.indexOf(open, start + open.length) >= 0) {
    throw new Error(`${file}: expected exactly one inline script`);
  }
  const script = html.slice(start + open.length, end);
  const result = await minify(script, { compress: { passes: 2 }, mangle: true });
  if (result.code.includes(close)) throw new Error(`${file}: the minified script ends itself`);
  fs.writeFileSync(file, html.slice(0, start + open.length) + result.code + html.slice(end));
})().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
