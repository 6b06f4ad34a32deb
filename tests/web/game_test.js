// The web page in headless Chromium, clicked as a player clicks it:
//   node game_test.js CASE SITE [RUNNER]
// CASE: menu, two_players, computer, hard, journal, resume, phone, offline, no_wasm,
// loading, kept, storage_full. Every case also holds that the page asked for nothing outside its
// own folder and raised no error.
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
    // A tab is no program: Esc on the main menu and "Выход" leave the window on its
    // menu, open, and the status line says that the tab can be closed.
    for (const how of ["Escape", "Button1"]) {
      await s.page.evaluate(() => { document.getElementById("status").textContent = ""; });
      if (how === "Escape") await s.page.keyboard.press("Escape");
      else await b.click(s.page, "Button1");
      const after = await s.page.evaluate(() => [document.getElementById("form").classList.contains("closed"),
                                                 document.getElementById("status").textContent]);
      b.check(!after[0] && after[1].includes("вкладк"), how + " on the main menu: " + JSON.stringify(after));
      b.check(await visible(s.page, "Newgame"), how + " left the main menu");
    }

    // Every control of the bar is reached by Tab, and "Открыть запись игры…" opens the
    // file chooser from the keyboard (the chooser's opening noted in place of a dialog).
    await s.page.focus("#new-game");
    const reached = [];
    for (let i = 0; i < 12; ++i) {
      reached.push(await s.page.evaluate(() => document.activeElement.id));
      await s.page.keyboard.press("Tab");
    }
    for (const id of ["new-game", "save-journal", "open-journal-button", "games", "statistics", "computer", "language"])
      b.check(reached.includes(id), id + " is not reached by Tab: " + reached.join(" "));
    await s.page.evaluate(() => {
      const picker = document.getElementById("open-journal");
      picker.click = () => { window.chooserOpened = true; };
    });
    await s.page.focus("#open-journal-button");
    await s.page.keyboard.press("Enter");
    b.check(await s.page.evaluate(() => window.chooserOpened === true), "Enter on the journal's button opened no chooser");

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
    // Ctrl+A in the log selects the log alone, and a copy of it holds one entry a line.
    await s.page.focus('#form [data-name="Memo1"]');
    await s.page.keyboard.down("Control");
    await s.page.keyboard.press("a");
    await s.page.keyboard.up("Control");
    const copied = await s.page.evaluate(() => {
      const memo = document.querySelector('#form [data-name="Memo1"]');
      const range = window.getSelection().getRangeAt(0);
      let text = null;
      document.addEventListener("copy", (e) => { text = e.clipboardData.getData("text/plain"); }, { once: true });
      document.execCommand("copy");
      return { inside: memo.contains(range.commonAncestorContainer) || range.commonAncestorContainer === memo,
               selected: window.getSelection().toString().length, text };
    });
    b.check(copied.inside && copied.selected > 0, "Ctrl+A selected beyond the log: " + JSON.stringify(copied).slice(0, 200));
    const copiedLines = (copied.text || "").split("\n");
    b.check(copiedLines.length > 60 && copiedLines.every((l) => l !== "" && l === l.trim() && shownLog.includes(l)) &&
            copiedLines.join("").replace(/\s/g, "") === shownLog.replace(/\s/g, ""),
            "the copy is not one entry a line:\n" + copiedLines.slice(0, 4).join("\n"));
    await b.click(s.page, "Button6");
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
      // An English journal on the Russian page plays in English, and the page speaks English meanwhile.
      await s.page.waitForFunction(() => document.getElementById("status").textContent.includes("replayed to its end"),
                                   { timeout: 120000 });
      b.check((await b.control(s.page, "Newgame")).text === "Two players", "the replay is not in the journal's language");
      const bar = await s.page.evaluate(() => [document.documentElement.lang, document.getElementById("new-game").textContent,
                                               document.getElementById("computer-text").textContent]);
      b.check(bar.join("|") === "en|New game|Computer:", "the page is not relabelled for the journal: " + bar.join("|"));
      // A scenario of the desktop's runner is a journal too: it replays to its last screen.
      const duel = path.join(__dirname, "../scenarios/duel.scn");
      await b.load(s.page, s.origin, "?lang=ru&delay=5");
      await (await s.page.$("#open-journal")).uploadFile(duel);
      await s.page.waitForFunction(() => document.getElementById("status").textContent.includes("проиграна до конца"),
                                   { timeout: 120000 });
      const names = await b.visibleNames(s.page);
      b.check(names.join(" ") === "Button6 gold400 gold500 gold650 howmany", "the duel did not end where it ends: " + names.join(" "));
      // A file that is not a journal is refused, with its line, in the page's language, and changes nothing.
      const refusals = [
        ["?lang=ru", "click Nothing\n", "Эту запись нельзя проиграть: строка 1: неизвестный элемент окна: Nothing"],
        ["?lang=ru", "# nothing\n", "Эту запись нельзя проиграть: в ней нет ни одного действия игры"],
        ["?lang=ru", "click Newgame\nexpect Newgame.visible=1\n",
         "Эту запись нельзя проиграть: она играется иначе: строка 2: Newgame.visible: ожидалось 1, получилось 0"],
        ["?lang=en", "frobnicate\n", "This journal cannot be replayed: line 1: unknown command: frobnicate"],
      ];
      const bad = path.join(downloads, "bad.journal");
      for (const [query, content, said] of refusals) {
        fs.writeFileSync(bad, content);
        await b.load(s.page, s.origin, query);
        await (await s.page.$("#open-journal")).uploadFile(bad);
        await s.page.waitForFunction(() => document.getElementById("status").textContent !== "");
        const status = await s.page.evaluate(() => document.getElementById("status").textContent);
        b.check(status === said, `${JSON.stringify(content)} on ${query}: "${status}", expected "${said}"`);
        b.check(await visible(s.page, "Newgame"), "a refused journal changed the window");
      }
    } finally {
      fs.rmSync(downloads, { recursive: true, force: true });
    }
  },

  // A reload in a battle loses nothing: the page kept the journal after every
  // action, offers "Продолжить игру", and plays it again at once to the same state
  // (the runner's state of the kept journal and of the continued game's are one).
  async resume(s) {
    b.check(runner && fs.existsSync(runner), "no runner given");
    await b.load(s.page, s.origin, "?lang=ru");
    b.check(await s.page.evaluate(() => document.getElementById("continue-game").hidden), "a fresh page offers to continue");
    await b.click(s.page, "Newgame");
    await toBattle(s.page, ["Аня", "Боря"]);
    await b.click(s.page, "Nogi");
    for (const key of ["1", "2", "F7", "3"]) await s.page.keyboard.press(key);
    const before = await shownState(s.page);
    const keptJournal = await s.page.evaluate(() => {
      const id = localStorage.getItem("quillor-torvel/current");
      return localStorage.getItem("quillor-torvel/game/" + id);
    });
    b.check(keptJournal && keptJournal.includes("click Nogi"), "the battle's journal is not kept");
    // Leaving the battle asks first.
    let asked = null;
    s.page.once("dialog", (d) => { asked = d.type(); d.accept(); });
    await b.load(s.page, s.origin, "?lang=ru");
    b.check(asked === "beforeunload", "no warning before leaving the battle: " + asked);
    b.check(await visible(s.page, "Newgame"), "the reload did not start on the main menu");
    b.check(!(await s.page.evaluate(() => document.getElementById("continue-game").hidden)), "no \"Продолжить игру\"");
    b.check(await s.page.evaluate(() => document.getElementById("continue-game").textContent) === "Продолжить игру",
            "the button reads otherwise");
    await s.page.click("#continue-game");
    const after = await shownState(s.page);
    b.check(JSON.stringify(after) === JSON.stringify(before), "the continued window differs:\n" +
            JSON.stringify(before) + "\n" + JSON.stringify(after));
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "quillor-downloads-"));
    try {
      const continued = await downloadJournal(s.page, downloads);
      const kept = path.join(downloads, "kept.journal");
      fs.writeFileSync(kept, keptJournal);
      const state = (file) => {
        const run = childProcess.spawnSync(runner, [], { input: fs.readFileSync(file, "utf8") + "state\n", encoding: "utf8" });
        b.check(run.status === 0, "the runner does not play " + file + ": " + run.stderr);
        return run.stdout;
      };
      const a = state(kept), c = state(continued);
      b.check(a.includes("hero1.name=Аня") && a === c, "the continued game's state differs from the kept journal's");
      // The game goes on: a move after the continuing plays, and the runner still reproduces it.
      await s.page.keyboard.press("4");
      const next = await downloadJournal(s.page, fs.mkdtempSync(path.join(downloads, "next-")));
      const run = childProcess.spawnSync(runner, [next], { encoding: "utf8" });
      b.check(run.status === 0, "the continued journal does not reproduce: " + run.stderr);
    } finally {
      fs.rmSync(downloads, { recursive: true, force: true });
    }
  },

  // A phone upright: the whole window on the screen, nothing to scroll sideways, a
  // hint to turn it; a long press on an artifact shows its hint and buys nothing,
  // a tap buys it; a tapped button keeps no hover colour. Zoom 200 % (half the CSS
  // width of a desktop window) scrolls no way sideways either.
  async phone(s) {
    const sideways = () => s.page.evaluate(() => {
      const r = document.getElementById("frame").getBoundingClientRect();
      return { scroll: document.documentElement.scrollWidth - document.documentElement.clientWidth,
               left: Math.round(r.left), right: Math.round(r.right), width: window.innerWidth,
               turn: !document.getElementById("turn").hidden };
    });
    for (const [width, height, touch] of [[640, 400, false], [390, 844, true]]) {
      await s.page.setViewport({ width, height, isMobile: touch, hasTouch: touch, deviceScaleFactor: touch ? 3 : 2 });
      await b.load(s.page, s.origin, "?lang=ru");
      const fit = await sideways();
      b.check(fit.scroll <= 0 && fit.left >= 0 && fit.right <= fit.width, width + "x" + height + ": " + JSON.stringify(fit));
      b.check(fit.turn === (width < height), width + "x" + height + ": the hint to turn " + (fit.turn ? "shows" : "does not show"));
    }
    // A dense screen takes the pictures at twice their size, files of the site the module does not carry.
    await s.page.waitForFunction(() => [...document.querySelectorAll("#form img")]
      .every((i) => i.complete && i.naturalWidth > 0), { timeout: 10000 });
    const sources = await s.page.evaluate(() => [...document.querySelectorAll("#form img")]
      .map((i) => [i.currentSrc.replace(location.origin, ""), i.naturalWidth, i.getBoundingClientRect().width]));
    b.check(sources.length === 5 && sources.every(([u]) => /^\/pictures\/\w+@2x\.jpg$/.test(u)),
            "the dense screen's pictures: " + JSON.stringify(sources));
    await s.page.tap('#form [data-name="Newgame"]');
    const tapped = await s.page.evaluate(() => getComputedStyle(document.querySelector('#form [data-name="gold400"]')).backgroundImage);
    b.check(tapped.includes("gradient"), "a tapped button has a hover colour: " + tapped);
    for (const name of ["gold400", "Savenames", "Saveclases"]) await s.page.tap(`#form [data-name="${name}"]`);
    for (let i = 0; i < 20; ++i) await s.page.tap('#form [data-name="KoncProkachka1"]');
    for (let i = 0; i < 20; ++i) await s.page.tap('#form [data-name="KoncProkachka2"]');
    await s.page.tap('#form [data-name="KonecProkachka"]');
    const art = await s.page.evaluate(() => [...document.querySelectorAll('#form [data-name^="Art"]')]
      .find((el) => /^Art\d+$/.test(el.dataset.name) && !el.hidden && el.getBoundingClientRect().width > 0).dataset.name);
    const bought = () => s.page.evaluate(() => document.getElementById("form").textContent.includes("уже куплено 1"));
    // A long press: touch down, held, up.
    const box = await (await s.page.$(`#form [data-name="${art}"]`)).boundingBox();
    const cdp = await s.page.createCDPSession();
    const point = [{ x: box.x + box.width / 2, y: box.y + box.height / 2 }];
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
    await new Promise((r) => setTimeout(r, 900));
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    const tip = await s.page.evaluate(() => [document.getElementById("tip").hidden, document.getElementById("tip").textContent]);
    b.check(!tip[0] && tip[1].length > 10, "a long press showed no hint: " + JSON.stringify(tip));
    b.check(!(await bought()), "a long press bought the artifact");
    await s.page.tap(`#form [data-name="${art}"]`);
    b.check(await bought(), "a tap did not buy the artifact");
  },

  // Offline after the first visit: a reload, a new game and a change of language
  // all work from the service worker's copy.
  async offline(s) {
    await b.load(s.page, s.origin, "?lang=ru");
    await s.page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await s.page.reload({ waitUntil: "load" });  // the worker now answers the page
    await s.page.waitForFunction(() => document.body.dataset.ready === "1" && navigator.serviceWorker.controller !== null,
                                 { timeout: 30000 });
    await s.page.setOfflineMode(true);
    try {
      await b.load(s.page, s.origin, "?lang=ru");
      b.check((await b.control(s.page, "MulGame")).text === "Одиночная игра", "no Russian menu offline");
      await s.page.select("#language", "en");
      b.check((await b.control(s.page, "MulGame")).text === "One player", "the language did not change offline");
      b.check(await s.page.evaluate(() => document.getElementById("new-game").textContent) === "New game",
              "the bar did not follow the language");
      await b.click(s.page, "Newgame");
      await s.page.click("#new-game");
      b.check(await visible(s.page, "MulGame"), "no new game offline");
      // The language chosen stays for the next visit.
      await b.load(s.page, s.origin);
      b.check((await b.control(s.page, "MulGame")).text === "One player", "the language chosen was not remembered");
    } finally {
      await s.page.setOfflineMode(false);
    }
  },

  // Without WebAssembly the page says what it needs, in its language, and its bar does nothing.
  async no_wasm(s) {
    await s.page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    for (const [query, said] of [["?lang=ru", "Для игры нужен браузер с WebAssembly и включёнными скриптами."],
                                 ["?lang=en", "The game needs a browser with WebAssembly and scripts turned on."]]) {
      await s.page.goto(s.origin + "/" + query, { waitUntil: "load" });
      await new Promise((r) => setTimeout(r, 300));
      const status = await s.page.evaluate(() => document.getElementById("status").textContent);
      b.check(status === said, query + ": " + status);
      await s.page.click("#new-game").catch(() => {});  // a disabled button: nothing happens
      b.check(await s.page.evaluate(() => document.getElementById("status").textContent) === said, "the click changed the page");
    }
  },

  // A slow line: the page shows the game's name and "Загрузка…" with the bytes come so
  // far before the module is there, its bar labelled in its language.
  async loading(s) {
    const cdp = await s.page.createCDPSession();
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions",
                   { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 100000 });
    await s.page.goto(s.origin + "/?lang=en", { waitUntil: "domcontentloaded" });
    await s.page.waitForFunction(() => /KB of \d+ KB/.test(document.getElementById("status").textContent), { timeout: 30000 });
    const early = await s.page.evaluate(() => [document.getElementById("title").textContent,
      document.getElementById("new-game").textContent, document.getElementById("computer-text").textContent,
      document.body.dataset.ready === "1"]);
    b.check(early.join("|") === "Quillor-Torvel|New game|Computer:|false", "while loading: " + early.join("|"));
    await s.page.waitForFunction(() => document.body.dataset.ready === "1", { timeout: 60000 });
    await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    // The compressed copies were sent, with their encoding.
    const module = s.sent.find(([url]) => url.startsWith("/quillor-torvel.wasm"));
    b.check(module && module[1] < 0.7 * fs.statSync(path.join(site, "quillor-torvel.wasm")).size,
            "the module was not sent compressed: " + JSON.stringify(module));
  },

  // What the page keeps: the last games listed with their names, classes, level and
  // result, watched, downloaded and deleted; the statistics counted as the
  // desktop's; a rematch; the level remembered for the next visit.
  async kept(s) {
    await b.load(s.page, s.origin, "?lang=ru");
    await s.page.select("#computer", "hard");
    await b.click(s.page, "MulGame");
    await toBattle(s.page, ["Аня"]);
    const winner = await fightToTheEnd(s.page);
    b.check(winner.endsWith(VICTORY), "Label5: " + winner);
    b.check(!(await s.page.evaluate(() => document.getElementById("rematch").hidden)), "no rematch after the battle");
    await s.page.click("#games");
    const rows = await s.page.evaluate(() => [...document.querySelectorAll("#dialog-body tr")]
      .map((tr) => [...tr.querySelectorAll("td")].map((td) => td.textContent)));
    b.check(rows.length === 1 && rows[0][1].startsWith("Аня") && rows[0][3] === "против компьютера, трудный" &&
            rows[0][4].startsWith("победил(а) "), "the list: " + JSON.stringify(rows));
    await s.page.click("#dialog-buttons button");
    await s.page.click("#statistics");
    const lines = await s.page.evaluate(() => document.getElementById("dialog-body").textContent);
    b.check(lines.includes("Против компьютера — боёв: 1") && lines.includes("Компьютер «трудный» — боёв: 1"),
            "the statistics: " + lines);
    await s.page.click("#dialog-buttons button:last-child");
    // The rematch: the same heroes in a new battle.
    await s.page.click("#rematch");
    b.check(await visible(s.page, "Golova"), "the rematch did not reach a battle");
    // The next visit: the level and the statistics stay, and the list has both games.
    await s.page.evaluate(() => { window.onbeforeunload = null; });
    s.page.once("dialog", (d) => d.accept());
    await b.load(s.page, s.origin, "?lang=ru");
    b.check((await levelList(s.page)).value === "hard", "the level was not remembered");
    await s.page.click("#statistics");
    b.check((await s.page.evaluate(() => document.getElementById("dialog-body").textContent)).includes("Против компьютера — боёв: 1"),
            "the statistics were not kept");
    await s.page.click("#dialog-buttons button:last-child");
    await s.page.click("#games");
    b.check(await s.page.evaluate(() => document.querySelectorAll("#dialog-body tr").length) === 2, "the rematch is not listed");
    // Watch the finished game: its journal replays.
    await s.page.evaluate(() => [...document.querySelectorAll("#dialog-body tr")].pop().querySelector("td.actions button").click());
    b.check(await s.page.evaluate(() => !document.getElementById("replay-controls").hidden), "no replay controls");
    await s.page.click("#replay-pause");
    b.check((await s.page.evaluate(() => document.getElementById("title").textContent)).endsWith("— запись, пауза"),
            "the caption does not say the pause");
    await s.page.click("#replay-step");
    await s.page.keyboard.press("Escape");
    // Delete: the line goes.
    await s.page.click("#games");
    await s.page.evaluate(() => [...document.querySelectorAll("#dialog-body tr")][0].querySelector("td.actions button:last-child").click());
    b.check(await s.page.evaluate(() => document.querySelectorAll("#dialog-body tr").length) === 1, "the game was not deleted");
  },

  // Storage that refuses every write: said once in the status line, and the game goes on.
  // A storage that is only full gives up the oldest kept games for the new one, unsaid.
  async storage_full(s) {
    await s.page.evaluateOnNewDocument(() => {
      const setItem = Storage.prototype.setItem;
      window.storageRoom = Infinity;
      Storage.prototype.setItem = function (key, value) {
        let used = 0;
        for (let i = 0; i < this.length; ++i) {
          const k = this.key(i);
          if (k !== key) used += k.length + this.getItem(k).length;
        }
        if (used + key.length + String(value).length > window.storageRoom) throw new DOMException("full", "QuotaExceededError");
        setItem.call(this, key, value);
      };
    });
    await b.load(s.page, s.origin, "?lang=ru");
    await s.page.evaluate(() => {
      const old = ["a", "b", "c"].map((id, i) => ({ id, date: new Date(2020, 0, 1 + i).toISOString(), mode: "two",
                                                    level: "classic", names: ["X", "Y"], classes: ["", ""], result: "X" }));
      for (const g of old) localStorage.setItem("quillor-torvel/game/" + g.id, "#".repeat(20000));
      localStorage.setItem("quillor-torvel/games", JSON.stringify(old.reverse()));
    });
    await b.load(s.page, s.origin, "?lang=ru");
    await s.page.evaluate(() => { window.storageRoom = 50000; });
    await b.click(s.page, "Newgame");
    const left = await s.page.evaluate(() => [JSON.parse(localStorage.getItem("quillor-torvel/games")).map((g) => g.id),
                                              document.getElementById("status").textContent]);
    b.check(left[0].length === 3 && !left[0].includes("a") && left[0].includes("c") && left[1] === "",
            "a full storage kept: " + JSON.stringify(left));
    await s.page.evaluate(() => { localStorage.clear(); });

    await s.page.evaluateOnNewDocument(() => {
      Storage.prototype.setItem = function () { throw new DOMException("full", "QuotaExceededError"); };
    });
    await b.load(s.page, s.origin, "?lang=ru");
    await b.click(s.page, "Newgame");
    const said = await s.page.evaluate(() => document.getElementById("status").textContent);
    b.check(said.startsWith("Браузер не даёт сохранить игру"), "the refusal was not said: " + said);
    await s.page.evaluate(() => { document.getElementById("status").textContent = ""; });
    await b.click(s.page, "gold400");
    b.check(await visible(s.page, "Savenames"), "the game did not go on");
    b.check(await s.page.evaluate(() => document.getElementById("status").textContent) === "", "the refusal was said twice");
  },
};

// The window as the player sees it: every visible control's text, for comparing two loads.
function shownState(page) {
  return page.evaluate(() => [...document.querySelectorAll("#form [data-name]")].filter((el) => !el.hidden)
    .map((el) => el.dataset.name + "=" + (el.tagName === "INPUT" ? el.value : el.textContent)));
}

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
