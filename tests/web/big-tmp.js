const { chromium } = require('playwright-core');
const { execSync } = require('child_process');
(async () => {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
  const context = await browser.newContext({ viewport: { width: 900, height: 680 } });
  const page = await context.newPage();
  await page.goto('file://' + process.env.PAGE);
  await page.locator('body[data-state=dialog]').waitFor();
  let base = parseInt(execSync("ps -C chromium -o rss= | sort -n | tail -1").toString(), 10);
  let peak = 0;
  const timer = setInterval(() => {
    try {
      const out = execSync("ps -C chromium -o rss= | sort -n | tail -1").toString().trim();
      peak = Math.max(peak, parseInt(out, 10) || 0);
    } catch (e) {}
  }, 50);
  const cdp = await context.newCDPSession(page);
  const { root } = await cdp.send('DOM.getDocument');
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: 'input[type=file]' });
  const t0 = Date.now();
  await cdp.send('DOM.setFileInputFiles', { nodeId, files: [process.env.DIR + '/runenames.txt', process.env.DIR + '/runewords.txt', process.env.DIR + '/itemtypes.txt'] });
  await page.waitForFunction(() => { const o = document.querySelector('[role=option]'); return o && o.textContent.length > 100 && document.body.getAttribute('data-state') === 'dialog'; }, null, { timeout: 200000, polling: 50 });
  const t1 = Date.now();
  await page.getByRole('button', { name: 'All Runes' }).click();
  const t2 = Date.now();
  await page.getByRole('button', { name: 'All Items' }).click();
  const t3 = Date.now();
  clearInterval(timer);
  console.log(`${process.env.DIR}: dialog on the files after ${t1 - t0} ms; All Runes ${t2 - t1} ms, All Items ${t3 - t2} ms; renderer RSS ${Math.round(base / 1024)} MB before, largest ${Math.round(peak / 1024)} MB`);
  await browser.close();
})();
