// The built page in headless Chromium, opened from disk, used as a person would: elements found
// by their role and accessible name, rows compared with what the headless dialog lists for the
// same steps.
'use strict';

const { test, before, after, beforeEach, afterEach } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');

const PAGE = process.env.TAVORIN_PAGE;
const HEADLESS_ROWS = process.env.TAVORIN_HEADLESS_ROWS;
const SAMPLE = process.env.TAVORIN_SAMPLE;
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
// The caption as the build made it from the version record (scripts/build-web passes it on).
const CAPTION = process.env.TAVORIN_CAPTION;
assert.ok(CAPTION, 'TAVORIN_CAPTION names the caption');

let browser;
let context;
let page;
let requests;

before(async () => {
  assert.ok(PAGE && fs.existsSync(PAGE), 'TAVORIN_PAGE names the built page');
  browser = await chromium.launch({ executablePath: CHROMIUM, args: ['--no-sandbox'] });
});

after(async () => {
  if (browser) await browser.close();
});

beforeEach(async () => {
  context = await browser.newContext({ viewport: { width: 900, height: 680 } });
  requests = [];
  context.on('request', (r) => requests.push(r.url()));
  page = await context.newPage();
  await page.goto(pathToFileURL(PAGE).href);
  await page.locator('body[data-state=dialog]').waitFor();
});

afterEach(async () => {
  // The page itself is the only thing ever loaded: nothing goes out, not even to disk.
  // The help page is a blob of the page's own memory.
  const pageUrl = pathToFileURL(PAGE).href;
  assert.deepEqual(requests.filter((url) => url !== pageUrl && !url.startsWith('blob:')), []);
  await context.close();
});

function dialog() {
  return page.getByRole('dialog', { name: CAPTION });
}

function runes() {
  return dialog().getByRole('listbox', { name: 'Runes' });
}

function items() {
  return dialog().getByRole('listbox', { name: 'Item types' });
}

function runewords() {
  return dialog().getByRole('grid', { name: 'Runewords' });
}

function description() {
  return dialog().getByRole('textbox', { name: 'Runeword description' });
}

async function checkBox(list, name) {
  await list.getByRole('option', { name, exact: true }).locator('.pg-box').click();
}

// The runeword list as shown: one line a row, its cells separated by tabs.
async function shownRows() {
  const rows = runewords().getByRole('rowgroup').getByRole('row');
  return rows.evaluateAll((els) => els.map((row) =>
    Array.from(row.querySelectorAll('[role=gridcell]')).map((c) => c.textContent).join('\t')));
}

// What the headless dialog lists, and its description, after the same steps.
function headless(steps) {
  const out = execFileSync('node', [HEADLESS_ROWS, ...steps], { cwd: SAMPLE, encoding: 'utf8' });
  const [rows, text] = out.split('\n--\n');
  return { rows: rows ? rows.split('\n').filter((l) => l !== '') : [], description: text.replace(/\n$/, '') };
}

async function checkedNames(list) {
  return list.locator('[role=option][aria-checked=true]').evaluateAll((els) =>
    els.map((e) => e.textContent));
}

async function focusedName() {
  return page.evaluate(() => {
    const el = document.activeElement;
    return el ? el.getAttribute('aria-label') || el.textContent : '';
  });
}

test('the dialog shows with the names a screen reader reads', async () => {
  await assert.doesNotReject(dialog().waitFor());
  assert.equal(await page.title(), CAPTION);
  assert.equal(await runes().getByRole('option').count(), 33);
  assert.equal(await items().getByRole('option').count(), 18);
  assert.equal(await runes().getByRole('option').first().getAttribute('aria-checked'), 'false');
  assert.equal(await runes().getByRole('option').first().getAttribute('aria-selected'), 'false');
  assert.deepEqual(await runewords().getByRole('columnheader').allTextContents(),
                   ['Runeword', 'Rune Order', 'Allowed Items']);
  assert.equal(await description().getAttribute('readonly'), '');
  for (const name of ['All Runes', 'No Runes', 'Common', 'Semi-Rare', 'Extremely Rare',
                      'All Items', 'No Items', 'All Weapons', 'Melee Weapons', 'Missile Weapons',
                      'All Defence', 'Exit']) {
    assert.equal(await dialog().getByRole('button', { name, exact: true }).count(), 1, name);
  }
  // The focus starts in the first list, as OnInitDialog asks.
  assert.equal(await focusedName(), 'Runes');
});

