// Shared by the browser tests, the screenshots and the benchmark: serves the web
// build's site on 127.0.0.1 (a port of the system's choosing), starts Debian's
// Chromium headless with a fresh profile, and notes every request the page makes.
// Exit status 77 (skipped) where Node's modules or Chromium are missing.
"use strict";

const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");

const SKIP = 77;
const CHROMIUM = process.env.QUILLOR_CHROMIUM || "/usr/bin/chromium";

function skip(why) {
  console.log("SKIPPED: " + why);
  process.exit(SKIP);
}

function loadPuppeteer() {
  try {
    return require("puppeteer-core");
  } catch (e) {
    skip("puppeteer-core is not installed (npm ci in tests/web)");
  }
}

const siteServer = require("../../web/serve.js");

// The site served as scripts/web --serve serves it (its compressed copies, each
// answer's bytes noted in sent), on a port of the system's choosing.
function serve(root, sent = []) {
  const server = siteServer.serve(root, { log: (url, bytes) => sent.push([url, bytes]) });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// The site, the browser and one page on it; requests() lists every URL the page asked for.
async function open(site, options = {}) {
  if (!fs.existsSync(path.join(site, "index.html"))) skip("no site at " + site + " (build the web preset)");
  if (!fs.existsSync(CHROMIUM)) skip(CHROMIUM + " is missing (apt-get install chromium)");
  const puppeteer = loadPuppeteer();
  const sent = [];
  const server = await serve(site, sent);
  const origin = "http://127.0.0.1:" + server.address().port;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quillor-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--no-first-run", "--no-default-browser-check", "--user-data-dir=" + profile,
                "--lang=" + (options.lang || "ru-RU"), ...(options.extraArgs || [])];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");  // Chromium refuses root otherwise
  // Scroll bars as a player sees them (puppeteer hides them by default).
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args, pipe: true,
                                           ignoreDefaultArgs: ["--hide-scrollbars"],
                                           defaultViewport: { width: 900, height: 760 }, timeout: 60000 });
  const page = await browser.newPage();
  await page.setExtraHTTPHeaders({ "Accept-Language": options.lang || "ru-RU" });
  const requested = [];
  page.on("request", (r) => requested.push(r.url()));
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  const close = async () => {
    await browser.close().catch(() => {});
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, page, origin, requested, errors, close, sent, server };
}

// Loads the page (with a query such as "?lang=en") and waits for the main menu.
async function load(page, origin, query = "") {
  await page.goto(origin + "/" + query, { waitUntil: "load", timeout: 8000 });
  await page.waitForFunction(() => document.body.dataset.ready === "1", { timeout: 30000 });
}

// What the page shows of a control: visible, its text, its box on the form.
async function control(page, name) {
  return page.evaluate((n) => {
    const el = document.querySelector(`#form [data-name="${n}"]`);
    if (!el) return null;
    const f = document.getElementById("form").getBoundingClientRect();
    const r = el.getBoundingClientRect();
    const legend = el.classList.contains("radio") ? el.querySelector(".title") : null;
    return {
      visible: !el.hidden && r.width > 0,
      text: el.tagName === "INPUT" ? el.value : legend ? legend.textContent : el.textContent,
      left: Math.round(r.left - f.left), top: Math.round(r.top - f.top),
      width: Math.round(r.width), height: Math.round(r.height),
      html: el.innerHTML,
    };
  }, name);
}

async function visibleNames(page) {
  return page.evaluate(() => [...document.querySelectorAll("#form [data-name]")]
    .filter((el) => !el.hidden).map((el) => el.dataset.name).sort());
}

// A real mouse click in the middle of a visible control.
async function click(page, name) {
  const el = await page.$(`#form [data-name="${name}"]`);
  if (!el) throw new Error("no control " + name);
  await el.click();
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

// Runs a test body and ends the process: 0 passed, 1 failed.
function run(body) {
  body().then(() => process.exit(0), (e) => {
    console.error(e && e.stack ? e.stack : String(e));
    process.exit(1);
  });
}

module.exports = { open, load, control, visibleNames, click, check, run, skip, serve, SKIP };
