// Speed of the built page in headless Chromium, medians of 20 runs each:
//  - navigation start to the dialog shown (its elements in place and the next frame drawn);
//  - with every rune and item checked, a click on a rune's check box to the rebuilt rows shown
//    (the frame after it laid out and painted), with the page's elements complete and the frame
//    begun on the way; and for comparison the same click when the runeword list stays empty;
// beside the same change of its elements by plain script, all toggles in one go (the floor),
// and a toggle at a time after a drawn frame, as a click finds the page (where every row
// removed has been laid out); and the page's size, whole and
// gzipped. Given the floor page too (bench/web/FloorPage.cpp,
// built with the page), its navigation is measured interleaved with the page's and the ratio
// printed.
//   node bench/web/page-bench.js BUILD_DIR/Tavorin-<version>-web.html [BUILD_DIR/bench/web/floor-page.html]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { pathToFileURL } = require('node:url');
const { chromium } = require(require.resolve('playwright-core', {
  paths: [path.join(__dirname, '..', '..', 'tests', 'web')] }));

const RUNS = 20;
const IDLE_MS = 100;
const FRAME_MS = 1000 / 60;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

// Clicks on a check box, each once the page has been idle a while and at a random point of the
// display's frame, as a user's clicks come; for each, the times from the press to the page's
// elements complete, to the next frame begun and to that frame laid out and painted (a message
// posted from its animation frame callback is handled once the frame's style, layout and paint
// are done).
async function clicks(page, box) {
  const times = { built: [], frame: [], shown: [], drawing: [] };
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
                resolve({ built, frame, shown: performance.now() - start });
              channel.port2.postMessage(0);
            });
          };
        }, { once: true, capture: true });
      });
    });
    await page.waitForTimeout(IDLE_MS + Math.random() * FRAME_MS);
    await box.click();
    const click = await page.evaluate(() => window.clickMs);
    times.built.push(click.built);
    times.frame.push(click.frame);
    times.shown.push(click.shown);
    times.drawing.push(click.shown - click.frame);
  }
  return times;
}

