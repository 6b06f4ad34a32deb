// The web page as a home, its goals measured in one run (headless Chromium, as
// the browser tests; medians of LOADS fresh loads, each in a fresh browser context):
//   node bench/web_home_bench.js SITE [LOADS] [MOVES]
//  - first paint with real text on loopback (the browser's first contentful paint);
//  - the main menu drawn on a slow line: 1.6 Mbit/s, 150 ms latency, the CPU 4x slower;
//  - the bytes the server sent for a first visit (the page, the module, the fonts and
//    the service worker's copy of the site), as web/serve.js sends them (brotli);
//  - a second visit offline, from the service worker: navigation to the drawn menu;
//  - a battle move, click to the frame that shows it (median of MOVES).
"use strict";

const path = require("path");
const b = require(path.join(__dirname, "../tests/web/browser.js"));

const [, , site, loadsArg, movesArg] = process.argv;
const LOADS = Number(loadsArg || 11);
const MOVES = Number(movesArg || 300);
const median = (xs) => { const s = [...xs].sort((a, c) => a - c); return s[Math.floor(s.length / 2)]; };

async function fresh(s) {
  const context = await s.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  return { context, page };
}
const mark = (page) => page.evaluate(() => {
  const m = performance.getEntriesByName("quillor-main-menu")[0];
  const p = performance.getEntriesByName("first-contentful-paint")[0];
  return { menu: m ? m.startTime : NaN, fcp: p ? p.startTime : NaN };
});
async function ready(page, origin, query = "?lang=ru", timeout = 60000) {
  await page.goto(origin + "/" + query, { waitUntil: "load", timeout });
  await page.waitForFunction(() => document.body.dataset.ready === "1", { timeout });
}

b.run(async () => {
  const s = await b.open(site, { extraArgs: ["--disable-frame-rate-limit", "--disable-gpu-vsync"] });
  const results = [];
  const goal = (name, value, unit, limit) => {
    results.push(`${name.padEnd(58)} ${value.toFixed(1).padStart(9)} ${unit.padEnd(3)} goal <= ${limit} ${unit}: ${value <= limit ? "met" : "NO"}`);
  };
  try {
    // First paint on loopback, and the bytes of a first visit (the worker's copy included).
    const fcp = [], bytes = [];
    for (let i = 0; i < LOADS; ++i) {
      const { context, page } = await fresh(s);
      s.sent.length = 0;
      await ready(page, s.origin);
      fcp.push((await mark(page)).fcp);
      await page.evaluate(() => navigator.serviceWorker.ready.then((r) => new Promise((resolve) => {
        const w = r.active || r.installing || r.waiting;
        if (!w || w.state === "activated") return resolve();
        w.addEventListener("statechange", () => { if (w.state === "activated") resolve(); });
      })));
      bytes.push(s.sent.reduce((n, [, sent]) => n + sent, 0));
      // A second visit offline.
      if (i === 0) results.push(`(first visit: ${s.sent.length} answers, ${s.sent.filter(([, n]) => n === 0).length} of them 304)`);
      await context.close();
    }
    goal("first paint with real text, loopback (median)", median(fcp), "ms", 100);
    goal("bytes sent for a first visit (median)", median(bytes) / 1000, "kB", 800);

    // The slow line.
    const slow = [];
    for (let i = 0; i < LOADS; ++i) {
      const { context, page } = await fresh(s);
      const cdp = await page.createCDPSession();
      await cdp.send("Network.enable");
      await cdp.send("Network.emulateNetworkConditions",
                     { offline: false, latency: 150, downloadThroughput: 1600000 / 8, uploadThroughput: 750000 / 8 });
      await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
      await ready(page, s.origin, "?lang=ru", 120000);
      slow.push((await mark(page)).menu);
      await context.close();
    }
    goal("the main menu drawn, 1.6 Mbit/s, 150 ms, 4x CPU (median)", median(slow), "ms", 2000);

    // Offline second visits.
    const { context, page } = await fresh(s);
    await ready(page, s.origin);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null && document.body.dataset.ready === "1");
    await page.setOfflineMode(true);
    const offline = [];
    for (let i = 0; i < LOADS; ++i) {
      await ready(page, s.origin);
      offline.push((await mark(page)).menu);
    }
    await page.setOfflineMode(false);
    goal("a second visit offline, to the drawn menu (median)", median(offline), "ms", 300);

    // Battle moves in a duel that cannot end (both heroes all strength).
    await ready(page, s.origin);
    for (const name of ["Newgame", "gold400", "Savenames", "Saveclases"]) await page.click(`#form [data-name="${name}"]`);
    for (let i = 0; i < 20; ++i) await page.click('#form [data-name="SilaProkachka1"]');
    for (let i = 0; i < 20; ++i) await page.click('#form [data-name="SilaProkachka2"]');
    for (const name of ["KonecProkachka", "KonecShop1", "KonecShop1"]) await page.click(`#form [data-name="${name}"]`);
    const moves = await page.evaluate(async (count) => {
      const parts = ["Golova", "Grud", "Zivot", "Ruki", "Nogi"].map((n) => document.querySelector(`#form [data-name="${n}"]`));
      const frame = () => new Promise((resolve) => requestAnimationFrame(() => {
        const ch = new MessageChannel();
        ch.port1.onmessage = () => resolve();
        ch.port2.postMessage(0);
      }));
      const painted = [];
      await frame();
      for (let i = 0; i < count && !parts[0].hidden; ++i) {
        const t0 = performance.now();
        parts[i % 5].click();
        await frame();
        painted.push(performance.now() - t0);
      }
      return painted;
    }, MOVES);
    await context.close();
    goal(`a battle move, click to frame (median of ${moves.length})`, median(moves), "ms", 4);
    for (const line of results) console.log(line);
  } finally {
    await s.close();
  }
});