test('clicks on check boxes and shortcut buttons list the headless dialog\'s rows', async () => {
  await checkBox(runes(), 'Dern');
  await checkBox(runes(), 'Tib');
  await checkBox(runes(), 'Hov');
  await checkBox(items(), 'Helm');
  await dialog().getByRole('button', { name: 'All Weapons' }).click();
  assert.deepEqual(await checkedNames(runes()), ['Dern', 'Tib', 'Hov']);
  const expected = headless(['rune:Dern', 'rune:Tib', 'rune:Hov', 'item:Helm', 'button:All Weapons']);
  assert.ok(expected.rows.length > 0);
  assert.deepEqual(await shownRows(), expected.rows);

  await dialog().getByRole('button', { name: 'Common' }).click();
  await dialog().getByRole('button', { name: 'Semi-Rare' }).click();
  await dialog().getByRole('button', { name: 'All Items' }).click();
  await checkBox(items(), 'Helm');
  assert.deepEqual(await shownRows(), headless([
    'rune:Dern', 'rune:Tib', 'rune:Hov', 'item:Helm', 'button:All Weapons', 'button:Common',
    'button:Semi-Rare', 'button:All Items', 'item:Helm']).rows);
});

// A click that takes rows away keeps them aside, and one that brings them back shows those very
// rows again: in any order, each row shows its own texts, cut where it was cut before.
test('runes unticked and ticked again in other orders bring back their rows as they were', async () => {
  await dialog().getByRole('button', { name: 'All Runes' }).click();
  await dialog().getByRole('button', { name: 'All Items' }).click();
  const steps = ['button:All Runes', 'button:All Items'];
  // Each row's texts, with the cells cut at their column's edge marked, once every row is laid out.
  const shownCuts = async () => {
    await page.waitForFunction(() => document.querySelectorAll('[role=grid] .pg-far').length === 0);
    return runewords().getByRole('rowgroup').getByRole('row').evaluateAll((els) => els.map((row) =>
      Array.from(row.querySelectorAll('[role=gridcell]')).map((c) =>
        (c.scrollWidth > c.clientWidth && getComputedStyle(c).textOverflow === 'ellipsis' ? '[cut]' : '') +
        c.textContent).join('\t')));
  };
  const atCapacity = await shownCuts();
  assert.ok(atCapacity.some((row) => row.includes('[cut]')));
  for (const [name, i] of [['Dern', 1], ['Tib', 2], ['Hov', 3], ['Tib', 4], ['Pem', 5], ['Dern', 6],
                           ['Hov', 7], ['Pem', 8]]) {
    await checkBox(runes(), name);
    steps.push('rune:' + name);
    assert.deepEqual(await shownRows(), headless(steps).rows, `after step ${i}: ${name}`);
  }
  assert.deepEqual(await shownCuts(), atCapacity);
  // A cut cell of a row brought back shows its whole text when pointed at.
  const cells = runewords().getByRole('rowgroup').getByRole('gridcell');
  const first = await cells.evaluateAll((els) => els.findIndex((c) => c.scrollWidth > c.clientWidth));
  const cut = cells.nth(first);
  await cut.hover();
  assert.equal(await cut.getAttribute('title'), await cut.textContent());
});

test('a right click selects a row and ticks nothing', async () => {
  const dern = runes().getByRole('option', { name: 'Dern', exact: true });
  await dern.locator('.pg-box').click({ button: 'right' });
  assert.equal(await dern.getAttribute('aria-selected'), 'true');
  assert.equal(await dern.getAttribute('aria-checked'), 'false');
});

