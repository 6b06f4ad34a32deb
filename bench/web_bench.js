// The web build's figures: node bench/web_bench.js SITE [LOADS] [MOVES]
//  - the site's transfer: every file gzipped (level 9), as a static host sends it;
//  - the first paint of the main menu: navigation start to the frame after the
//    page drew the menu (the page's "quillor-main-menu" mark), and the browser's
//    first contentful paint, over LOADS fresh loads with the cache off;
//  - battle moves: a click on a strike button to the frame that shows it, in a
//    duel of two heroes whose regeneration outlasts the strikes (it cannot end),
//    with the frame rate unlimited so a move does not wait for the display.
// Headless Chromium (Debian's) through puppeteer-core, like the browser tests.
"use strict";

const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const b = require(path.join(__dirname, "../tests/web/browser.js"));

const [, , site, loadsArg, movesArg] = process.argv;
const LOADS = Number(loadsArg || 21);
const MOVES = Number(movesArg || 1000);

function files(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? files(path.join(dir, e.name)) : [path.join(dir, e.name)]);
}
const median = (xs) => { const s = [...xs].sort((a, c) => a - c); return s[Math.floor(s.length / 2)]; };
const pct = (xs, p) => { const s = [...xs].sort((a, c) => a - c); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };
const kib = (n) => (n / 1024).toFixed(1);

function row(cells, widths) {
  return cells.map((c, i) => (i === 0 ? String(c).padEnd(widths[i]) : String(c).padStart(widths[i]))).join("  ");
}

b.run(async () => {
  // The transfer.
  let raw = 0, packed = 0;
  const sizes = files(site).filter((f) => !f.endsWith("LICENSE")).map((f) => {
    const data = fs.readFileSync(f);
    const gz = zlib.gzipSync(data, { level: 9 }).length;
    raw += data.length;
    packed += gz;
    return [path.relative(site, f), data.length, gz];
  });
  const w1 = [34, 10, 10];
  console.log(row(["site file (loaded by the page)", "KiB", "gzip KiB"], w1));
  console.log(row(["-".repeat(34), "-".repeat(10), "-".repeat(10)], w1));
  for (const [f, r, g] of sizes.sort((x, y) => y[2] - x[2])) console.log(row([f, kib(r), kib(g)], w1));
  console.log(row(["total", kib(raw), kib(packed)], w1));
  console.log(`goal: gzip total < 2048 KiB: ${packed < 2048 * 1024 ? "yes" : "NO"}\n`);

  const s = await b.open(site, { extraArgs: ["--disable-frame-rate-limit", "--disable-gpu-vsync"] });
  try {
    // First paint.
    await s.page.setCacheEnabled(false);
    const menu = [], fcp = [];
    for (let i = 0; i < LOADS; ++i) {
      await b.load(s.page, s.origin, "?lang=ru");
      const t = await s.page.evaluate(() => {
        const mark = performance.getEntriesByName("quillor-main-menu")[0];
        const paint = performance.getEntriesByName("first-contentful-paint")[0];
        return [mark ? mark.startTime : NaN, paint ? paint.startTime : NaN];
      });
      menu.push(t[0]);
      fcp.push(t[1]);
    }
    const w2 = [52, 10, 10, 10];
    console.log(row([`first paint, ${LOADS} fresh loads (ms after navigation start)`, "median", "fastest", "slowest"], w2));
    console.log(row(["-".repeat(52), "-".repeat(10), "-".repeat(10), "-".repeat(10)], w2));
    console.log(row(["the main menu drawn, its frame", median(menu).toFixed(1), Math.min(...menu).toFixed(1), Math.max(...menu).toFixed(1)], w2));
    console.log(row(["first contentful paint (the browser's)", median(fcp).toFixed(1), Math.min(...fcp).toFixed(1), Math.max(...fcp).toFixed(1)], w2));
    console.log(`goal: the main menu under 300 ms: ${median(menu) < 300 ? "yes" : "NO"}\n`);

    // Battle moves in a duel that cannot end: all points on strength for both.
    await b.load(s.page, s.origin, "?lang=ru");
    for (const name of ["Newgame", "gold400", "Savenames", "Saveclases"]) await b.click(s.page, name);
    for (let i = 0; i < 20; ++i) await b.click(s.page, "SilaProkachka1");
    for (let i = 0; i < 20; ++i) await b.click(s.page, "SilaProkachka2");
    for (const name of ["KonecProkachka", "KonecShop1", "KonecShop1"]) await b.click(s.page, name);
    // The renderer's own CPU time over the moves, which other processes on the machine do not stretch.
    const cdp = await s.page.createCDPSession();
    await cdp.send("Performance.enable");
    const metrics = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
    const before = await metrics();
    const times = await s.page.evaluate(async (moves) => {
      const parts = ["Golova", "Grud", "Zivot", "Ruki", "Nogi"].map((n) => document.querySelector(`#form [data-name="${n}"]`));
      const frame = () => new Promise((resolve) => requestAnimationFrame(() => {
        const ch = new MessageChannel();
        ch.port1.onmessage = () => resolve();
        ch.port2.postMessage(0);
      }));
      const sync = [], painted = [];
      await frame();
      for (let i = 0; i < moves && !parts[0].hidden; ++i) {
        const t0 = performance.now();
        parts[i % 5].click();
        document.getElementById("form").getBoundingClientRect();  // style and layout, now
        const t1 = performance.now();
        await frame();
        sync.push(t1 - t0);
        painted.push(performance.now() - t0);
      }
      return { sync, painted };
    }, MOVES);
    const after = await metrics();
    const perMove = (k) => (((after[k] - before[k]) * 1000) / times.painted.length).toFixed(2);
    const w3 = [52, 10, 10, 10];
    console.log(row([`battle moves, ${times.painted.length} in one duel (ms)`, "median", "p90", "worst"], w3));
    console.log(row(["-".repeat(52), "-".repeat(10), "-".repeat(10), "-".repeat(10)], w3));
    console.log(row(["click to the frame that shows it", median(times.painted).toFixed(2), pct(times.painted, 0.9).toFixed(2), Math.max(...times.painted).toFixed(2)], w3));
    console.log(row(["  of it: rules, refresh, style and layout", median(times.sync).toFixed(2), pct(times.sync, 0.9).toFixed(2), Math.max(...times.sync).toFixed(2)], w3));
    for (const [from, to] of [[0, 100], [100, times.painted.length]]) {
      const part = times.painted.slice(from, to);
      if (part.length) console.log(row([`  moves ${from + 1}-${to}, click to frame`, median(part).toFixed(2), pct(part, 0.9).toFixed(2), Math.max(...part).toFixed(2)], w3));
    }

    console.log(`CPU time a move (mean): the page's main thread ${perMove("ThreadTime")} ms, the whole renderer ${perMove("ProcessTime")} ms; ` +
                `main-thread tasks ${perMove("TaskDuration")} ms (script ${perMove("ScriptDuration")}, layout ${perMove("LayoutDuration")}, style ${perMove("RecalcStyleDuration")})`);
    console.log(`goal: a move under 4 ms (median): ${median(times.painted) < 4 ? "yes" : "NO"}`);
    b.check(times.painted.length === MOVES, "the duel ended after " + times.painted.length + " moves");
  } finally {
    await s.close();
  }
});
