// Makes a built page smaller in place: its one inline script minified, names inside functions
// shortened, written in ASCII only (a document with any other character is read as wider text,
// which is slower to decode and to parse); and the compiled code the linker embedded in the
// script moved out of it, as the same base64, into the text element PackedModule.js reads (a
// long text in a script costs the script's parser time; in an element that is not run it costs
// nothing more than the document's). The code is not compressed there: the browser expands a
// compressed stream on the page's own thread, which took longer than reading the larger text,
// and decodes base64 at once; a web host's compression still shrinks the page on the way.
// Top-level names stay, as the page's own code and its tests may reach them.
//   node MinifyPage.js PAGE.html     (finds terser through NODE_PATH)
'use strict';

const fs = require('node:fs');
const { minify } = require('terser');

const EMBEDDED = /(wasmBinaryFile=")data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)"/g;
const PACKED_ID = 'pg-packed-module';

// The script with its embedded module taken out, and the element that holds it.
function packed(file, script) {
  const embedded = [...script.matchAll(EMBEDDED)];
  const readers = script.split(PACKED_ID).length - 1;
  if (embedded.length !== 1 || readers !== 1) {
    throw new Error(`${file}: expected one embedded module and one reader of ${PACKED_ID}, ` +
                    `found ${embedded.length} and ${readers}`);
  }
  return {
    element: `<script type="text/plain" id="${PACKED_ID}">${embedded[0][2]}</script>\n`,
    script: script.replace(EMBEDDED, '$1data:application/octet-stream;base64,"'),
  };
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
  const { element, script: kept } = packed(file, result.code);
  fs.writeFileSync(file, html.slice(0, start) + element + open + kept + html.slice(end));
})().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