test('Shift+Tab as WebKit names it, key "Unidentified" and code "Tab", stays in the dialog', async () => {
  await runes().getByRole('option', { name: 'Dern', exact: true }).click();
  assert.equal(await focusedName(), 'Runes');
  const taken = await page.evaluate(() => {
    const event = new KeyboardEvent('keydown', { key: 'Unidentified', code: 'Tab', shiftKey: true,
                                                 bubbles: true, cancelable: true });
    document.activeElement.dispatchEvent(event);
    return event.defaultPrevented;
  });
  assert.ok(taken, 'the page keeps the key from the browser');
  await page.waitForFunction(() => document.activeElement.getAttribute('aria-label') === 'Exit');
});

test('selecting a row shows its description', async () => {
  await dialog().getByRole('button', { name: 'All Runes' }).click();
  await dialog().getByRole('button', { name: 'All Items' }).click();
  const row = runewords().getByRole('rowgroup').getByRole('row').nth(3);
  await row.click();
  assert.equal(await row.getAttribute('aria-selected'), 'true');
  const expected = headless(['button:All Runes', 'button:All Items', 'select:3']);
  assert.ok(expected.description.length > 0);
  assert.equal(await description().inputValue(), expected.description);
});

test('a long runeword list shows the rows scrolled to, and soon every cell to a reader', async () => {
  await dialog().getByRole('button', { name: 'All Runes' }).click();
  await dialog().getByRole('button', { name: 'All Items' }).click();
  // Scrolled to its end, the last row's cells are drawn in the next frame.
  const lastShown = await page.evaluate(() => new Promise((resolve) => {
    const grid = document.querySelector('[role=grid]');
    grid.scrollTop = grid.scrollHeight;
    requestAnimationFrame(() => {
      const rows = grid.querySelectorAll('[role=rowgroup] [role=row]');
      const cells = rows[rows.length - 1].querySelectorAll('[role=gridcell]');
      resolve(cells.length > 0 && Array.from(cells).every((c) => c.checkVisibility()));
    });
  }));
  assert.ok(lastShown);
  // What a screen reader gets is the browser's accessibility tree: soon every cell is there,
  // named by its text, far from view or not.
  const expected = headless(['button:All Runes', 'button:All Items']).rows;
  const readable = async () => {
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    await cdp.detach();
    return nodes.filter((n) => !n.ignored && n.role && n.role.value === 'gridcell')
      .map((n) => (n.name ? n.name.value : ''));
  };
  let cells = [];
  for (const start = Date.now(); Date.now() - start < 5000; await page.waitForTimeout(50)) {
    cells = await readable();
    if (cells.length >= 3 * expected.length) break;
  }
  assert.deepEqual(cells, expected.flatMap((row) => row.split('\t')));
});

