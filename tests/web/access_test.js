// The web page played blind in headless Chromium: by the keyboard alone, deciding
// only from what a screen reader gets (page.accessibility.snapshot(): the focused
// object, names, descriptions, values) and what the live region says. A game
// against the computer's easy level; every training point, every purchase with the
// gold left, a refusal's reason, the chances of the strike chosen, both heroes' HP
// by name after each move, the final blow and the winner must be heard.
//   node access_test.js SITE
"use strict";

const b = require("./browser.js");

const [, , site] = process.argv;

function walk(node, out = []) {
  if (!node) return out;
  out.push(node);
  for (const child of node.children || []) walk(child, out);
  return out;
}
async function tree(page) { return walk(await page.accessibility.snapshot({ interestingOnly: false })); }
async function focused(page) { return (await tree(page)).find((n) => n.focused) || null; }

// Everything the live region has said, each announcement once, in order.
const heardSoFar = [];
async function listen(page) {
  const nodes = await tree(page);
  const log = nodes.find((n) => n.role === "log");
  b.check(log, "no live region in the page");
  const said = walk(log).filter((n) => n.role === "StaticText" && n.name).map((n) => n.name);
  // The region keeps the last few: what is new is what follows the last one heard.
  let from = 0;
  if (heardSoFar.length) {
    const last = said.lastIndexOf(heardSoFar[heardSoFar.length - 1]);
    from = last + 1;
  }
  const fresh = said.slice(from);
  heardSoFar.push(...fresh);
  return fresh.join(" ");
}

// Tab until the focus is on the object named so (by the name a reader hears), then Enter.
async function press(page, name, key = "Enter") {
  for (let i = 0; i < 120; ++i) {
    const f = await focused(page);
    if (f && (typeof name === "string" ? f.name === name : name.test(f.name))) {
      await page.keyboard.press(key);
      return f;
    }
    await page.keyboard.press("Tab");
  }
  throw new Error("Tab never reached " + name + "; the focus was on " + JSON.stringify(await focused(page)));
}

// "HP 653 из 1275" of a hero, as heard.
function points(heard, hero) {
  const m = new RegExp(hero + ": HP (\\d+) из (\\d+), MP (\\d+) из (\\d+)").exec(heard);
  return m ? { hp: Number(m[1]), hpMax: Number(m[2]) } : null;
}

