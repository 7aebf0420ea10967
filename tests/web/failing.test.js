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