test('the keyboard works the dialog', async () => {
  const kb = page.keyboard;
  // Arrows move the focused row, Space ticks it.
  await kb.press('ArrowDown');
  await kb.press('ArrowDown');
  await kb.press('Space');
  assert.deepEqual(await checkedNames(runes()), ['Dorv']);
  // Type-ahead goes to the row that begins with the letters typed.
  await kb.type('ti');
  assert.equal(await runes().locator('.pg-focus').textContent(), 'Tib');
  await kb.press('Space');
  assert.deepEqual(await checkedNames(runes()), ['Dorv', 'Tib']);
  // Tab and Shift+Tab in the template's order.
  await kb.press('Tab');
  assert.equal(await focusedName(), 'Item types');
  await kb.press('Tab');
  assert.equal(await focusedName(), 'Runewords');
  await kb.press('Shift+Tab');
  await kb.press('Shift+Tab');
  assert.equal(await focusedName(), 'Runes');
  await kb.press('Shift+Tab');
  assert.equal(await focusedName(), 'Exit');
  // Alt+mnemonic presses a button wherever the focus is, and the focus goes to the button.
  await kb.press('Tab');
  await kb.press('Alt+C');
  assert.equal((await checkedNames(runes())).length, 11);
  assert.equal(await focusedName(), 'Common');
  await kb.press('Alt+I');
  assert.equal((await checkedNames(items())).length, 18);
  assert.equal(await focusedName(), 'All Items');
  assert.ok((await shownRows()).length > 0);
  // On a button a plain letter is its mnemonic: N for No Runes.
  for (let i = 0; i < 5; ++i) await kb.press('Shift+Tab');
  assert.equal(await focusedName(), 'All Runes');
  await kb.press('n');
  assert.deepEqual(await checkedNames(runes()), []);
  assert.equal(await focusedName(), 'No Runes');
  await kb.press('Shift+Tab');
  await kb.press('Space');
  assert.equal((await checkedNames(runes())).length, 33);
  // Enter presses the default button, Exit, from a list as well.
  await kb.press('Shift+Tab');
  await kb.press('Enter');
  await page.locator('body[data-state=ended]').waitFor();
  assert.equal(await dialog().count(), 0);
});

// The keys of the table every presenter plays, and what each shows after every step.
test('the shared table of input steps shows the same focus, rows and ticks', async () => {
  const table = JSON.parse(fs.readFileSync(path.join(__dirname, '../support/input-steps.json'),
                                           'utf8'));
  for (const [i, step] of table.steps.entries()) {
    for (const key of step.keys) await page.keyboard.press(key);
    // The page draws what an event changed once the event is over.
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 0)));
    const focused = runes().locator('.pg-focus');
    const shown = {
      focus: await focusedName(),
      focusedRune: (await focused.count()) ? await focused.textContent() : '',
      ticked: (await checkedNames(runes())).length,
    };
    assert.deepEqual(shown, { focus: step.focus, focusedRune: step.focusedRune,
                              ticked: step.ticked }, `after step ${i + 1}: ${step.keys}`);
  }
});

test('Escape ends the dialog, and the page offers to start it again', async () => {
  await checkBox(runes(), 'Dern');
  // A click on a label or the title keeps the focus in the dialog.
  await dialog().getByText('Items', { exact: true }).click();
  await dialog().getByText(CAPTION).click();
  assert.equal(await focusedName(), 'Runes');
  await page.keyboard.press('Escape');
  const status = page.getByRole('status');
  await status.waitFor();
  assert.match(await status.textContent(), /The dialog has ended/);
  await page.getByRole('button', { name: 'Start again' }).click();
  await page.locator('body[data-state=dialog]').waitFor();
  assert.deepEqual(await checkedNames(runes()), []);
});

test('F1 opens the bundled help page in a new tab', async () => {
  const [help] = await Promise.all([context.waitForEvent('page'), page.keyboard.press('F1')]);
  await help.waitForLoadState();
  assert.equal(await help.title(), 'Tavorin help');
  assert.match(help.url(), /^blob:/);
});

test('opened data files in any letter case start it again; a missing one is reported', async () => {
  const read = (name) => fs.readFileSync(path.join(SAMPLE, name));
  await page.locator('input[type=file]').setInputFiles([
    { name: 'RuneNames.TXT', mimeType: 'text/plain', buffer: read('runenames.txt') },
    { name: 'RUNEWORDS.txt', mimeType: 'text/plain', buffer: read('runewords.txt') },
  ]);
  const box = page.getByRole('alertdialog', { name: 'Error...' });
  await box.waitFor();
  assert.equal(await box.getByText("File not found: '.\\itemtypes.txt'").count(), 1);
  assert.equal(await box.locator('svg').count(), 1);
  // While the box is open the dialog behind it takes nothing.
  assert.equal(await dialog().count(), 0);
  await page.keyboard.press('Escape');
  await page.locator('body[data-state=dialog]').waitFor();
  assert.equal(await page.getByRole('alertdialog').count(), 0);
  assert.equal(await runes().getByRole('option').first().textContent(), 'Dern');
  // Without its file the item list has its 18 rows, every one without a name, as on the desktop.
  assert.deepEqual(new Set(await items().getByRole('option').allTextContents()), new Set(['']));
  await dialog().getByRole('button', { name: 'All Runes' }).click();
  assert.equal((await checkedNames(runes())).length, 33);
});

