// The page's pictures for the README: node screenshots.js SITE DOCS
// The main menu, player 2's shop with a few purchases and a battle some moves in,
// each the window with the page's bar, in headless Chromium; then the whole
// screen of a desktop (1280x800), of a phone upright (390x844, touch), of a
// desktop at zoom 200 % (640x400 CSS pixels, twice as dense), and the page on a
// slow line while the module loads.
"use strict";

const path = require("path");
const b = require("./browser.js");

const [, , site, docs] = process.argv;

b.run(async () => {
  const s = await b.open(site);
  try {
    const shot = async (name) => {
      const frame = await s.page.$("#frame");
      await frame.screenshot({ path: path.join(docs, name) });
      console.log(path.join("docs", name));
    };
    await b.load(s.page, s.origin, "?lang=ru");
    await shot("web_main_menu.png");

    await b.click(s.page, "Newgame");
    await b.click(s.page, "gold650");
    await s.page.keyboard.type("Аня");
    await s.page.keyboard.press("Enter");
    await s.page.keyboard.type("Борис");
    await s.page.keyboard.press("Enter");
    // A class for each hero.
    await (await s.page.$('#form [data-name="ChooseHero1"] input[value="9"]')).click();
    await (await s.page.$('#form [data-name="ChooseHero2"] input[value="1"]')).click();
    await b.click(s.page, "Saveclases");
    for (let i = 0; i < 6; ++i) await b.click(s.page, "SilaProkachka1");
    for (let i = 0; i < 14; ++i) await b.click(s.page, "LovkProkachka1");
    for (let i = 0; i < 10; ++i) await b.click(s.page, "SilaProkachka2");
    for (let i = 0; i < 10; ++i) await b.click(s.page, "LovkProkachka2");
    await b.click(s.page, "KonecProkachka");
    for (const art of ["Art16", "Art16", "Art21"]) await b.click(s.page, art);
    await b.click(s.page, "KonecShop1");
    for (const art of ["Art16", "Art8", "Art13"]) await b.click(s.page, art);
    await s.page.mouse.move(0, 0);
    await s.page.hover('#form [data-name="Art8"]');
    await s.page.waitForFunction(() => !document.getElementById("tip").hidden, { timeout: 5000 });
    await shot("web_shop.png");

    await s.page.mouse.move(0, 0);
    await b.click(s.page, "KonecShop1");
    // A few moves in: strikes and spells of both heroes, the log filling up.
    const moves = ["Golova", "Grud", "A7", "B8", "Zivot", "Nogi", "Ruki", "Grud"];
    for (const m of moves) {
      if (!(await b.control(s.page, "Golova")).visible) break;
      await b.click(s.page, m);
    }
    b.check((await b.control(s.page, "Golova")).visible, "the battle ended before its picture: run again");
    await s.page.mouse.move(0, 0);
    await shot("web_battle.png");

    const screen = async (name) => {
      await s.page.screenshot({ path: path.join(docs, name) });
      console.log(path.join("docs", name));
    };
    for (const [name, viewport] of [
      ["web_desktop.png", { width: 1280, height: 800 }],
      ["web_phone.png", { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }],
      ["web_zoom200.png", { width: 640, height: 400, deviceScaleFactor: 2 }],
    ]) {
      await s.page.setViewport(viewport);
      s.page.once("dialog", (d) => d.accept());  // leaving the battle asks first
      await b.load(s.page, s.origin, "?lang=ru");
      await screen(name);
    }
    // A slow line (1.6 Mbit/s, 150 ms), the module half come.
    await s.page.setViewport({ width: 1280, height: 800 });
    const context = await s.browser.createBrowserContext();
    const slow = await context.newPage();
    await slow.setViewport({ width: 1280, height: 800 });
    const cdp = await slow.createCDPSession();
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions",
                   { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750 });
    await slow.goto(s.origin + "/?lang=ru", { waitUntil: "domcontentloaded" });
    await slow.waitForFunction(() => /КБ из/.test(document.getElementById("status").textContent) &&
                               Number((document.getElementById("status").textContent.match(/… (\d+)/) || [])[1]) > 150,
                               { timeout: 60000 });
    await slow.screenshot({ path: path.join(docs, "web_loading.png") });
    console.log(path.join("docs", "web_loading.png"));
    await context.close();
  } finally {
    await s.close();
  }
});