b.run(async () => {
  const s = await b.open(site);
  try {
    const page = s.page;
    await b.load(page, s.origin, "?lang=ru");
    // Asked for more contrast, the buttons' texts are black on white.
    // (through the DevTools protocol: puppeteer's own list of features lacks it)
    const cdp = await page.createCDPSession();
    await cdp.send("Emulation.setEmulatedMedia", { features: [{ name: "prefers-contrast", value: "more" }] });
    const look = await page.evaluate(() => {
      const st = getComputedStyle(document.querySelector('#form [data-name="Newgame"]'));
      return [st.color, st.backgroundColor];
    });
    b.check(look[0] === "rgb(0, 0, 0)" && look[1] === "rgb(255, 255, 255)", "more contrast looks " + look);
    await cdp.send("Emulation.setEmulatedMedia", { features: [] });
    await listen(page);
    // The computer's level: the list named "Компьютер", one down from the classic one.
    await press(page, /Компьютер/, "ArrowDown");
    const level = (await tree(page)).find((n) => n.focused);
    b.check(level && /Лёгкий|Easy|легк/i.test(level.value || ""), "the level list says " + JSON.stringify(level));

    await press(page, "Одиночная игра");
    b.check((await listen(page)).includes("Золото героев"), "no screen name for the gold");
    await press(page, "400 золотых монет");
    b.check((await listen(page)).includes("Имена героев"), "no screen name for the names");
    const field = (await tree(page)).find((n) => n.role === "textbox" && n.name === "Введите свой ник игрок 1");
    b.check(field, "the name field is not labelled");
    await press(page, "Запомнить имена");
    await press(page, "Готово");
    b.check((await listen(page)).includes("Прокачка героев"), "no screen name for training");

    // Every point heard with the points left; "Готово" heard when it comes.
    for (let left = 19; left >= 0; --left) {
      await press(page, "Player1: +1 к концентрацие");
      const heard = await listen(page);
      b.check(new RegExp("Концентрация \\d+, осталось " + left + " очков").test(heard),
              "training point " + (20 - left) + " heard as " + JSON.stringify(heard));
      if (left === 0) b.check(heard.includes("Можно нажать «Готово»"), "\"Готово\" came unheard: " + heard);
    }
    await press(page, "Готово");
    let heard = await listen(page);
    b.check(heard.includes("Магазин: ходит Player1, золото 400"), "the shop opened as " + JSON.stringify(heard));
    const first = await focused(page);
    b.check(first && first.name.startsWith("Player1: "), "the shop did not open on an artifact: " + JSON.stringify(first));

    // Helmets until six are bought, each with the gold left; the seventh is refused.
    let gold = 400;
    for (let n = 1; n <= 6; ++n) {
      await press(page, "Player1: Шлем здоровья");
      heard = await listen(page);
      const m = /Куплен Шлем здоровья за (\d+), осталось (\d+) золота; HP (\d+)/.exec(heard);
      b.check(m, "purchase " + n + " heard as " + JSON.stringify(heard));
      b.check(Number(m[2]) === gold - Number(m[1]), "the gold left " + m[2] + " after " + gold + " - " + m[1]);
      gold = Number(m[2]);
    }
    await press(page, "Player1: Шлем здоровья");
    heard = await listen(page);
    b.check(heard.includes("уже куплено 6 артефактов"), "the seventh helmet's refusal heard as " + JSON.stringify(heard));

    await press(page, "Готово");
    heard = await listen(page);
    b.check(heard.startsWith("Бой.") && points(heard, "Player1") && points(heard, "Компьютер"),
            "the battle opened as " + JSON.stringify(heard));
    const gauges = (await tree(page)).filter((n) => n.role === "progressbar");
    b.check(gauges.length === 4 && gauges.every((g) => /^(HP|MP) (Player1|Компьютер): \d+ из \d+$/.test(g.name)),
            "the gauges are " + JSON.stringify(gauges.map((g) => g.name)));

    // The battle: the class's fireball on every other move while the mana lasts (at
    // once again after the first, for the refusal's reason), else the strike with the
    // best expected damage from the buttons' descriptions.
    let moves = 0, refused = false, last = 0;
    const moved = (h) => points(h, "Player1") && points(h, "Компьютер");
    for (; moves < 400 && !heard.includes("выиграл"); ++moves) {
      const slot = moves === 1 || last !== 7 ? 7 : 0;
      if (slot) await press(page, /^Player1, слот 7:/);
      heard = slot ? await listen(page) : "";
      if (slot && moved(heard)) {
        last = 7;
      } else {
        if (slot) {
          b.check(/нельзя два хода подряд|нужно \d+ маны/.test(heard), "a refused spell heard as " + heard);
          if (moves === 1) b.check(heard.includes("нельзя два хода подряд"), "the second fireball heard as " + heard);
          refused = true;
        }
        last = 0;
        const strikes = (await tree(page)).filter((n) => n.role === "button" && /: попадание \d+ %, урон \d+-\d+$/.test(n.description || ""));
        b.check(strikes.length === 5, "strike buttons described: " + strikes.map((n) => n.description).join(" | "));
        const value = (n) => {
          const [, chance, low, high] = /попадание (\d+) %, урон (\d+)-(\d+)/.exec(n.description);
          return Number(chance) * (Number(low) + Number(high));
        };
        const best = strikes.reduce((x, c) => (value(c) > value(x) ? c : x));
        await press(page, best.name);
        heard = await listen(page);
      }
      if (process.env.QUILLOR_DEBUG) console.log(moves, "::", heard);
      b.check(heard.includes("Player1 "), "the move was heard as " + JSON.stringify(heard));
      b.check(moved(heard), "no HP of both after a move: " + heard);
    }
    b.check(heard.includes("выиграл"), "no winner after " + moves + " moves");
    b.check(refused, "no refusal was heard");
    // The final blow before the winner: both heroes' points, one of them beaten.
    const end = heard.indexOf("выиграл");
    const p1 = points(heard, "Player1"), p2 = points(heard, "Компьютер");
    b.check(p1 && p2 && heard.indexOf("Компьютер: HP") < end, "the final blow was not heard: " + heard);
    console.log("heard: " + heardSoFar.length + " announcements; last: " + heard);
  } finally {
    await s.close();
  }
});