test('files dropped onto the page are opened the same way', async () => {
  const read = (name) => Array.from(fs.readFileSync(path.join(SAMPLE, name)));
  const transfer = await page.evaluateHandle((files) => {
    const dt = new DataTransfer();
    for (const f of files) dt.items.add(new File([new Uint8Array(f.bytes)], f.name));
    return dt;
  }, [{ name: 'runenames.txt', bytes: read('runenames.txt') },
      { name: 'RuneWords.Txt', bytes: read('runewords.txt') },
      { name: 'ITEMTYPES.TXT', bytes: read('itemtypes.txt') }]);
  await checkBox(runes(), 'Dern');
  await page.dispatchEvent('body', 'drop', { dataTransfer: transfer });
  // A fresh start on the dropped files: nothing ticked, every list full, no box.
  await page.waitForFunction(() => document.querySelector('[role=option][aria-checked=true]') === null);
  await page.locator('body[data-state=dialog]').waitFor();
  assert.equal(await page.getByRole('alertdialog').count(), 0);
  assert.equal(await items().getByRole('option', { name: 'Helm', exact: true }).count(), 1);
  await dialog().getByRole('button', { name: 'All Runes' }).click();
  await dialog().getByRole('button', { name: 'All Items' }).click();
  assert.deepEqual(await shownRows(), headless(['button:All Runes', 'button:All Items']).rows);
  // Checked beside the dialog: only the names' letter case is told, and there is nothing to fix.
  const panel = page.getByRole('complementary', { name: 'Your data files' });
  assert.equal(await panel.getByRole('status').textContent(), '0 errors, 2 warnings');
  assert.deepEqual((await findings(panel)).map((f) => f.where),
                   ['RuneWords.Txt:1', 'ITEMTYPES.TXT:1']);
  assert.equal(await panel.getByRole('button').count(), 0);
});

// Each finding beside the dialog as "severity FILE:LINE message".
async function findings(panel) {
  return panel.locator('.pg-found > li > details > summary').evaluateAll((els) => els.map((e) => ({
    severity: e.querySelector('.pg-severity').textContent,
    where: e.querySelector('.pg-where').textContent,
    message: e.textContent,
  })));
}

