// The web page in headless Chromium, clicked as a player clicks it:
//   node game_test.js CASE SITE [RUNNER]
// CASE: menu, two_players, computer, hard, journal. Every case also holds that the page
// asked for nothing outside its own folder and raised no error.
"use strict";

const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const b = require("./browser.js");

const [, , which, site, runner] = process.argv;
const VICTORY = " выиграл! Поздравляем его со славной победой!";

// Only the site's own files and the pictures the page made from the module's bytes.
function checkRequests(s) {
  const foreign = s.requested.filter((u) => !u.startsWith(s.origin + "/") && !u.startsWith("blob:" + s.origin + "/"));
  b.check(foreign.length === 0, "requests outside the site: " + foreign.join(", "));
  b.check(s.errors.length === 0, "the page reported errors: " + s.errors.join(" | "));
}

async function typeInto(page, name, text) {
  const el = await page.$(`#form [data-name="${name}"]`);
  await el.click({ clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.keyboard.type(text);
}

async function visible(page, name) {
  const c = await b.control(page, name);
  return c !== null && c.visible;
}

// Names, classes as they come, training points all on strength, the shops left as they are.
async function toBattle(page, names) {
  await b.click(page, "gold400");
  await typeInto(page, "EditName1", names[0]);
  if (names.length > 1) await typeInto(page, "EditName2", names[1]);
  await b.click(page, "Savenames");
  await b.click(page, "Saveclases");
  for (let i = 0; i < 20; ++i) await b.click(page, "SilaProkachka1");
  if (names.length > 1) for (let i = 0; i < 20; ++i) await b.click(page, "SilaProkachka2");
  await b.click(page, "KonecProkachka");
  for (let shop = 0; shop < names.length; ++shop) await b.click(page, "KonecShop1");
  b.check(await visible(page, "Golova"), "no battle after the shops: " + (await b.visibleNames(page)).join(" "));
}

// Moves by mouse and by the keys of the desktop game until the main menu names a
// winner: F7 casts the mover's first class spell, 1..5 strike; the same slot is
// never cast twice in a row, so each hero's moves alternate between the two.
async function fightToTheEnd(page) {
  const keys = ["F7", "F7", "1", "5", "F7", "F7", "2", "3", "4"];
  for (let move = 0; move < 4000; move += keys.length + 1) {
    if (await visible(page, "Label5")) return (await b.control(page, "Label5")).text;
    await b.click(page, "Nogi");
    for (const key of keys) await page.keyboard.press(key);
  }
  await page.screenshot({ path: path.join(os.tmpdir(), "quillor-no-winner.png") });
  throw new Error("no winner after 4000 moves");
}

// The page's "download the journal" into a folder of the test's: the file's path.
async function downloadJournal(page, downloads) {
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  await page.click("#save-journal");
  let file = null;
  for (let i = 0; i < 100 && !file; ++i) {
    await new Promise((r) => setTimeout(r, 100));
    file = fs.readdirSync(downloads).find((f) => f.endsWith(".journal"));
  }
  b.check(file, "no journal was saved");
  return path.join(downloads, file);
}

// The list of the computer's levels on the page's bar.
function levelList(page) {
  return page.evaluate(() => {
    const el = document.getElementById("computer");
    return { label: document.getElementById("computer-text").textContent, value: el.value, disabled: el.disabled,
             options: [...el.options].map((o) => o.value + "=" + o.textContent) };
  });
}

const cases = {
  // The design's captions at the design's places, in both languages.
  async menu(s) {
    await b.load(s.page, s.origin, "?lang=ru");
    const table = [
      ["Label1", "Quillor present...", 288, 16],
      ["Newgame", "Мултиплеерная игра", 304, 232, 185, 57],
      ["MulGame", "Одиночная игра", 304, 288, 185, 57],
      ["Button1", "Выход", 304, 512, 185, 57],
      ["Button6", "В главное меню", 0, 576, 105, 25],
      ["Label4", "Версия 2.00", 728, 568],
      ["Label3", "Пошаговая дуэль героев", 608, 584],
    ];
    for (const [name, text, left, top, width, height] of table) {
      const c = await b.control(s.page, name);
      b.check(c && c.visible, name + " is not shown");
      b.check(c.text === text, `${name}: "${c.text}", expected "${text}"`);
      b.check(c.left === left && c.top === top, `${name} at ${c.left},${c.top}, expected ${left},${top}`);
      if (width !== undefined)
        b.check(c.width === width && c.height === height, `${name} is ${c.width}x${c.height}, expected ${width}x${height}`);
    }
    const names = await b.visibleNames(s.page);
    const expected = "Button1 Button2 Button3 Button4 Button6 Image1 Image2 Image3 Image4 Label1 Label2 Label3 Label4 MulGame Newgame";
    b.check(names.join(" ") === expected, "visible: " + names.join(" "));
    // A label takes the width of its text: the version's label is no wider than its caption needs.
    const version = await b.control(s.page, "Label4");
    b.check(version.width > 40 && version.width < 90, "Label4 is " + version.width + " wide");
    // The pictures are decoded by the browser, at their own size.
    const pictures = await s.page.evaluate(() => [...document.querySelectorAll("#form img")]
      .map((i) => i.complete && i.naturalWidth > 0));
    b.check(pictures.length === 5 && pictures.every(Boolean), "pictures not decoded: " + pictures);
    // A hint shows on hover.
    await s.page.hover('#form [data-name="Label3"]');
    await s.page.waitForFunction(() => !document.getElementById("tip").hidden, { timeout: 5000 });
    // The versions' links open one address each in a new tab.
    await s.page.evaluate(() => {
      window.opened = [];
      window.open = (url, target, features) => { window.opened.push([url, target, features]); return null; };
    });
    await b.click(s.page, "Button4");
    await b.click(s.page, "StaticText1");
    await b.click(s.page, "StaticText2");
    const opened = await s.page.evaluate(() => window.opened);
    b.check(opened.length === 2 && opened.every(([u, t]) => t === "_blank" && /^(https:|mailto:)/.test(u)),
            "links opened: " + JSON.stringify(opened));
    await b.click(s.page, "Button5");
    // The tutorial's first page, and back with "В главное меню".
    await b.click(s.page, "Button3");
    b.check(!(await visible(s.page, "Newgame")), "the tutorial did not open");
    await b.click(s.page, "Button6");
    b.check(await visible(s.page, "Newgame"), "no way back to the menu");
    // Esc on the main menu closes the window, as the cancel button does.
    await s.page.keyboard.press("Escape");
    b.check(await s.page.evaluate(() => document.getElementById("form").classList.contains("closed")),
            "Esc did not close the window");

    await b.load(s.page, s.origin, "?lang=en");
    b.check((await b.control(s.page, "Newgame")).text === "Two players", "the English menu is not English");
    b.check(await s.page.evaluate(() => document.documentElement.lang) === "en", "the page's language is not en");
    // Without ?lang, the browser's language decides: Russian for a Russian browser.
    await s.page.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, "languages", { get: () => ["ru-RU", "en"] });
    });
    await b.load(s.page, s.origin);
    b.check((await b.control(s.page, "MulGame")).text === "Одиночная игра", "a Russian browser got no Russian game");
  },

  // A whole game at one screen, names typed at the keyboard: markup in a name stays text.
  async two_players(s) {
    await b.load(s.page, s.origin, "?lang=ru");
    await b.click(s.page, "Newgame");
    await b.click(s.page, "gold500");
    // The first name is selected on arrival, Enter goes on to the second and from
    // there presses "Запомнить имена".
    const names = ["<b>x</b>", "&amp; <i>y"];
    await s.page.keyboard.type(names[0]);
    await s.page.keyboard.press("Enter");
    await s.page.keyboard.type(names[1]);
    await s.page.keyboard.press("Enter");
    b.check(await visible(s.page, "Saveclases"), "Enter did not save the names");
    await b.click(s.page, "Saveclases");
    for (let i = 0; i < 20; ++i) await b.click(s.page, "KoncProkachka1");
    for (let i = 0; i < 20; ++i) await b.click(s.page, "KoncProkachka2");
    await b.click(s.page, "KonecProkachka");
    // In the shop Tab goes from artifact to artifact, and each shows its hint on the focus.
    await s.page.keyboard.press("Tab");
    // The hint follows the focus once the page has taken the key: a loaded machine may
    // take a moment (bounded; the check below says what was seen if it never shows).
    await s.page.waitForFunction(() => !document.getElementById("tip").hidden, { timeout: 5000 })
      .catch(() => {});
    const focused = await s.page.evaluate(() => [document.activeElement.dataset.name,
      document.getElementById("tip").hidden, document.getElementById("tip").textContent]);
    b.check(/^Art\d+$/.test(focused[0]) && !focused[1] && focused[2].length > 10,
            "Tab in the shop: " + JSON.stringify(focused));
    await s.page.keyboard.press("Space");  // buys the focused artifact, as a click does
    b.check(await s.page.evaluate(() => document.getElementById("form").textContent.includes("уже куплено 1")),
            "Space did not buy the focused artifact");
    await b.click(s.page, "KonecShop1");
    await b.click(s.page, "KonecShop1");
    const winner = await fightToTheEnd(s.page);
    b.check(winner === names[0] + VICTORY || winner === names[1] + VICTORY, "Label5: " + winner);
    const label = await b.control(s.page, "Label5");
    b.check(!/<b>|<i>/.test(label.html) && label.html.includes("&lt;"), "a name was taken as markup: " + label.html);
    const log = await b.control(s.page, "Memo1");
    b.check(log.text.includes(names[0]) && log.text.includes(names[1]), "the log lacks the names");
    b.check(await s.page.evaluate(() => document.querySelector("#form b, #form i") === null), "markup in the window");
  },

  // One player against the computer, from the main menu to a winner.
  async computer(s) {
    await b.load(s.page, s.origin, "?lang=ru");
    await b.click(s.page, "MulGame");
    await toBattle(s.page, ["Аня"]);
    const winner = await fightToTheEnd(s.page);
    b.check(winner === "Аня" + VICTORY || winner.endsWith(VICTORY), "Label5: " + winner);
    // The computer moved after every strike: its name is in the log.
    const log = (await b.control(s.page, "Memo1")).text;
    b.check(log.includes(" ударил(а) ") || log.includes(" сотворил магию "), "no move in the log");
  },

  // The computer's level, chosen on the main menu only: Hard, a one-player game to a
  // winner, its journal naming the level before the first action and playing in the runner.
  async hard(s) {
    b.check(runner && fs.existsSync(runner), "no runner given");
    const table = [
      ["?lang=en", "Computer:", ["classic=as in the original", "easy=easy", "normal=normal", "hard=hard", "expert=expert"]],
      ["?lang=ru", "Компьютер:", ["classic=как в оригинале", "easy=лёгкий", "normal=средний", "hard=трудный", "expert=мастер"]],
    ];
    for (const [query, label, options] of table) {
      await b.load(s.page, s.origin, query);
      const list = await levelList(s.page);
      b.check(list.label === label && list.options.join("|") === options.join("|"),
              query + ": the list reads " + JSON.stringify(list));
      b.check(list.value === "classic" && !list.disabled, query + ": not the original, open on the main menu: " + JSON.stringify(list));
    }
    await s.page.select("#computer", "hard");
    await b.click(s.page, "MulGame");
    b.check((await levelList(s.page)).disabled, "the level can be changed after the main menu");
    await toBattle(s.page, ["Аня"]);
    b.check((await levelList(s.page)).disabled, "the level can be changed in the battle");
    const winner = await fightToTheEnd(s.page);
    b.check(winner.endsWith(VICTORY), "Label5: " + winner);
    const after = await levelList(s.page);
    b.check(after.value === "hard" && !after.disabled, "the main menu after the game: " + JSON.stringify(after));
    await s.page.keyboard.press("Escape");  // closes the window: the journal ends with the final state
    b.check((await levelList(s.page)).disabled, "the level can be changed with the window closed");
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "quillor-downloads-"));
    try {
      const journal = await downloadJournal(s.page, downloads);
      const lines = fs.readFileSync(journal, "utf8").split("\n");
      const computer = lines.indexOf("computer hard 2");
      const firstAction = lines.findIndex((l) => l !== "" && !l.startsWith("#") && !l.startsWith("computer "));
      b.check(computer > 0 && computer < firstAction && lines[firstAction] === "click MulGame",
              "no \"computer hard 2\" before the game's first action:\n" + lines.slice(0, 8).join("\n"));
      b.check(lines.filter((l) => l.startsWith("computer ")).length === 1, "more than one level in the journal");
      b.check(lines.includes("type EditName1 Аня") && lines.some((l) => l.startsWith("expect ")), "the journal lacks the game");
      const run = childProcess.spawnSync(runner, [journal], { encoding: "utf8" });
      b.check(run.status === 0, "the runner does not reproduce the journal (" + run.status + "): " + run.stderr);
      // Without its level the same moves are another game: the line is what makes it play.
      const classic = path.join(downloads, "classic.journal");
      fs.writeFileSync(classic, lines.filter((l) => l !== "computer hard 2").join("\n"));
      const other = childProcess.spawnSync(runner, [classic], { encoding: "utf8" });
      b.check(other.status !== 0, "the journal plays the same without its level");
      // "New game" keeps the level for the next one (the list shows the bridge's level).
      await s.page.click("#new-game");
      const next = await levelList(s.page);
      b.check(next.value === "hard" && !next.disabled, "the next game: " + JSON.stringify(next));
      // Opened in the page, it replays to its end at its level, the list closed meanwhile.
      await b.load(s.page, s.origin, "?lang=ru&delay=5");
      await (await s.page.$("#open-journal")).uploadFile(journal);
      await s.page.waitForFunction(() => document.getElementById("status").textContent.includes("проиграна до конца"),
                                   { timeout: 120000 });
      b.check((await levelList(s.page)).disabled, "the level can be changed in a replay");
    } finally {
      fs.rmSync(downloads, { recursive: true, force: true });
    }
  },

  // The journal saved by the page plays in the runner, and opened again in the page replays.
  async journal(s) {
    b.check(runner && fs.existsSync(runner), "no runner given");
    await b.load(s.page, s.origin, "?lang=en");
    await b.click(s.page, "Newgame");
    await toBattle(s.page, ["Ann", "Bob"]);
    // Enough moves that the page keeps the log in several blocks (the key does nothing once the battle is over).
    await b.click(s.page, "Grud");
    for (let i = 0; i < 60; ++i) await s.page.keyboard.press("2");
    const shownLog = (await b.control(s.page, "Memo1")).text;
    await b.click(s.page, "Button6");
    await s.page.keyboard.press("Escape");  // closes the window: the journal ends with the final state
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "quillor-downloads-"));
    try {
      const journal = await downloadJournal(s.page, downloads);
      const text = fs.readFileSync(journal, "utf8");
      b.check(text.startsWith("# Quillor-Torvel "), "not a journal: " + text.slice(0, 80));
      b.check(text.includes("\nlanguage en\n") && text.includes("\ntype EditName1 Ann\n") && text.includes("\nexpect "),
              "the journal lacks the game:\n" + text);
      const run = childProcess.spawnSync(runner, [journal], { encoding: "utf8" });
      b.check(run.status === 0, "the runner does not reproduce the journal (" + run.status + "): " + run.stderr);
      // The log the page showed is the game's, character for character.
      const asked = path.join(downloads, "log.scn");
      fs.writeFileSync(asked, text + "show Memo1\n");
      const shown = childProcess.spawnSync(runner, [asked], { encoding: "utf8" });
      const line = shown.stdout.split("\n").find((l) => l.startsWith("Memo1.text="));
      b.check(line !== undefined, "the runner showed no log: " + shown.stderr);
      const log = line.slice("Memo1.text=".length).replace(/\\(n|\\)/g, (m, c) => (c === "n" ? "\n" : "\\"));
      b.check(log.length > 2048, "a log too short to be kept in parts: " + log.length);
      b.check(log === shownLog, "the page's log differs from the game's");

      // Opened in the page, it replays to the same final screen.
      await b.load(s.page, s.origin, "?lang=ru&delay=20");
      const input = await s.page.$("#open-journal");
      await input.uploadFile(journal);
      await s.page.waitForFunction(() => document.getElementById("status").textContent.includes("проиграна до конца"),
                                   { timeout: 120000 });
      b.check((await b.control(s.page, "Newgame")).text === "Two players", "the replay is not in the journal's language");
      // A scenario of the desktop's runner is a journal too: it replays to its last screen.
      const duel = path.join(__dirname, "../scenarios/duel.scn");
      await b.load(s.page, s.origin, "?lang=ru&delay=5");
      await (await s.page.$("#open-journal")).uploadFile(duel);
      await s.page.waitForFunction(() => document.getElementById("status").textContent.includes("проиграна до конца"),
                                   { timeout: 120000 });
      const names = await b.visibleNames(s.page);
      b.check(names.join(" ") === "Button6 gold400 gold500 gold650 howmany", "the duel did not end where it ends: " + names.join(" "));
      // A file that is not a journal is refused, with its line, and changes nothing.
      const bad = path.join(downloads, "bad.journal");
      fs.writeFileSync(bad, "click Nothing\n");
      await b.load(s.page, s.origin, "?lang=ru");
      await (await s.page.$("#open-journal")).uploadFile(bad);
      await s.page.waitForFunction(() => document.getElementById("status").textContent.includes("line 1"));
      b.check(await visible(s.page, "Newgame"), "a refused journal changed the window");
    } finally {
      fs.rmSync(downloads, { recursive: true, force: true });
    }
  },
};

b.run(async () => {
  const test = cases[which];
  if (!test) throw new Error("unknown case " + which);
  const s = await b.open(site);
  try {
    await test(s);
    checkRequests(s);
  } finally {
    await s.close();
  }
});