// Navigation start to the first frame drawn after the dialog is in place, in a fresh context.
async function navigation(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(() => {
    new MutationObserver((_, observer) => {
      if (document.body && document.body.getAttribute('data-state') === 'dialog') {
        observer.disconnect();
        requestAnimationFrame(() => { window.dialogShownMs = performance.now(); });
      }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-state'] });
  });
  await page.goto(url);
  await page.waitForFunction(() => window.dialogShownMs !== undefined);
  const ms = await page.evaluate(() => window.dialogShownMs);
  await context.close();
  return ms;
}

// The floor of a click at capacity: the same change of the page's elements done by plain
// script, on copies of the rune row and the runeword list beside the page's own: the box's row
// toggled and the runeword rows with that rune removed, or made again and put back in place.
// Timed over all the toggles at once, for the clock's grain; or, given spaced, each toggle
// alone once the page has been idle and drawn, as a user's click finds it, the median of them.
async function plainClicks(page, rune, runs, spaced = false) {
  return page.evaluate(async ({ rune, runs, spaced, idle, frame }) => {
    const grid = document.querySelector('[role=grid][aria-label="Runewords"]');
    const copy = grid.cloneNode(true);
    grid.parentNode.appendChild(copy);
    const rowgroup = copy.querySelector('[role=rowgroup]');
    const option = Array.from(document.querySelectorAll('[role=option]'))
      .find((o) => o.textContent === rune);
    const box = option.cloneNode(true);
    option.parentNode.appendChild(box);
    const withRune = (row) => {
      const cells = row.querySelectorAll('[role=gridcell]');
      return cells.length > 1 && cells[1].textContent.split(' ').includes(rune);
    };
    let gone = null;
    const toggle = () => {
      box.setAttribute('aria-checked', box.getAttribute('aria-checked') === 'true' ? 'false' : 'true');
      if (!gone) {
        gone = [];
        Array.from(rowgroup.children).forEach((row, index) => {
          if (withRune(row)) {
            gone.push({ row, index });
            row.remove();
          }
        });
      } else {
        for (const { row, index } of gone) {
          rowgroup.insertBefore(row.cloneNode(true), rowgroup.children[index] || null);
        }
        gone = null;
      }
    };
    const times = [];
    if (spaced) {
      for (let i = 0; i < runs; ++i) {
        await new Promise((resolve) => requestAnimationFrame(() =>
          setTimeout(resolve, idle + Math.random() * frame)));
        const start = performance.now();
        toggle();
        times.push(performance.now() - start);
      }
    }
    const start = performance.now();
    for (let i = 0; i < (spaced ? 0 : runs); ++i) toggle();
    const each = (performance.now() - start) / runs;
    copy.remove();
    box.remove();
    if (!spaced) return each;
    times.sort((a, b) => a - b);
    return (times[runs / 2 - 1] + times[runs / 2]) / 2;
  }, { rune, runs, spaced, idle: IDLE_MS, frame: FRAME_MS });
}

(async () => {
  const pagePath = path.resolve(process.argv[2]);
  const url = pathToFileURL(pagePath).href;
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });

  const floorPath = process.argv[3] ? path.resolve(process.argv[3]) : null;
  const loads = [];
  const floorLoads = [];
  for (let i = 0; i < RUNS; ++i) {
    if (floorPath) {
      floorLoads.push(await navigation(browser, pathToFileURL(floorPath).href));
    }
    loads.push(await navigation(browser, url));
  }

  const page = await browser.newPage();
  await page.goto(url);
  await page.locator('body[data-state=dialog]').waitFor();
  const dialog = page.getByRole('dialog');
  await dialog.getByRole('button', { name: 'All Runes' }).click();
  await dialog.getByRole('button', { name: 'All Items' }).click();
  const box = dialog.getByRole('listbox', { name: 'Runes' })
    .getByRole('option', { name: 'Dern', exact: true }).locator('.pg-box');
  const full = await clicks(page, box);
  const plain = await plainClicks(page, 'Dern', 2 * RUNS);
  const plainSpaced = await plainClicks(page, 'Dern', 2 * RUNS, true);
  const rows = await dialog.getByRole('grid', { name: 'Runewords' }).getByRole('rowgroup')
    .getByRole('row').count();
  // The same click when the runeword list stays empty: what the browser takes to show a change
  // of one check box, its frame's timing above all.
  await dialog.getByRole('button', { name: 'No Items' }).click();
  const empty = await clicks(page, box);
  await browser.close();

  const bytes = fs.readFileSync(pagePath);
  console.log(`navigation start to dialog shown: median ${median(loads).toFixed(1)} ms of ${RUNS}`);
  if (floorPath) {
    console.log(`the floor page: median ${median(floorLoads).toFixed(1)} ms; ratio ` +
                `${(median(loads) / median(floorLoads)).toFixed(2)}x`);
  }
  const ms = (values) => median(values).toFixed(1);
  console.log(`click on a rune's check box to ${rows} rows shown: median ${ms(full.shown)} ms ` +
              `of ${full.shown.length} (laid out and painted); its elements complete after ` +
              `${ms(full.built)} ms, the next frame begun after ${ms(full.frame)} ms and drawn ` +
              `in ${ms(full.drawing)} ms`);
  console.log(`the same change of the elements by plain script: ${plain.toFixed(2)} ms; the ` +
              `page's own work (elements complete) ${(median(full.built) / plain).toFixed(2)}x that`);
  console.log(`the same change by plain script a toggle at a time, each once the page is idle ` +
              `and drawn: median ${plainSpaced.toFixed(2)} ms; the page's own work ` +
              `${(median(full.built) / plainSpaced).toFixed(2)}x that`);
  console.log(`the same click with the runeword list empty: median ${ms(empty.shown)} ms ` +
              `(elements ${ms(empty.built)} ms, frame begun ${ms(empty.frame)} ms, drawn in ` +
              `${ms(empty.drawing)} ms)`);
  console.log(`page: ${bytes.length} bytes, ${zlib.gzipSync(bytes, { level: 9 }).length} gzipped`);
})();