test('the user\'s own files are explained beside the dialog, and fixed copies list the runewords', async () => {
  const read = (name) => fs.readFileSync(path.join(SAMPLE, name));
  const lfOnly = Buffer.from(read('runewords.txt').toString('latin1').replace(/\r\n/g, '\n'), 'latin1');
  const marked = Buffer.concat([Buffer.from([0xEF, 0xBB, 0xBF]), read('runenames.txt')]);
  await page.locator('input[type=file]').setInputFiles([
    { name: 'runenames.txt', mimeType: 'text/plain', buffer: marked },
    { name: 'runewords.txt', mimeType: 'text/plain', buffer: lfOnly },
    { name: 'itemtypes.txt', mimeType: 'text/plain', buffer: read('itemtypes.txt') },
  ]);
  const panel = page.getByRole('complementary', { name: 'Your data files' });
  await panel.waitFor();
  await page.locator('body[data-state=dialog]').waitFor();
  // The dialog itself is as it was, and shows what the files do: no runeword at all.
  assert.equal(await dialog().getByRole('complementary').count(), 0);
  await dialog().getByRole('button', { name: 'All Runes' }).click();
  await dialog().getByRole('button', { name: 'All Items' }).click();
  assert.deepEqual(await shownRows(), []);

  const found = await findings(panel);
  const severities = found.map((f) => f.severity);
  assert.deepEqual(severities, [...severities].sort(), 'errors before warnings');
  const lf = found.find((f) => f.where === 'runewords.txt:1' && /LF-only line ends/.test(f.message));
  const bom = found.find((f) => f.where === 'runenames.txt:1' && /byte-order mark/.test(f.message));
  assert.equal(lf && lf.severity, 'error', JSON.stringify(found));
  assert.equal(bom && bom.severity, 'warning', JSON.stringify(found));

  // A finding's lines on request, with the bytes that matter marked.
  const context = async (where, name) => {
    await panel.locator('summary').filter({ hasText: where }).first().click();
    const group = panel.getByRole('group', { name });
    return {
      lines: await group.locator('.pg-line').allTextContents(),
      marks: await group.locator('.pg-byte').allTextContents(),
    };
  };
  const lfContext = await context('runewords.txt:1', 'runewords.txt, lines 1 to 3');
  assert.deepEqual(lfContext.marks, ['LF', 'LF', 'LF']);
  assert.match(lfContext.lines[0], /^1Lantern ThiefLF$/);
  const bomContext = await context('runenames.txt:1', 'runenames.txt, lines 1 to 3');
  assert.deepEqual(bomContext.marks.slice(0, 3), ['BOM', 'CR', 'LF']);

  // The fixed copies: the dialog starts again on them and lists the runewords.
  await panel.getByRole('button', { name: 'Use fixed copies' }).click();
  const fixed = page.getByRole('complementary', { name: 'Fixed copies of your files' });
  await fixed.waitFor();
  await page.locator('body[data-state=dialog]').waitFor();
  await page.waitForFunction(() => document.querySelector('[role=option][aria-checked=true]') === null);
  assert.equal(await fixed.getByRole('status').textContent(), 'No problems found');
  await dialog().getByRole('button', { name: 'All Runes' }).click();
  await dialog().getByRole('button', { name: 'All Items' }).click();
  assert.deepEqual(await shownRows(), headless(['button:All Runes', 'button:All Items']).rows);

  // Each fixed file can be saved, and is the file as it should have been.
  for (const name of ['runenames.txt', 'runewords.txt']) {
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      fixed.getByRole('link', { name: 'Save the fixed ' + name }).click(),
    ]);
    assert.equal(download.suggestedFilename(), name);
    assert.ok(fs.readFileSync(await download.path()).equals(read(name)), name);
  }
  assert.equal(await fixed.getByRole('link', { name: /itemtypes/ }).count(), 0);
});

test('column dividers set the runeword list\'s widths, fitted by a double click', async () => {
  await dialog().getByRole('button', { name: 'All Runes' }).click();
  await dialog().getByRole('button', { name: 'All Items' }).click();
  const headers = runewords().getByRole('columnheader');
  const widthOf = async (i) => (await headers.nth(i).boundingBox()).width;
  // Every cell's text fits its column or is cut at its edge with an ellipsis: none runs over
  // into the next column.
  const cutCells = () => page.evaluate(() => {
    let cut = 0;
    for (const c of document.querySelectorAll('[role=grid] [role=gridcell]')) {
      if (c.scrollWidth <= c.clientWidth) continue;
      const style = getComputedStyle(c);
      if (style.overflowX !== 'hidden' || style.textOverflow !== 'ellipsis') return -1;
      ++cut;
    }
    return cut;
  });
  assert.ok(await cutCells() > 0, 'the sample has cells wider than their columns');
  const before = await widthOf(0);
  const divider = headers.nth(0).locator('.pg-divider');
  const box = await divider.boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width / 2 + 40, box.y + box.height / 2, { steps: 4 });
  await page.mouse.up();
  await page.waitForFunction((w) => {
    const h = document.querySelector('[role=grid] [role=columnheader]');
    return Math.abs(h.getBoundingClientRect().width - w) < 3;
  }, before + 40);
  assert.ok(await cutCells() >= 0);

  // A double click fits the column to its widest text: no cell of it is cut off then.
  await headers.nth(2).locator('.pg-divider').dblclick();
  await page.waitForFunction(() => Array.from(document.querySelectorAll(
    '[role=grid] [role=row] [role=gridcell]:nth-child(3)')).every((c) => c.scrollWidth <= c.clientWidth));
  assert.ok(await cutCells() >= 0);
});

