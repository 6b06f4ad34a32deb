// The window of the game in HTML. It draws any form the bridge describes, as the
// desktop's Qt binding does, with the controls of controls.js: every control at its
// place and size, in its font and colour; it sends the user's actions to the rules and
// then refreshes only the controls that changed; the keys, the journals and the start
// of a game are here. Every text is set as text, never parsed as markup.
"use strict";

(function () {
  // The page's own words (the game's are the rules').
  const WORDS = {
    ru: {
      newGame: "Новая игра", save: "Скачать запись игры", open: "Открыть запись игры…",
      closed: "Окно игры закрыто. «Новая игра» начинает другую.",
      replaying: "Запись игры проигрывается (Esc прекращает).",
      replayed: "Запись игры проиграна до конца.",
      refused: "Эту запись нельзя проиграть: ", unreadable: "Файл не читается: ",
      error: "Ошибка игры: ", unknownLanguage: "Неизвестный язык: ",
      computer: "Компьютер:",
    },
    en: {
      newGame: "New game", save: "Download the game's journal", open: "Open a game's journal…",
      closed: "The game's window is closed. \"New game\" starts another.",
      replaying: "Replaying the game's journal (Esc stops it).",
      replayed: "The journal has been replayed to its end.",
      refused: "This journal cannot be replayed: ", unreadable: "The file cannot be read: ",
      error: "The game failed: ", unknownLanguage: "Unknown language: ",
      computer: "Computer:",
    },
  };
  // One replayed action every 600 ms, as the desktop's --replay; ?delay=MS as its --delay.
  const REPLAY_DELAY_MS = (() => {
    const asked = Number(new URLSearchParams(location.search).get("delay"));
    return Number.isInteger(asked) && asked >= 0 && asked <= 60000 && asked !== 0 ? asked : 600;
  })();

  const formEl = document.getElementById("form");
  const titleEl = document.getElementById("title");
  const statusEl = document.getElementById("status");
  const tipEl = document.getElementById("tip");
  tipEl.hidden = true;

  let M = null;          // the module
  let api = null;        // its functions
  let lang = "ru";
  let form = null;       // what the bridge said of the window
  const views = new Map();  // name -> view: the element and what was applied to it
  const access = quillorAccess({ views, access: () => api.access() });  // access.js
  let replayTimer = null;
  let keyboardInUse = false;

  // ---- calling the module -------------------------------------------------

  function withStrings(strings, call) {
    const ptrs = strings.map((s) => {
      const n = M.lengthBytesUTF8(s) + 1;
      const p = M._malloc(n);
      M.stringToUTF8(s, p, n);
      return p;
    });
    try { return call(...ptrs); } finally { ptrs.forEach((p) => M._free(p)); }
  }
  const text = (ptr) => M.UTF8ToString(ptr);

  function bind() {
    api = {
      start: (option, preferred) => withStrings([option, preferred], (a, b) => text(M._game_start(a, b))),
      form: () => JSON.parse(text(M._game_form())),
      changes: () => JSON.parse(text(M._game_changes())),
      access: () => JSON.parse(text(M._game_access())),
      submit: (kind, name, value, index) =>
        withStrings([kind, name, value], (k, n, v) => M._game_submit(k, n, v, index)),
      key: (name) => withStrings([name], (k) => M._game_key(k)),
      journal: () => text(M._game_journal()),
      computer: (level) => withStrings([level], (l) => text(M._game_computer(l))),
      levels: () => JSON.parse(text(M._game_levels())),
      level: () => text(M._game_level()),
      levelOpen: () => M._game_level_open() === 1,
      replayOpen: (journal) => withStrings([journal], (j) => text(M._game_replay_open(j))),
      replayStep: () => M._game_replay_step(),
      replaying: () => M._game_replaying() === 1,
      picture: (name, twice) => withStrings([name], (n) => {
        const size = M._game_picture_size(n, twice);
        if (size === 0) return null;
        const at = M._game_picture(n, twice);
        return M.HEAPU8.slice(at, at + size);
      }),
    };
  }

  // ---- words of the page --------------------------------------------------

  function words() { return WORDS[lang] || WORDS.en; }
  function say(message) { statusEl.textContent = message; }
  function labelPage() {
    const w = words();
    document.documentElement.lang = lang;
    document.getElementById("new-game").textContent = w.newGame;
    document.getElementById("save-journal").textContent = w.save;
    document.getElementById("open-journal-text").textContent = w.open;
    document.getElementById("language").value = lang;
    document.getElementById("computer-text").textContent = w.computer;
    // The levels' names come from the game's table, as the desktop's menu takes them.
    const list = document.getElementById("computer");
    const chosen = list.value;
    list.replaceChildren(...api.levels().map((row) => {
      const option = document.createElement("option");
      option.value = row.word;
      option.textContent = (lang === "ru" ? row.ru : row.en).toLowerCase();
      return option;
    }));
    if (chosen !== "") list.value = chosen;
    access.labelPage(lang);
  }

  // ---- the computer's level ---------------------------------------------------

  // The list shows the level of the game being played, and takes a choice only on
  // the main menu, as the desktop's menu does.
  const levelEl = document.getElementById("computer");
  // (set only when it changes: a battle move refreshes the page and should cost no more)
  function showLevel() {
    const level = api.level();
    if (level !== "" && levelEl.value !== level) levelEl.value = level;
    const closed = !api.levelOpen();
    if (levelEl.disabled !== closed) levelEl.disabled = closed;
  }
  function chooseLevel(level) {
    const why = api.computer(level);
    if (why !== "") say(words().error + why);
    showLevel();
  }

  // ---- the controls (controls.js) ----------------------------------------

  const { colour, applyFont, hideTip, make, apply, focusable } = quillorControls({
    formEl, tipEl, views,
    picture: (name, twice) => api.picture(name, twice),
    act, openAddress,
    keyboardInUse: () => keyboardInUse,
  });

  // ---- actions ------------------------------------------------------------

  function act(kind, name, value, index) {
    if (!form || form.closed) return false;
    const done = api.submit(kind, name, value || "", index || 0) === 1;
    refresh();
    return done;
  }

  // Opens an address of the game in a new tab, as the desktop hands it to its
  // browser: one address, checked to be a web page or a mail address.
  function openAddress(address) {
    let url;
    try { url = new URL(address); } catch (e) { return; }
    if (!["http:", "https:", "mailto:"].includes(url.protocol)) return;
    window.open(url.href, "_blank", "noopener,noreferrer");
  }

  // The first control of a new screen takes the focus, but not the way back to
  // the menu; a field's text is selected, so typing replaces it.
  function focusFirst() {
    const first = access.firstFocus();
    if (first) { first.focus({ preventScroll: true }); return; }
    for (const view of views.values()) {
      const c = view.state;
      if (!c.visible || !focusable(view.kind) || c.name === form.home) continue;
      let target = view.el;
      if (view.kind === "RadioGroup") target = view.radios.find((r) => r.checked) || view.radios[0];
      target.focus({ preventScroll: true });
      if (view.kind === "Edit") view.el.select();
      return;
    }
  }

  function build() {
    hideTip();
    form = api.form();
    views.clear();
    formEl.replaceChildren();
    formEl.style.width = form.width + "px";
    formEl.style.height = form.height + "px";
    applyFont(formEl, form.font);
    // Pictures lie underneath, the last one lowest, so labels over them stay readable.
    const pictures = form.controls.filter((c) => c.kind === "Image").map((c) => c.name);
    form.controls.forEach((c, i) => {
      const view = make(c, i, 1 + pictures.length - pictures.indexOf(c.name));
      apply(view, c);
    });
    setCaption(form.caption);
    setClosed(form.closed);
    access.update();
    focusFirst();
    showLevel();
  }

  function setCaption(caption) {
    form.caption = caption;
    titleEl.textContent = caption;
    document.title = caption;
  }
  function setClosed(closed) {
    form.closed = closed;
    formEl.classList.toggle("closed", closed);
    if (closed) { hideTip(); say(words().closed); }
  }

  // Applies what the rules changed since the last refresh.
  function refresh() {
    const ch = api.changes();
    let shown = false, hidden = false;
    for (const c of ch.controls) {
      const view = views.get(c.name);
      if (!view) continue;
      const s = apply(view, c);
      if (s > 0) shown = true;
      if (s < 0) hidden = true;
    }
    if (ch.caption !== undefined) setCaption(ch.caption);
    if (ch.closed !== undefined) setClosed(ch.closed);
    if (ch.open) ch.open.forEach(openAddress);
    if (ch.error) say(words().error + ch.error);
    access.update();
    if (shown && hidden) focusFirst();
    showLevel();
  }

  // ---- the keyboard -------------------------------------------------------

  // Enter in a field goes on to the next field, and from the last one presses the
  // button that follows, as on the desktop.
  function enterFrom(name) {
    let after = false;
    for (const view of views.values()) {
      if (view.name === name) { after = true; continue; }
      if (!after || !view.state.visible || !focusable(view.kind)) continue;
      if (view.kind === "Edit") { view.el.focus(); view.el.select(); return true; }
      if (view.kind === "Button") { view.el.click(); return true; }
      return false;
    }
    return false;
  }

  function keyName(e) {
    if (/^F([1-9]|1[0-2])$/.test(e.key)) return e.key;
    if (/^Digit[1-9]$/.test(e.code) || /^Numpad[1-9]$/.test(e.code)) return e.code.slice(-1);
    return null;
  }

  document.addEventListener("keydown", (e) => {
    keyboardInUse = true;
    document.body.classList.add("keys");
    const plain = !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey;
    if (e.key === "Escape" && plain) {
      hideTip();
      e.preventDefault();
      if (replayTimer !== null || (api && api.replaying())) { newGame(); return; }
      if (form && !form.closed) act("escape", "");
      return;
    }
    if (!form || form.closed || !plain) return;
    const target = e.target;
    const inEdit = target instanceof HTMLInputElement && target.type === "text";
    if (e.key === "Enter" && inEdit) {
      const name = target.dataset.name;
      if (name && views.has(name)) { e.preventDefault(); enterFrom(name); }
      return;
    }
    const name = keyName(e);
    // A digit typed into a field is the field's; F-keys and digits elsewhere are the battle's.
    if (name === null || e.repeat || (inEdit && !name.startsWith("F"))) return;
    if (api.key(name) === 1) {
      e.preventDefault();
      refresh();
    }
  }, true);
  document.addEventListener("mousedown", () => {
    keyboardInUse = false;
    document.body.classList.remove("keys");
  }, true);

  // ---- journals: save, open, replay ---------------------------------------

  function saveJournal() {
    const blob = new Blob([api.journal()], { type: "text/plain;charset=utf-8" });
    const a = document.createElement("a");
    const stamp = new Date().toISOString().replace(/[-:]/g, "").replace(/\..*$/, "").replace("T", "-");
    a.href = URL.createObjectURL(blob);
    a.download = "quillor-torvel-" + stamp + ".journal";
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }

  function stopReplay() {
    if (replayTimer !== null) clearInterval(replayTimer);
    replayTimer = null;
  }

  function replayJournal(content) {
    const why = api.replayOpen(content);
    if (why !== "") { say(words().refused + why); return; }
    stopReplay();
    build();
    say(words().replaying);
    replayTimer = setInterval(() => {
      const more = api.replayStep();
      refresh();
      if (more <= 0) {
        stopReplay();
        if (more === 0) say(words().replayed);
      }
    }, REPLAY_DELAY_MS);
  }

  function openFile(file) {
    if (!file) return;
    file.text().then(replayJournal, (e) => say(words().unreadable + e));
  }

  // ---- starting ------------------------------------------------------------

  function preferredLanguages() {
    const list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    return list.filter((l) => l && !l.includes(",")).join(",");
  }

  function newGame() {
    stopReplay();
    say("");
    const level = levelEl.value;
    const option = new URLSearchParams(location.search).get("lang") || "";
    let code = api.start(option, preferredLanguages());
    if (code === "") {
      code = api.start("", preferredLanguages());
      lang = code;
      labelPage();
      say(words().unknownLanguage + option + " (ru, en)");
    } else {
      lang = code;
      labelPage();
    }
    // The level chosen before stays for the next game, as the desktop remembers it.
    if (level !== "classic") api.computer(level);
    build();
  }

  function wirePage() {
    document.getElementById("new-game").addEventListener("click", newGame);
    document.getElementById("save-journal").addEventListener("click", saveJournal);
    const picker = document.getElementById("open-journal");
    picker.addEventListener("change", () => { openFile(picker.files[0]); picker.value = ""; });
    levelEl.addEventListener("change", (e) => chooseLevel(e.target.value));
    document.getElementById("language").addEventListener("change", (e) => {
      const url = new URL(location.href);
      url.searchParams.set("lang", e.target.value);
      location.href = url.href;
    });
    // A journal dropped on the window is opened.
    formEl.addEventListener("dragover", (e) => { e.preventDefault(); formEl.classList.add("dropping"); });
    formEl.addEventListener("dragleave", () => formEl.classList.remove("dropping"));
    formEl.addEventListener("drop", (e) => {
      e.preventDefault();
      formEl.classList.remove("dropping");
      if (e.dataTransfer && e.dataTransfer.files.length) openFile(e.dataTransfer.files[0]);
    });
  }

  wirePage();
  QuillorTorvel().then((module) => {
    M = module;
    bind();
    newGame();
    // The main menu is on screen: the mark the benchmark reads.
    requestAnimationFrame(() => {
      performance.mark("quillor-main-menu");
      document.body.dataset.ready = "1";
    });
  }, (e) => say(String(e)));
})();
