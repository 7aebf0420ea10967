// Every rune and every item type reached as a user reaches them, in the browsers and fonts
// users have, with the scroll bars a desktop browser shows: each row's box clicked where the
// page draws it, by the browser's own mouse (or a finger on a phone-sized screen), and after
// each click exactly that row has changed and no row has left the list's view.
'use strict';

const { test, describe, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');
const puppeteer = require('puppeteer-core');

const PAGE = process.env.TAVORIN_PAGE;
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const FIREFOX = process.env.FIREFOX || '/usr/bin/firefox-esr';
const WEBKIT_DRIVER = process.env.WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const MINIBROWSER = process.env.MINIBROWSER ||
                    '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// Where to leave a picture of each setting, for a person to look at; none when unset.
const SHOTS = process.env.TAVORIN_SHOTS;

// The page's own font, then the common sans-serif defaults in its place.
const FONTS = [null, 'DejaVu Sans', 'Liberation Sans', 'Noto Sans'];

// Makes every text of the page, the font measure among them, use one family.
function fontScript(family) {
  return `document.addEventListener('DOMContentLoaded', () => {
    const style = document.createElement('style');
    style.textContent = '*{font-family:"${family}" !important}';
    document.head.appendChild(style);
  });`;
}

// What the page shows of a list: each row's check state, and whether its box and text stand
// wholly inside the list's area within its edges and scroll bars.
function listState(name) {
  const list = document.querySelector(`[role=dialog] [role=listbox][aria-label="${name}"]`);
  const box = list.getBoundingClientRect();
  const inner = {
    left: box.left + list.clientLeft,
    top: box.top + list.clientTop,
    right: box.left + list.clientLeft + list.clientWidth,
    bottom: box.top + list.clientTop + list.clientHeight,
  };
  const inside = (r) => r.left >= inner.left - 0.5 && r.top >= inner.top - 0.5 &&
                        r.right <= inner.right + 0.5 && r.bottom <= inner.bottom + 0.5;
  const view = window.visualViewport || { offsetLeft: 0, offsetTop: 0, scale: 1 };
  const rows = Array.from(list.querySelectorAll('[role=option]')).map((row) => {
    const rowBox = row.getBoundingClientRect();
    const boxBox = row.querySelector('.pg-box').getBoundingClientRect();
    const cell = row.querySelector('.pg-cell');
    const range = document.createRange();
    range.selectNodeContents(cell);
    const lines = new Set(Array.from(range.getClientRects()).map((r) => Math.round(r.top)));
    return {
      name: cell.textContent,
      checked: row.getAttribute('aria-checked') === 'true',
      shown: inside(rowBox) && inside(boxBox),
      oneLine: lines.size <= 1,
      // Where the box's middle is on the screen: a phone may have panned its visual view.
      x: ((boxBox.left + boxBox.right) / 2 - view.offsetLeft) * view.scale,
      y: ((boxBox.top + boxBox.bottom) / 2 - view.offsetTop) * view.scale,
    };
  });
  const focused = Array.from(list.querySelectorAll('[role=option]'))
    .findIndex((row) => row.classList.contains('pg-focus'));
  return { rows, focused, scrollLeft: list.scrollLeft, scrollTop: list.scrollTop,
           scrollBars: list.offsetWidth - list.clientWidth - 2 * list.clientLeft };
}

async function state(page, name) {
  return page.evaluate(listState, name);
}

async function until(condition) {
  for (let i = 0; i < 200; i++) {
    if (await condition()) return;
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

// Clicks (or taps) each row's box in turn, where it is drawn at that moment.
async function pressEveryBox(page, name, press, { mayScroll = false } = {}) {
  const count = (await state(page, name)).rows.length;
  for (let row = 0; row < count; row++) {
    // Brought into the page's view as a user scrolls to it; a list holding it whole keeps still.
    await page.evaluate(([list, n]) => {
      document.querySelectorAll(`[role=dialog] [role=listbox][aria-label="${list}"] ` +
                                '[role=option]')[n].scrollIntoView({ block: 'nearest',
                                                                     inline: 'nearest' });
    }, [name, row]);
    const before = await state(page, name);
    const target = before.rows[row];
    assert.ok(target.shown, `${name} row ${row} (${target.name}) shows whole before its press`);
    await press(target.x, target.y);
    await until(async () => (await state(page, name)).rows[row].checked !== target.checked);
    const after = await state(page, name);
    assert.deepEqual(after.rows.map((r) => r.checked),
                     before.rows.map((r, i) => (i === row ? !r.checked : r.checked)),
                     `a press on ${name} row ${row}'s box (${target.name}) toggles it alone`);
    if (!mayScroll) {
      assert.deepEqual(after.rows.filter((r) => !r.shown).map((r) => r.name), [],
                       `after ${name} row ${row}: every row still shows whole`);
      assert.equal(after.scrollLeft + after.scrollTop, 0, `${name} has not scrolled`);
    } else {
      assert.ok(after.rows[row].shown, `${name} row ${row} stays in view`);
    }
  }
}

// The checks every setting shares: all runes in three columns with nothing cut, the 18 items
// in view, names on one line, and each box reached.
async function reachEverything(page, setting, press) {
  const runes = await state(page, 'Runes');
  assert.equal(runes.rows.length, 33);
  assert.deepEqual(runes.rows.filter((r) => !r.shown).map((r) => r.name), [],
                   `${setting}: every rune shows whole`);
  assert.deepEqual(runes.rows.filter((r) => !r.oneLine).map((r) => r.name), [],
                   `${setting}: every rune's name is one line`);
  const columns = new Set(runes.rows.map((r) => Math.round(r.x)));
  assert.equal(columns.size, 3, `${setting}: the runes stand in three columns`);
  const items = await state(page, 'Item types');
  assert.equal(items.rows.length, 18);
  assert.deepEqual(items.rows.filter((r) => !r.shown).map((r) => r.name), [],
                   `${setting}: every item type shows`);
  if (SHOTS) {
    fs.mkdirSync(SHOTS, { recursive: true });
    await page.screenshot({ path: path.join(SHOTS, `${setting}.png`) });
  }
  await pressEveryBox(page, 'Runes', press);
  await pressEveryBox(page, 'Item types', press);
  // The keys that move the focus furthest, and type-ahead, scroll the rune list no more.
  const last = (await state(page, 'Runes')).rows[32];
  await press(last.x + 20, last.y);
  const xyl = (await state(page, 'Runes')).rows.findIndex((r) => r.name.startsWith('X'));
  for (const [key, row] of [['Home', 0], ['End', 32], ['x', xyl]]) {
    await page.keyboard.press(key);
    await until(async () => (await state(page, 'Runes')).focused === row);
    const after = await state(page, 'Runes');
    assert.equal(after.focused, row, `${setting}: ${key} moves the focus to rune ${row}`);
    assert.deepEqual(after.rows.filter((r) => !r.shown).map((r) => r.name), [],
                     `${setting}: every rune shows whole after ${key}`);
    assert.equal(after.scrollLeft + after.scrollTop, 0, `${setting}: no scroll after ${key}`);
  }
}

async function openPage(page, family) {
  await page.goto(pathToFileURL(PAGE).href);
  await page.waitForSelector('body[data-state=dialog]');
  const shown = await page.evaluate(() => getComputedStyle(
    document.querySelector('[role=dialog] [role=listbox]')).fontFamily);
  if (family) assert.match(shown, new RegExp(family), 'the font asked for is the one drawn');
}

describe('in Chromium with scroll bars shown', () => {
  let browser;
  before(async () => {
    assert.ok(PAGE && fs.existsSync(PAGE), 'TAVORIN_PAGE names the built page');
    // The headless default hides scroll bars, which every desktop browser shows.
    browser = await chromium.launch({ executablePath: CHROMIUM, args: ['--no-sandbox'],
                                      ignoreDefaultArgs: ['--hide-scrollbars'] });
  });
  after(async () => { if (browser) await browser.close(); });

  for (const family of FONTS) {
    test(`every box is reached with ${family || "the page's own font"}`, async () => {
      const context = await browser.newContext({ viewport: { width: 900, height: 680 } });
      if (family) await context.addInitScript(fontScript(family));
      const page = await context.newPage();
      await openPage(page, family);
      const runes = await state(page, 'Runes');
      assert.equal(runes.scrollBars, 0, 'the rune list shows no scroll bar');
      await reachEverything(page, `chromium-${family || 'page-font'}`,
                            (x, y) => page.mouse.click(x, y));
      await context.close();
    });
  }

  test('on an upright phone the whole dialog can be reached and a tap toggles any box',
       async () => {
    const context = await browser.newContext({ viewport: { width: 390, height: 844 },
                                               isMobile: true, hasTouch: true,
                                               deviceScaleFactor: 3 });
    const page = await context.newPage();
    await openPage(page, null);
    const reach = await page.evaluate(() => {
      const dialog = document.querySelector('[role=dialog]').getBoundingClientRect();
      const root = document.scrollingElement;
      return { left: dialog.left + scrollX, right: dialog.right + scrollX,
               width: root.scrollWidth };
    });
    assert.ok(reach.left >= 0, `the dialog's left edge ${reach.left} is on the page`);
    assert.ok(reach.right <= reach.width, 'the page pans as far as its right edge');
    // Each box is brought into view as a user pans to it, then tapped.
    const tapAt = async (list) => {
      const count = (await state(page, list)).rows.length;
      for (let row = 0; row < count; row++) {
        await page.evaluate(([name, n]) => {
          document.querySelectorAll(`[role=dialog] [role=listbox][aria-label="${name}"] ` +
                                    '[role=option]')[n].scrollIntoView({ block: 'center',
                                                                         inline: 'center' });
        }, [list, row]);
        const before = await state(page, list);
        const target = before.rows[row];
        await page.touchscreen.tap(target.x, target.y);
        await until(async () => (await state(page, list)).rows[row].checked !== target.checked);
        const after = await state(page, list);
        assert.deepEqual(after.rows.map((r) => r.checked),
                         before.rows.map((r, i) => (i === row ? !r.checked : r.checked)),
                         `a tap on ${list} row ${row}'s box (${target.name}) toggles it alone`);
      }
    };
    if (SHOTS) await page.screenshot({ path: path.join(SHOTS, 'chromium-phone.png') });
    await tapAt('Runes');
    await tapAt('Item types');
    await context.close();
  });

  test('a line break inside a rune name shows as a mark within its row', async () => {
    const context = await browser.newContext({ viewport: { width: 900, height: 680 } });
    const page = await context.newPage();
    await openPage(page, null);
    const SAMPLE = process.env.TAVORIN_SAMPLE;
    const read = (name) => fs.readFileSync(path.join(SAMPLE, name));
    // The second name holds a bare line feed, which the file's CR LF line ends leave in it.
    const names = read('runenames.txt').toString('latin1').split('\r\n');
    names[1] = 'Do\nrv';
    await page.locator('input[type=file]').setInputFiles([
      { name: 'runenames.txt', mimeType: 'text/plain',
        buffer: Buffer.from(names.join('\r\n'), 'latin1') },
      { name: 'runewords.txt', mimeType: 'text/plain', buffer: read('runewords.txt') },
      { name: 'itemtypes.txt', mimeType: 'text/plain', buffer: read('itemtypes.txt') },
    ]);
    await until(async () => (await state(page, 'Runes')).rows[1].name !== 'Dorv');
    const runes = await state(page, 'Runes');
    assert.match(runes.rows[1].name, /^Do.rv$/, 'the break is one mark between its halves');
    assert.ok(runes.rows[1].oneLine, 'the name stays on one line');
    assert.ok(runes.rows[1].shown && runes.rows[2].shown, 'within its row, over no other');
    await context.close();
  });
});

describe('in Firefox with scroll bars shown', () => {
  let browser;
  before(async () => {
    assert.ok(PAGE && fs.existsSync(PAGE), 'TAVORIN_PAGE names the built page');
    browser = await puppeteer.launch({ browser: 'firefox', executablePath: FIREFOX,
                                       headless: true, protocol: 'webDriverBiDi' });
  });
  after(async () => { if (browser) await browser.close(); });

  for (const family of FONTS) {
    test(`every box is reached with ${family || "the page's own font"}`, async () => {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 900, height: 680 });
      if (family) await page.evaluateOnNewDocument(fontScript(family));
      await openPage(page, family);
      await reachEverything(page, `firefox-${family || 'page-font'}`,
                            (x, y) => page.mouse.click(x, y));
      await context.close();
    });
  }
});

// WebKit's driver speaks the classic WebDriver protocol: the few calls the checks above make
// of a page, over it. Its browser needs a display, which a virtual X server gives it.
class WebDriverPage {
  constructor(base, session) {
    this.url = `${base}/session/${session}`;
    this.mouse = { click: (x, y) => this.click(x, y) };
    this.keyboard = { press: (key) => this.press(key) };
  }

  async call(method, where, body) {
    const response = await fetch(this.url + where, {
      method, headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (answer.value && answer.value.error) throw new Error(answer.value.message);
    return answer.value;
  }

  async goto(url) { await this.call('POST', '/url', { url }); }

  async evaluate(fn, arg) {
    return this.call('POST', '/execute/sync',
                     { script: `return (${fn}).apply(null, arguments)`, args: [arg] });
  }

  async waitForSelector(selector) {
    await until(async () => this.evaluate((s) => !!document.querySelector(s), selector));
  }

  async click(x, y) {
    await this.call('POST', '/actions', { actions: [{
      type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
                { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
    }] });
    await this.call('DELETE', '/actions');
  }

  // A key of the input table (the names the other drivers take) pressed by WebKit's own
  // keyboard: WebDriver's codes for the named keys, modifiers held around the key.
  async press(name) {
    const named = { ArrowDown: '\uE015', ArrowUp: '\uE013', ArrowLeft: '\uE012',
                    ArrowRight: '\uE014', PageDown: '\uE00F', PageUp: '\uE00E', Home: '\uE011',
                    End: '\uE010', Space: '\uE00D', Tab: '\uE004' };
    const modifiers = { Shift: '\uE008', Alt: '\uE00A' };
    const parts = name.split('+');
    const key = parts.pop();
    const value = named[key] || key.toLowerCase();
    const held = parts.map((m) => modifiers[m]);
    const actions = [...held.map((v) => ({ type: 'keyDown', value: v })),
                     { type: 'keyDown', value }, { type: 'keyUp', value },
                     ...held.reverse().map((v) => ({ type: 'keyUp', value: v }))];
    await this.call('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
    await this.call('DELETE', '/actions');
  }

  async screenshot({ path: file }) {
    fs.writeFileSync(file, Buffer.from(await this.call('GET', '/screenshot'), 'base64'));
  }
}

async function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

describe('in WebKit', { skip: !fs.existsSync(WEBKIT_DRIVER) && 'no WebKitWebDriver' }, () => {
  let driver;
  let page;
  before(async () => {
    assert.ok(PAGE && fs.existsSync(PAGE), 'TAVORIN_PAGE names the built page');
    const port = await freePort();
    driver = spawn('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24 -nolisten tcp',
                                WEBKIT_DRIVER, `--port=${port}`],
                   { stdio: 'ignore', detached: true });
    const base = `http://127.0.0.1:${port}`;
    let session = null;
    await until(async () => {
      try {
        const response = await fetch(`${base}/session`, {
          method: 'POST', headers: { 'content-type': 'application/json' },
          body: JSON.stringify({ capabilities: { alwaysMatch: {
            'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } } }),
        });
        session = (await response.json()).value.sessionId;
        return true;
      } catch {
        return false;
      }
    });
    assert.ok(session, 'WebKit starts under its driver');
    page = new WebDriverPage(base, session);
    await page.call('POST', '/window/rect', { width: 1000, height: 800 });
  });
  after(async () => {
    if (page) await page.call('DELETE', '').catch(() => {});
    // The driver, its browser and the virtual X server go together, as one process group.
    if (driver) {
      try { process.kill(-driver.pid, 'SIGTERM'); } catch { /* already gone */ }
    }
  });

  // The table of input steps every presenter plays, by WebKit's own keyboard: its Shift+Tab
  // among them, which it names by where the key is.
  test('the shared table of input steps shows the same focus, rows and ticks', async () => {
    await openPage(page, null);
    const table = JSON.parse(fs.readFileSync(path.join(__dirname, '../support/input-steps.json'),
                                             'utf8'));
    for (const [i, step] of table.steps.entries()) {
      for (const key of step.keys) await page.press(key);
      const expected = { focus: step.focus, focusedRune: step.focusedRune, ticked: step.ticked };
      const shown = () => page.evaluate(() => {
        const el = document.activeElement;
        const runes = document.querySelector('[role=dialog] [role=listbox][aria-label=Runes]');
        const focused = runes.querySelector('.pg-focus');
        return { focus: el ? el.getAttribute('aria-label') || el.textContent : '',
                 focusedRune: focused ? focused.textContent : '',
                 ticked: runes.querySelectorAll('[role=option][aria-checked=true]').length };
      });
      // The page draws what an event changed once the event is over.
      await until(async () => JSON.stringify(await shown()) === JSON.stringify(expected));
      assert.deepEqual(await shown(), expected, `after step ${i + 1}: ${step.keys}`);
    }
  });

  // The driver runs no script before the page's own, so the page's own font is the one tried.
  test("every box is reached with the page's own font", async () => {
    await openPage(page, null);
    await reachEverything(page, 'webkit-page-font', (x, y) => page.mouse.click(x, y));
  });
});
