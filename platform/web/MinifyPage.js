// Makes a built page smaller in place: its one inline script minified, names inside functions
// shortened, written in ASCII only (a document with any other character is read as wider text,
// which is slower to decode and to parse); and the compiled code the linker embedded gzipped
// into the mark PackedModule.js leaves for it. Top-level names stay, as the page's own code and
// its tests may reach them.
//   node MinifyPage.js PAGE.html     (finds terser through NODE_PATH)
'use strict';

const fs = require('node:fs');
const zlib = require('node:zlib');
const { minify } = require('terser');

const EMBEDDED = /(wasmBinaryFile=")data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)"/g;
const MARK = '@PACKED_MODULE@';

// The script with its embedded module moved, gzipped, to the mark.
function packed(file, script) {
  const embedded = [...script.matchAll(EMBEDDED)];
  const marks = script.split(MARK).length - 1;
  if (embedded.length !== 1 || marks !== 1) {
    throw new Error(`${file}: expected one embedded module and one mark for it, ` +
                    `found ${embedded.length} and ${marks}`);
  }
  const code = Buffer.from(embedded[0][2], 'base64');
  const gzipped = zlib.gzipSync(code, { level: 9 }).toString('base64');
  return script.replace(EMBEDDED, '$1data:application/octet-stream;base64,"')
    .replace(MARK, () => gzipped);
}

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
  const result = await minify(script, { compress: { passes: 2 }, mangle: true,
                                         format: { ascii_only: true } });
  if (result.code.includes(close)) throw new Error(`${file}: the minified script ends itself`);
  fs.writeFileSync(file, html.slice(0, start + open.length) + packed(file, result.code) +
                         html.slice(end));
})().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
