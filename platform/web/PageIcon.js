// Gives a built page its icon inline: the shell's empty icon link (which keeps a browser from
// asking the server for one) becomes a PNG data URL made from an XPM picture, in place.
//   node PageIcon.js PAGE.html ICON.xpm
'use strict';

const fs = require('node:fs');
const zlib = require('node:zlib');

const EMPTY_ICON = '<link rel="icon" href="data:,">';

// The XPM's pixels as RGBA rows; "None" is transparent.
function readXpm(text) {
  const strings = [...text.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => m[1]);
  const [width, height, colourCount, perPixel] = strings[0].trim().split(/\s+/).map(Number);
  const colours = new Map();
  for (const line of strings.slice(1, 1 + colourCount)) {
    const words = line.slice(perPixel).trim().split(/\s+/);
    const value = words[words.indexOf('c') + 1];
    const rgba = /^#[0-9a-f]{6}$/i.test(value)
      ? [1, 3, 5].map((i) => parseInt(value.slice(i, i + 2), 16)).concat(255)
      : [0, 0, 0, 0];
    colours.set(line.slice(0, perPixel), rgba);
  }
  const rows = strings.slice(1 + colourCount, 1 + colourCount + height);
  if (rows.length !== height) throw new Error('the XPM has fewer rows than its header says');
  return {
    width,
    height,
    rows: rows.map((row) => {
      const bytes = [];
      for (let x = 0; x < width; ++x) {
        const colour = colours.get(row.slice(x * perPixel, (x + 1) * perPixel));
        if (!colour) throw new Error(`unknown colour in XPM row "${row}"`);
        bytes.push(...colour);
      }
      return bytes;
    }),
  };
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

function png({ width, height, rows }) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8); // 8-bit RGBA, no interlace
  const scanlines = Buffer.from(rows.flatMap((row) => [0, ...row]));
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(scanlines, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

try {
  const [file, icon] = process.argv.slice(2);
  const html = fs.readFileSync(file, 'utf8');
  const at = html.indexOf(EMPTY_ICON);
  if (at < 0) throw new Error(`${file}: no empty icon link to fill`);
  const url = 'data:image/png;base64,' + png(readXpm(fs.readFileSync(icon, 'ascii'))).toString('base64');
  const link = `<link rel="icon" type="image/png" href="${url}">`;
  fs.writeFileSync(file, html.slice(0, at) + link + html.slice(at + EMPTY_ICON.length));
} catch (error) {
  console.error(error.message);
  process.exit(1);
}
