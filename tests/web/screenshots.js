// The page's pictures for the README: node screenshots.js SITE DOCS
// The main menu, player 2's shop with a few purchases and a battle some moves in,
// each the window with the page's bar, in headless Chromium.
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
  } finally {
    await s.close();
  }
});