test('the page carries its icon: a browser asks no server for one', async () => {
  const icons = await page.evaluate(async () => {
    const links = Array.from(document.querySelectorAll('link[rel~=icon]'));
    return Promise.all(links.map(async (link) => {
      const picture = new Image();
      picture.src = link.href;
      await picture.decode();
      return { inline: link.href.startsWith('data:image/png;base64,'),
               width: picture.naturalWidth, height: picture.naturalHeight };
    }));
  });
  assert.deepEqual(icons, [{ inline: true, width: 32, height: 32 }]);
});

// Files on disk that the page cannot take: a folder, a file gone since it was chosen, one far too
// large (sparse, so that it costs no disk). Removed after each test.
function hostileFiles() {
  const dir = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'tavorin-page-'));
  const folder = path.join(dir, 'runewords.txt');
  fs.mkdirSync(folder);
  const gone = path.join(dir, 'itemtypes.txt');
  fs.writeFileSync(gone, 'Helm\r\n');
  const large = path.join(dir, 'big.txt');
  fs.closeSync(fs.openSync(large, 'w'));
  fs.truncateSync(large, 300 * 1024 * 1024);
  const runeNames = path.join(dir, 'runenames.txt');
  fs.copyFileSync(path.join(SAMPLE, 'runenames.txt'), runeNames);
  return { dir, folder, gone, large, runeNames, remove: () => fs.rmSync(dir, { recursive: true, force: true }) };
}

// Gives the input files by their paths, as the browser's own file chooser does: no test
// library reads them first, so a folder stays a folder.
async function chooseFiles(selector, paths) {
  const cdp = await context.newCDPSession(page);
  const { root } = await cdp.send('DOM.getDocument');
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
  await cdp.send('DOM.setFileInputFiles', { nodeId, files: paths });
  await cdp.detach();
}

async function dismissBoxes(count) {
  for (let i = 0; i < count; ++i) {
    const box = page.getByRole('alertdialog', { name: 'Error...' });
    await box.waitFor();
    await page.keyboard.press('Escape');
  }
  await page.locator('body[data-state=dialog]').waitFor();
}

function refusedNote() {
  return page.getByRole('alert');
}

function shownData() {
  return page.getByText(/^Showing /);
}

test('the page says it shows the sample until files of the user\'s are opened', async () => {
  assert.equal(await shownData().textContent(), 'Showing the bundled sample data.');
  assert.equal(await refusedNote().count(), 0);
});

