// Makes docs/screenshot-web.png: the built page in headless Chromium with the common and
// semi-rare runes, the weapons and the helm ticked and a runeword selected, as a user leaves it.
//   node tests/web/screenshot.js PAGE OUTPUT
'use strict';

const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');

(async () => {
  const [pagePath, output] = process.argv.slice(2);
  // With the scroll bars a desktop browser shows, which the headless default hides.
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'],
    ignoreDefaultArgs: ['--hide-scrollbars'] });
  const page = await browser.newPage({ viewport: { width: 900, height: 640 } });
  await page.goto(pathToFileURL(pagePath).href);
  await page.locator('body[data-state=dialog]').waitFor();
  const dialog = page.getByRole('dialog');
  for (const name of ['Common', 'Semi-Rare', 'All Weapons']) {
    await dialog.getByRole('button', { name }).click();
  }
  await dialog.getByRole('listbox', { name: 'Item types' })
    .getByRole('option', { name: 'Helm' }).locator('.pg-box').click();
  await dialog.getByRole('grid', { name: 'Runewords' }).getByRole('rowgroup')
    .getByRole('row').nth(1).click();
  await page.screenshot({ path: output });
  await browser.close();
})();
