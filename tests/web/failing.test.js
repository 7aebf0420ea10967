// A handler that fails while the dialog runs: the window layer reports it in the page's box,
// from inside the running dialog, and the dialog goes on as on the desktop; so too when the
// box comes from a handler inside another handler.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');

const PAGE = process.env.TAVORIN_FAILING_PAGE;
let browser;

before(async () => {
  assert.ok(PAGE && fs.existsSync(PAGE), 'TAVORIN_FAILING_PAGE names the built page');
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });
});

after(async () => {
  if (browser) await browser.close();
});

test('a failing handler is reported in a box and the dialog goes on', async () => {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(PAGE).href);
  await page.locator('body[data-state=dialog]').waitFor();
  const dialog = page.getByRole('dialog', { name: 'Failing handler' });
  const count = dialog.getByRole('textbox', { name: 'Count' });
  // Buttons without a tab stop still take the mouse's clicks.
  await dialog.getByRole('button', { name: 'Count' }).click();
  assert.equal(await count.inputValue(), '1');

  await dialog.getByRole('button', { name: 'Fail' }).click();
  const box = page.getByRole('alertdialog', { name: 'Failing page' });
  await box.waitFor();
  assert.equal(await box.getByText("A read error occurred on '.\\broken.txt': Input/output error.")
    .count(), 1);
  await page.keyboard.press('Enter');
  await box.waitFor({ state: 'detached' });

  // The same dialog, still running, with its state.
  await dialog.getByRole('button', { name: 'Count' }).click();
  assert.equal(await count.inputValue(), '2');
  await page.keyboard.press('Alt+F');
  await box.waitFor();
  await box.getByRole('button', { name: 'OK' }).click();
  await page.keyboard.press('Alt+C');
  assert.equal(await count.inputValue(), '3');
  await page.keyboard.press('Escape');
  await page.locator('body[data-state=ended]').waitFor();
  await page.close();
});

test('a box from a handler inside a handler comes back to the handler that waited for it',
     async () => {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(PAGE).href);
  await page.locator('body[data-state=dialog]').waitFor();
  const dialog = page.getByRole('dialog', { name: 'Failing handler' });
  const count = dialog.getByRole('textbox', { name: 'Count' });
  const box = page.getByRole('alertdialog', { name: 'Failing page' });
  for (const expected of ['1', '2']) {
    await dialog.getByRole('button', { name: 'Box from within' }).click();
    await box.waitFor();
    await page.keyboard.press('Enter');
    await box.waitFor({ state: 'detached' });
    // The outer handler went on after the box: it counted.
    assert.equal(await count.inputValue(), expected);
  }
  await dialog.getByRole('button', { name: 'Count' }).click();
  assert.equal(await count.inputValue(), '3');
  await page.keyboard.press('Escape');
  await page.locator('body[data-state=ended]').waitFor();
  await page.close();
});

// The program's lists only ever lose rows or gain them in one step; these lose some and gain
// others at once, a new row beginning with a byte-order mark and holding a character beyond 16
// bits. The rows that stay are the same elements, with their ticks, selection and focus.
test('lists filled again with rows gone and new at once keep ticks, selection and focus', async () => {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(PAGE).href);
  await page.locator('body[data-state=dialog]').waitFor();
  const dialog = page.getByRole('dialog', { name: 'Failing handler' });
  const kinds = dialog.getByRole('listbox', { name: 'Kinds' });
  const option = (name) => kinds.getByRole('option', { name, exact: true });
  // Which rows were in the list when it was marked: a row taken away may come back later as
  // a new one, and is no row kept then.
  let marks = 0;
  const shown = () => kinds.evaluate((list, mark) => Array.from(list.querySelectorAll('[role=option]'))
    .map((row) => [row.textContent, row.dataset.was === mark + row.textContent,
                   row.getAttribute('aria-checked') === 'true',
                   row.getAttribute('aria-selected') === 'true',
                   row.classList.contains('pg-focus') &&
                     list.getAttribute('aria-activedescendant') === row.id]), marks);
  const mark = () => kinds.evaluate((list, mark) => list.querySelectorAll('[role=option]')
    .forEach((row) => { row.dataset.was = mark + row.textContent; }), ++marks);
  const refill = () => dialog.getByRole('button', { name: 'Refill' }).click();

  await option('Gamma').locator('.pg-box').click();
  await option('Delta').locator('.pg-box').click();
  await option('Gamma').click();
  await mark();
  await refill();
  assert.deepEqual(await shown(), [
    ['Alpha', true, false, false, false],
    ['\uFEFF\u00DCber \u{1F700}', false, false, false, false],
    ['Gamma', true, true, true, true],
    ['Delta', true, true, false, false],
    ['Zeta', false, false, false, false],
  ]);
  // A press and a key find the rows where the page shows them.
  await option('Zeta').click();
  await page.keyboard.press('ArrowUp');
  await mark();
  await refill();
  assert.deepEqual(await shown(), [
    ['Alpha', true, false, false, false],
    ['Beta', false, false, false, false],
    ['Gamma', true, true, false, false],
    ['Delta', true, true, true, true],
  ]);

  // A long note, on a row kept or new, is cut with an ellipsis and shown whole in its tip.
  await refill();
  const notes = dialog.getByRole('grid', { name: 'Notes' });
  await page.waitForFunction(() => document.querySelectorAll('[aria-label=Notes] .pg-far').length === 0);
  assert.deepEqual(await notes.getByRole('row').allTextContents(),
                   ['NameNote', 'Oneshort',
                    'Threeanother a note far longer than its column is wide',
                    'Twoa note far longer than its column is wide']);
  for (const name of ['Three', 'Two']) {
    const cell = notes.getByRole('row', { name: new RegExp('^' + name) }).getByRole('gridcell').nth(1);
    const text = await cell.textContent();
    assert.deepEqual(await cell.evaluate((c) => [c.scrollWidth > c.clientWidth,
                                                 getComputedStyle(c).textOverflow]),
                     [true, 'ellipsis'], name);
    await cell.hover();
    assert.equal(await cell.getAttribute('title'), text, name);
  }
  // A row taken away selected and brought back later is a new row: nothing selected, no focus,
  // its note still cut.
  const three = notes.getByRole('row', { name: /^Three/ });
  await three.click();
  assert.equal(await three.getAttribute('aria-selected'), 'true');
  await refill();
  await refill();
  assert.deepEqual(await three.evaluate((row) => [row.getAttribute('aria-selected'),
                                                  row.classList.contains('pg-focus'), row.id]),
                   ['false', false, '']);
  await page.waitForFunction(() => document.querySelectorAll('[aria-label=Notes] .pg-far').length === 0);
  assert.equal(await three.getByRole('gridcell').nth(1).evaluate((c) => c.scrollWidth > c.clientWidth &&
                                                                   getComputedStyle(c).textOverflow), 'ellipsis');
  const short = notes.getByRole('row', { name: /^One/ }).getByRole('gridcell').nth(1);
  await short.hover();
  assert.equal(await short.getAttribute('title'), null);
  assert.equal(await short.evaluate((c) => c.classList.contains('pg-cut')), false);
  await page.close();
});