test('chosen files that cannot be taken are named with the reason; the others are used', async () => {
  const files = hostileFiles();
  try {
    fs.rmSync(files.gone);
    await chooseFiles('input[type=file]', [files.runeNames, files.folder, files.gone, files.large]);
    // The rune names are the user's; the other two files are missing, as at a start without them.
    await dismissBoxes(2);
    const note = await refusedNote().textContent();
    assert.match(note, /^Not opened: /);
    assert.match(note, /\u201Crunewords\.txt\u201D \(it is a folder, or it was moved or deleted/);
    assert.match(note, /\u201Citemtypes\.txt\u201D \(it is a folder, or it was moved or deleted/);
    assert.match(note, /\u201Cbig\.txt\u201D \(it is larger than 8 MB, the most the page takes\)/);
    assert.equal(await shownData().textContent(), 'Showing your files: \u201Crunenames.txt\u201D.');
    assert.equal(await runes().getByRole('option').first().textContent(), 'Dern');
    assert.deepEqual(new Set(await items().getByRole('option').allTextContents()), new Set(['']));
  } finally {
    files.remove();
  }
});

test('dropped files that cannot be taken are named with the reason; nothing else changes', async () => {
  const files = hostileFiles();
  try {
    // Files from disk, held by the page as a drop holds them; the one meant to be unreadable
    // changes after it was chosen, before the drop reads it.
    await page.evaluate(() => {
      const input = document.createElement('input');
      input.type = 'file';
      input.multiple = true;
      input.id = 'test-drop-source';
      input.hidden = true;
      document.body.appendChild(input);
    });
    await chooseFiles('#test-drop-source', [files.folder, files.gone]);
    fs.writeFileSync(files.gone, 'Helm\r\nTower Shield\r\n');
    await checkBox(runes(), 'Dern');
    const transfer = await page.evaluateHandle(() => {
      const dt = new DataTransfer();
      for (const f of document.getElementById('test-drop-source').files) dt.items.add(f);
      return dt;
    });
    await page.dispatchEvent('body', 'drop', { dataTransfer: transfer });
    await refusedNote().waitFor();
    const note = await refusedNote().textContent();
    assert.match(note, /\u201Crunewords\.txt\u201D \(it is a folder, or it was moved or deleted/);
    assert.match(note, /\u201Citemtypes\.txt\u201D \(it cannot be read: it changed after it was chosen/);
    // Nothing could be taken: the dialog goes on with the sample, and the page says so.
    assert.equal(await shownData().textContent(), 'Showing the bundled sample data.');
    assert.deepEqual(await checkedNames(runes()), ['Dern']);
    assert.equal(await page.getByRole('alertdialog').count(), 0);
  } finally {
    files.remove();
  }
});

test('a browser that cannot compile the page\'s code says so on the page', async () => {
  const older = await browser.newContext();
  // An older engine refuses code that uses what it does not know.
  await older.addInitScript(() => {
    WebAssembly.compile = () => Promise.reject(new WebAssembly.CompileError('unknown opcode'));
  });
  const olderPage = await older.newPage();
  await olderPage.goto(pathToFileURL(PAGE).href);
  await olderPage.getByRole('alert').filter({ hasText: 'This page needs a newer browser' })
    .waitFor();
  assert.equal(await olderPage.locator('[role=dialog]').count(), 0);
  await older.close();
});

test('a style given to the page once its document is whole reaches the font measure', async () => {
  const plainWidth = await page.locator('.pg-client').evaluate((el) => el.offsetWidth);
  const styled = await browser.newContext({ viewport: { width: 900, height: 680 } });
  // As a reader's own fonts, set when the document has been read, before the program starts.
  await styled.addInitScript(() => {
    document.addEventListener('DOMContentLoaded', () => {
      window.dialogBeforeStyle = !!document.querySelector('[role=dialog]');
      const style = document.createElement('style');
      style.textContent = '*{font-size:16px !important}';
      document.head.appendChild(style);
    });
  });
  const styledPage = await styled.newPage();
  await styledPage.goto(pathToFileURL(PAGE).href);
  await styledPage.locator('body[data-state=dialog]').waitFor();
  assert.equal(await styledPage.evaluate(() => window.dialogBeforeStyle), false);
  assert.ok(await styledPage.locator('.pg-client').evaluate((el) => el.offsetWidth) > plainWidth);
  await styled.close();
});

test('a browser that does not decode base64 itself still starts the page', async () => {
  const older = await browser.newContext();
  await older.addInitScript(() => { delete Uint8Array.fromBase64; });
  const olderPage = await older.newPage();
  await olderPage.goto(pathToFileURL(PAGE).href);
  await olderPage.locator('body[data-state=dialog]').waitFor();
  const dialog = olderPage.getByRole('dialog');
  await dialog.getByRole('button', { name: 'All Runes' }).click();
  await dialog.getByRole('button', { name: 'All Items' }).click();
  assert.ok(await dialog.getByRole('grid', { name: 'Runewords' }).getByRole('rowgroup')
    .getByRole('row').count() > 0);
  await older.close();
});
