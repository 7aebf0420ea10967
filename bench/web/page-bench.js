// Speed of the built page in headless Chromium, medians of 20 runs each:
//  - navigation start to the dialog shown (its elements in place and the next frame drawn);
//  - with every rune and item checked, a click on a rune's check box to the rebuilt rows shown:
//    the frame after it laid out and painted (a message posted from its animation frame callback
//    is handled once that frame's style, layout and paint are done), and for comparison to that
//    callback (before the layout) and to the page's elements complete;
// and the page's size, whole and gzipped.
//   node bench/web/page-bench.js BUILD_DIR/Tavorin-<version>-web.html
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { pathToFileURL } = require('node:url');
const { chromium } = require(require.resolve('playwright-core', {
  paths: [path.join(__dirname, '..', '..', 'tests', 'web')] }));

const RUNS = 20;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

(async () => {
  const pagePath = path.resolve(process.argv[2]);
  const url = pathToFileURL(pagePath).href;
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });

  const loads = [];
  for (let i = 0; i < RUNS; ++i) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(() => {
      // The first frame drawn after the dialog is in place.
      new MutationObserver((_, observer) => {
        if (document.body && document.body.getAttribute('data-state') === 'dialog') {
          observer.disconnect();
          requestAnimationFrame(() => { window.dialogShownMs = performance.now(); });
        }
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-state'] });
    });
    await page.goto(url);
    await page.waitForFunction(() => window.dialogShownMs !== undefined);
    loads.push(await page.evaluate(() => window.dialogShownMs));
    await context.close();
  }

  const page = await browser.newPage();
  await page.goto(url);
  await page.locator('body[data-state=dialog]').waitFor();
  const dialog = page.getByRole('dialog');
  await dialog.getByRole('button', { name: 'All Runes' }).click();
  await dialog.getByRole('button', { name: 'All Items' }).click();
  const box = dialog.getByRole('listbox', { name: 'Runes' })
    .getByRole('option', { name: 'Dern', exact: true }).locator('.pg-box');
  const clicks = [];
  const frames = [];
  const builds = [];
  for (let i = 0; i < 2 * RUNS; ++i) {
    await page.evaluate(() => {
      window.clickMs = new Promise((resolve) => {
        let start = 0;
        document.addEventListener('mousedown', () => {
          start = performance.now();
          window.Page.onIdle = () => {
            window.Page.onIdle = null;
            const built = performance.now() - start;
            requestAnimationFrame(() => {
              const frame = performance.now() - start;
              const channel = new MessageChannel();
              channel.port1.onmessage = () =>
                resolve({built, frame, shown: performance.now() - start});
              channel.port2.postMessage(0);
            });
          };
        }, { once: true, capture: true });
      });
    });
    await box.click();
    const click = await page.evaluate(() => window.clickMs);
    clicks.push(click.shown);
    frames.push(click.frame);
    builds.push(click.built);
  }
  const rows = await dialog.getByRole('grid', { name: 'Runewords' }).getByRole('rowgroup')
    .getByRole('row').count();
  await browser.close();

  const bytes = fs.readFileSync(pagePath);
  console.log(`navigation start to dialog shown: median ${median(loads).toFixed(1)} ms of ${RUNS}`);
  console.log(`click on a rune's check box to ${rows} rows shown: median ` +
              `${median(clicks).toFixed(1)} ms of ${clicks.length} (laid out and painted); its ` +
              `elements complete after ${median(builds).toFixed(1)} ms, the next frame begun ` +
              `after ${median(frames).toFixed(1)} ms`);
  console.log(`page: ${bytes.length} bytes, ${zlib.gzipSync(bytes, { level: 9 }).length} gzipped`);
})();
