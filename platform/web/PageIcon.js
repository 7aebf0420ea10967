// Gives a built page its icon inline: the shell's empty icon link (which keeps a browser from
// asking the server for one) becomes a data URL of the icon's PNG, which the build made from
// the program's XPM; the dialog's title bar shows the same picture.
//   node PageIcon.js PAGE.html ICON.png
'use strict';

const fs = require('node:fs');

const EMPTY_ICON = '<link rel="icon" href="data:,">';

try {
  const [file, icon] = process.argv.slice(2);
  const html = fs.readFileSync(file, 'utf8');
  const at = html.indexOf(EMPTY_ICON);
  if (at < 0) throw new Error(`${file}: no empty icon link to fill`);
  const url = 'data:image/png;base64,' + fs.readFileSync(icon).toString('base64');
  const link = `<link rel="icon" type="image/png" href="${url}">`;
  fs.writeFileSync(file, html.slice(0, at) + link + html.slice(at + EMPTY_ICON.length));
} catch (error) {
  console.error(error.message);
  process.exit(1);
}
