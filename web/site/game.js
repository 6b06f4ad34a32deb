// The window of the game in HTML. It draws any form the bridge describes, as the
// desktop's Qt binding does, with the controls of controls.js: every control at its
// place and size, in its font and colour; it sends the user's actions to the rules and
// then refreshes only the controls that changed; the keys, the journals and the start
// of a game are here, and what the page keeps of the games (keep.js). Every text is
// set as text, never parsed as markup.
"use strict";

(function () {
  // The page's words come from the game's catalogue: words.js before the module
  // loads, the bridge once it has (the same table).
  let wordsOf = (code) => quillorBoot.words[code] || quillorBoot.words.ru;
  const fill = quillorBoot.fill;
  const params = new URLSearchParams(location.search);
  // One replayed action every 600 ms at the normal speed, as the desktop's --replay;
  // ?delay=MS as its --delay.
  const REPLAY_DELAY_MS = (() => {
    const asked = Number(params.get("delay"));
    return Number.isInteger(asked) && asked > 0 && asked <= 60000 ? asked : 600;
  })();

  const formEl = document.getElementById("form");
  const frameEl = document.getElementById("frame");
  const stageEl = document.getElementById("stage");
  const titleEl = document.getElementById("title");
  const statusEl = document.getElementById("status");
  const tipEl = document.getElementById("tip");
  const turnEl = document.getElementById("turn");
  const $ = (id) => document.getElementById(id);
  tipEl.hidden = true;

  let M = null;          // the module
  let api = null;        // its functions
  let pageLang = quillorBoot.lang;  // the language the player chose
  let lang = pageLang;              // the language the page shows (a replayed journal's)
  let form = null;       // what the bridge said of the window
  const views = new Map();  // name -> view: the element and what was applied to it
  const access = quillorAccess({ views, access: () => api.access() });  // access.js
  let keyboardInUse = false;
  let askedLanguage = params.get("lang");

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
      keptJournal: () => text(M._game_kept_journal()),
      computer: (level) => withStrings([level], (l) => text(M._game_computer(l))),
      levels: () => JSON.parse(text(M._game_levels())),
      level: () => text(M._game_level()),
      levelOpen: () => M._game_level_open() === 1,
      replayOpen: (journal, code) => withStrings([journal, code], (j, c) => text(M._game_replay_open(j, c))),
      replayStep: () => M._game_replay_step(),
      replaying: () => M._game_replaying() === 1,
      resume: (journal, code) => withStrings([journal, code], (j, c) => text(M._game_resume(j, c))),
      language: () => text(M._game_language()),
      words: (code) => withStrings([code], (c) => JSON.parse(text(M._game_words(c)))),
      summary: () => JSON.parse(text(M._game_summary())),
      rematch: () => M._game_rematch() === 1,
      statisticsLoad: (t) => withStrings([t], (p) => M._game_statistics_load(p)),
      statisticsFile: () => text(M._game_statistics_file()),
      statisticsReset: () => M._game_statistics_reset(),
      statisticsLines: (code) => withStrings([code], (c) => JSON.parse(text(M._game_statistics_lines(c)))),
      picture: (name, twice) => withStrings([name], (n) => {
        const size = M._game_picture_size(n, twice);
        if (size === 0) return null;
        const at = M._game_picture(n, twice);
        return M.HEAPU8.slice(at, at + size);
      }),
    };
  }

  // ---- words of the page --------------------------------------------------

  function words() { return wordsOf(lang); }
  function say(message) { statusEl.textContent = message; }
  function labelPage() {
    quillorBoot.label(lang, words());
    $("language").value = pageLang;
    showReplayControls();
    access.labelPage(lang);
  }

  // ---- what the page keeps ----------------------------------------------------

  const keep = quillorKeep(() => say(words().storage));
  let kept = null;  // the list's line of the game in the window, once it has started

  // After every action: the journal of the game in the window, and its line.
  function keepGame() {
    if (!api || api.replaying()) return;
    const s = api.summary();
    if (s.counted) keep.setStatistics(api.statisticsFile());
    showRematch(s);
    if (!s.started) return;
    if (kept === null) kept = { id: Date.now().toString(36) + Math.random().toString(36).slice(2, 6), date: new Date().toISOString() };
    Object.assign(kept, { mode: s.mode, level: s.level, names: s.names, classes: s.classes,
                          result: s.winner, underWay: s.underWay, language: api.language() });
    keep.keepGame(kept, api.keptJournal());
    keep.setCurrent(kept.underWay ? kept.id : null);
    inBattle = s.inBattle;
  }
  let inBattle = false;
  // Leaving the page in a battle asks first (the game is kept either way; the
  // browser words the question itself, older ones showing the text given here).
  window.addEventListener("beforeunload", (e) => {
    if (!inBattle) return;
    e.preventDefault();
    e.returnValue = words().tab;
  });

  // "Продолжить игру": the game last in the window, if it is still under way.
  function offerContinue() {
    const id = keep.current();
    const line = id ? keep.games().find((g) => g.id === id) : null;
    $("continue-game").hidden = !(line && line.underWay && keep.journal(id));
  }
  function continueGame(id) {
    const journal = keep.journal(id);
    if (!journal) return;
    stopReplay();
    const why = api.resume(journal, pageLang);
    if (why !== "") {
      // (a journal that does not catch up leaves a fresh game in the window)
      build();
      say(why);
      return;
    }
    kept = keep.games().find((g) => g.id === id) || null;
    lang = api.language();
    labelPage();
    say("");
    build();
    keepGame();
    $("continue-game").hidden = true;
  }

  function showRematch(s) { $("rematch").hidden = !(s && s.rematch); }

  // ---- the computer's level ---------------------------------------------------

  // The list shows the level of the game being played, and takes a choice only on
  // the main menu, as the desktop's menu does.
  const levelEl = $("computer");
  // (set only when it changes: a battle move refreshes the page and should cost no more)
  function showLevel() {
    const level = api.level();
    if (level !== "" && levelEl.value !== level) levelEl.value = level;
    const closed = !api.levelOpen();
    if (levelEl.disabled !== closed) levelEl.disabled = closed;
  }
  function chooseLevel(level) {
    const why = api.computer(level);
    if (why !== "") say(fill(words().error, { reason: why }));
    else keep.setPreference("level", level);
    showLevel();
  }

  // ---- the controls (controls.js) ----------------------------------------

  const { applyFont, hideTip, make, apply, focusable } = quillorControls({
    formEl, tipEl, views,
    picture: (name, twice) => api.picture(name, twice),
    act, openAddress,
    keyboardInUse: () => keyboardInUse,
  });

  // ---- actions ------------------------------------------------------------

  function act(kind, name, value, index) {
    if (!form || form.closed) return false;
    const done = api.submit(kind, name, value || "", index || 0);
    // The way out of a program: a tab is closed by the browser, the window stays.
    if (done === 2) { say(words().tab); return false; }
    refresh();
    keepGame();
    return done === 1;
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
    fit();
  }

  function setCaption(caption) {
    form.caption = caption;
    showCaption();
  }
  function showCaption() {
    let caption = form.caption;
    if (replay.active) {
      const w = words();
      caption = fill(replay.ended ? w.recordingEnded : replay.paused ? w.recordingPaused
                     : replay.speed === 1 ? w.recording : w.recordingSpeed,
                     { caption, speed: $("replay-speed").selectedOptions[0].textContent.slice(1) });
    }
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
    if (ch.error) say(fill(words().error, { reason: ch.error }));
    access.update();
    if (shown && hidden) focusFirst();
    showLevel();
  }

  // ---- fitting the screen -------------------------------------------------

  // The window keeps its proportions and is never wider than the screen: scaled
  // down as a whole (the bar wraps above it); a phone held upright where that
  // would make it too small to read is asked to turn.
  const READABLE = 0.6;
  function fit() {
    if (!form) return;
    frameEl.style.width = form.width + 2 + "px";  // and its border
    frameEl.classList.add("fitted");
    const margin = 16;
    const room = document.documentElement.clientWidth - margin;
    const scale = Math.min(1, room / frameEl.offsetWidth);
    frameEl.style.transform = scale < 1 ? "scale(" + scale + ")" : "";
    stageEl.style.width = Math.floor(frameEl.offsetWidth * scale) + "px";
    stageEl.style.height = Math.ceil(frameEl.offsetHeight * scale) + "px";
    const upright = window.matchMedia("(orientation: portrait)").matches;
    turnEl.hidden = !(upright && scale < READABLE);
  }
  window.addEventListener("resize", fit);
  new ResizeObserver(() => fit()).observe(document.getElementById("bar"));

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
    if (!api) return;
    const plain = !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey;
    const target = e.target;
    // The page's dialog keeps its keys; the bar's controls keep theirs (Enter, Space,
    // arrows, letters), the game's keys (Esc, digits, F-keys) still reach the game.
    if (target instanceof Element && target.closest("#dialog")) return;
    const inBar = target instanceof Element && target.closest("#bar") !== null;
    if (inBar && e.key !== "Escape" && keyName(e) === null) return;
    if (e.key === "Escape" && plain) {
      hideTip();
      e.preventDefault();
      if (replay.active) { newGame(); return; }
      if (form && !form.closed) act("escape", "");
      return;
    }
    if (replay.active && plain) {
      // While a journal plays: Space pauses, + and − change the speed, → steps while paused.
      if (e.key === " ") { e.preventDefault(); togglePause(); }
      else if (e.key === "+" || e.key === "=") { e.preventDefault(); changeSpeed(1); }
      else if (e.key === "-" || e.key === "−") { e.preventDefault(); changeSpeed(-1); }
      else if (e.key === "ArrowRight" && replay.paused) { e.preventDefault(); stepOnce(); }
      return;
    }
    if (!form || form.closed || !plain) return;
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
      keepGame();
    }
  }, true);
  document.addEventListener("mousedown", () => {
    keyboardInUse = false;
    document.body.classList.remove("keys");
  }, true);

  // ---- journals: save, open, replay ---------------------------------------

  function download(content, name) {
    const blob = new Blob([content], { type: "text/plain;charset=utf-8" });
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }
  function journalName(date) {
    const stamp = date.toISOString().replace(/[-:]/g, "").replace(/\..*$/, "").replace("T", "-");
    return "quillor-torvel-" + stamp + ".journal";
  }
  function saveJournal() { download(api.journal(), journalName(new Date())); }

  // The replay: one action each delay at its speed, paused, stepped.
  const SPEEDS = [0.25, 0.5, 1, 2, 4, 8];
  const replay = { active: false, paused: false, ended: false, speed: 1, timer: null };
  function stopReplay() {
    if (replay.timer !== null) clearTimeout(replay.timer);
    replay.timer = null;
    replay.active = replay.paused = replay.ended = false;
    showReplayControls();
  }
  function showReplayControls() {
    $("replay-controls").hidden = !replay.active;
    $("replay-pause").textContent = replay.paused ? words().resume : words().pause;
    $("replay-step").disabled = !replay.paused || replay.ended;
    $("replay-pause").disabled = replay.ended;
    if (form) showCaption();
  }
  function stepOnce() {
    if (!replay.active || replay.ended) return;
    const more = api.replayStep();
    refresh();
    if (more <= 0) {
      replay.ended = true;
      if (replay.timer !== null) clearTimeout(replay.timer);
      replay.timer = null;
      if (more === 0) say(words().replayed);
      showReplayControls();
    }
  }
  function schedule() {
    if (replay.timer !== null) clearTimeout(replay.timer);
    replay.timer = null;
    if (!replay.active || replay.paused || replay.ended) return;
    replay.timer = setTimeout(() => { replay.timer = null; stepOnce(); schedule(); }, REPLAY_DELAY_MS / replay.speed);
  }
  function togglePause() {
    if (!replay.active || replay.ended) return;
    replay.paused = !replay.paused;
    showReplayControls();
    schedule();
  }
  function changeSpeed(by) {
    const i = Math.max(0, Math.min(SPEEDS.length - 1, SPEEDS.indexOf(replay.speed) + by));
    setSpeed(SPEEDS[i]);
  }
  function setSpeed(speed) {
    replay.speed = speed;
    $("replay-speed").value = String(speed);
    showReplayControls();
    schedule();
  }

  function replayJournal(content) {
    const why = api.replayOpen(content, lang);
    if (why !== "") { say(fill(words().refused, { reason: why })); return; }
    stopReplay();
    kept = null;
    showRematch(null);
    replay.active = true;
    // The journal plays in its own language, and the page speaks it meanwhile.
    lang = api.language();
    labelPage();
    build();
    say(words().replaying);
    showReplayControls();
    schedule();
  }

  function openFile(file) {
    if (!file) return;
    file.text().then(replayJournal, (e) => say(fill(words().unreadable, { reason: String(e) })));
  }

  // ---- the page's dialog: the kept games, the statistics ------------------------

  const dialogEl = $("dialog");
  function openDialog(title, fillBody, buttons) {
    $("dialog-title").textContent = title;
    const body = $("dialog-body");
    body.replaceChildren();
    fillBody(body);
    const row = $("dialog-buttons");
    row.replaceChildren();
    for (const [label, action] of buttons) row.appendChild(button(label, action));
    if (!dialogEl.open) dialogEl.showModal();
  }
  function button(label, action) {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = label;
    b.addEventListener("click", action);
    return b;
  }
  function closeDialog() { if (dialogEl.open) dialogEl.close(); }

  function showGames() {
    const w = words();
    openDialog(w.lastGames, (body) => {
      const list = keep.games();
      if (list.length === 0) { body.textContent = w.noGames; return; }
      const table = document.createElement("table");
      for (const g of list) {
        const tr = document.createElement("tr");
        tr.dataset.id = g.id;
        const cells = [
          new Date(g.date).toLocaleString(lang),
          (g.names || []).filter(Boolean).join(" — ") || w.noNames,
          (g.classes || []).filter(Boolean).join(" — "),
          g.mode === "one" ? w.onePlayer + ", " + (w[g.level] || g.level) : w.twoPlayers,
          g.result ? fill(w.won, { name: g.result }) : w.unfinished,
        ];
        for (const c of cells) { const td = document.createElement("td"); td.textContent = c; tr.appendChild(td); }
        const actions = document.createElement("td");
        actions.className = "actions";
        actions.appendChild(button(w.watch, () => { closeDialog(); const j = keep.journal(g.id); if (j) replayJournal(j); }));
        if (g.underWay) actions.appendChild(button(w.continue, () => { closeDialog(); continueGame(g.id); }));
        actions.appendChild(button(w.download, () => { const j = keep.journal(g.id); if (j) download(j, journalName(new Date(g.date))); }));
        actions.appendChild(button(w.delete, () => {
          keep.forget(g.id);
          if (kept && kept.id === g.id) kept = null;
          offerContinue();
          showGames();
        }));
        tr.appendChild(actions);
        table.appendChild(tr);
      }
      body.appendChild(table);
    }, [[w.close, closeDialog]]);
  }

  function showStatistics() {
    const w = words();
    openDialog(w.statistics, (body) => {
      for (const line of api.statisticsLines(lang)) {
        const p = document.createElement("div");
        p.textContent = line || "\u00a0";
        body.appendChild(p);
      }
    }, [[w.reset, () => { api.statisticsReset(); keep.setStatistics(api.statisticsFile()); showStatistics(); }],
        [w.close, closeDialog]]);
  }

  // ---- starting ------------------------------------------------------------

  function preferredLanguages() {
    const list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    return list.filter((l) => l && !l.includes(",")).join(",");
  }

  function newGame() {
    stopReplay();
    closeDialog();
    say("");
    // The address's ?lang= for the first game (a language the game lacks is said), then the player's.
    const option = askedLanguage !== null ? askedLanguage : pageLang;
    askedLanguage = null;
    let code = api.start(option, preferredLanguages());
    if (code === "") {
      code = api.start("", preferredLanguages());
      say(fill(wordsOf(code).unknownLanguage, { code: option, codes: Object.keys(quillorBoot.words).join(", ") }));
    }
    pageLang = lang = code;
    labelPage();
    kept = null;
    inBattle = false;
    // The level chosen before stays for the next game, as the desktop remembers it.
    const level = keep.preferences().level;
    if (typeof level === "string" && level !== "classic") api.computer(level);
    build();
    offerContinue();
    showRematch(api.summary());
  }

  // A new game in another language, without leaving the page (the game under way
  // is kept, and "Продолжить игру" offers it).
  function changeLanguage(code) {
    keep.setPreference("language", code);
    pageLang = code;
    if (params.has("lang")) {
      const url = new URL(location.href);
      url.searchParams.delete("lang");
      history.replaceState(null, "", url.href);
    }
    newGame();
  }

  function wirePage() {
    $("new-game").addEventListener("click", newGame);
    $("continue-game").addEventListener("click", () => continueGame(keep.current()));
    $("rematch").addEventListener("click", () => {
      if (api.rematch()) { kept = null; refresh(); keepGame(); }
    });
    $("save-journal").addEventListener("click", saveJournal);
    const picker = $("open-journal");
    $("open-journal-button").addEventListener("click", () => picker.click());
    picker.addEventListener("change", () => { openFile(picker.files[0]); picker.value = ""; });
    $("games").addEventListener("click", showGames);
    $("statistics").addEventListener("click", showStatistics);
    levelEl.addEventListener("change", (e) => chooseLevel(e.target.value));
    $("language").addEventListener("change", (e) => changeLanguage(e.target.value));
    $("replay-pause").addEventListener("click", togglePause);
    $("replay-step").addEventListener("click", stepOnce);
    $("replay-speed").addEventListener("change", (e) => setSpeed(Number(e.target.value)));
    // A journal dropped on the window is opened.
    formEl.addEventListener("dragover", (e) => { e.preventDefault(); formEl.classList.add("dropping"); });
    formEl.addEventListener("dragleave", () => formEl.classList.remove("dropping"));
    formEl.addEventListener("drop", (e) => {
      e.preventDefault();
      formEl.classList.remove("dropping");
      if (e.dataTransfer && e.dataTransfer.files.length) openFile(e.dataTransfer.files[0]);
    });
  }

  // The module, fetched here so that the page can say how much of it has come,
  // and compiled while it comes.
  function fetchModule() {
    const total = quillorBoot.moduleBytes;
    const kb = (n) => Math.round(n / 1024);
    let loaded = 0, shown = -1;
    const counting = new TransformStream({
      transform(chunk, controller) {
        loaded += chunk.length;
        if (kb(loaded) !== shown) {
          shown = kb(loaded);
          say(fill(words().loaded, { loaded: shown, total: kb(total) }));
        }
        controller.enqueue(chunk);
      },
    });
    return fetch("quillor-torvel.wasm", { credentials: "same-origin" }).then((response) => {
      if (!response.ok) throw new Error("quillor-torvel.wasm: HTTP " + response.status);
      if (!response.body) return response;
      return new Response(response.body.pipeThrough(counting), { headers: { "Content-Type": "application/wasm" } });
    });
  }
  function instantiate(module, imports) {
    if (WebAssembly.instantiateStreaming) return WebAssembly.instantiateStreaming(module, imports);
    return module.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
  }

  function failed(e) {
    say(fill(words().failed, { reason: e && e.message ? e.message : String(e) }));
  }

  async function start() {
    if (!quillorBoot.wasm) return;  // boot.js has said what is needed
    if (typeof QuillorTorvel !== "function") { failed(new Error("quillor-torvel.js")); return; }
    const module = fetchModule();
    M = await QuillorTorvel({
      instantiateWasm(imports, done) {
        module.then((response) => instantiate(response, imports))
          .then((result) => done(result.instance, result.module), failed);
        return {};
      },
    });
    bind();
    // The levels of the list, from the game's one table (the page held the original's only).
    levelEl.replaceChildren(...api.levels().map((row) => {
      const option = document.createElement("option");
      option.value = row.word;
      return option;
    }));
    const fromBridge = new Map();
    wordsOf = (code) => {
      if (!fromBridge.has(code)) fromBridge.set(code, api.words(code));
      return fromBridge.get(code);
    };
    const statistics = keep.statistics();
    if (statistics) api.statisticsLoad(statistics);
    for (const id of ["new-game", "save-journal", "open-journal-button", "games", "statistics"]) $(id).disabled = false;
    newGame();
    // The main menu is on screen: the mark the benchmark reads.
    requestAnimationFrame(() => {
      performance.mark("quillor-main-menu");
      document.body.dataset.ready = "1";
      quillorBoot.keepOffline();
      document.body.classList.add("fonts");
    });
  }

  wirePage();
  start().catch(failed);
})();
