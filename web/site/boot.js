// The page's first moments, before the module: its language chosen (the address's
// ?lang=, else the one the player chose last time, else the browser's), the bar
// labelled in it from the catalogue's words (words.js), what the page needs said
// when the browser lacks it, and the service worker that keeps the site for
// offline visits. game.js takes over from here.
"use strict";

var quillorBoot = (function () {
  const codes = Object.keys(QUILLOR_WORDS);
  const statusEl = document.getElementById("status");

  function remembered() {
    try { return JSON.parse(localStorage.getItem("quillor-torvel/preferences") || "{}") || {}; } catch (e) { return {}; }
  }
  // As the game chooses: the first preferred language it has, by its first part.
  function browserLanguage() {
    const list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    for (const tag of list) {
      const primary = String(tag).split(/[-_.@]/)[0].toLowerCase();
      if (codes.includes(primary)) return primary;
    }
    return "ru";
  }
  const asked = new URLSearchParams(location.search).get("lang");
  const kept = remembered().language;
  const lang = asked && codes.includes(asked) ? asked : codes.includes(kept) ? kept : browserLanguage();

  // Fills a word's {placeholders} with values, as text.
  function fill(word, values) {
    return String(word).replace(/\{(\w+)\}/g, (m, k) => (values && k in values ? String(values[k]) : m));
  }

  // The bar's and the page's fixed labels in the language, from its words.
  function label(code, words) {
    document.documentElement.lang = code;
    const set = (id, text) => { const el = document.getElementById(id); if (el) el.textContent = text; };
    set("new-game", words.newGame);
    set("continue-game", words.continueGame);
    set("rematch", words.rematch);
    set("save-journal", words.save);
    set("open-journal-button", words.open);
    set("games", words.games);
    set("statistics", words.statistics);
    set("computer-text", words.computer);
    set("replay-step", words.step);
    set("replay-speed-text", words.speed);
    set("turn", words.turn);
    for (const option of document.getElementById("computer").options) option.textContent = words[option.value];
    document.getElementById("language").value = code;
    document.getElementById("language").setAttribute("aria-label", words.language);
  }

  const words = QUILLOR_WORDS[lang] || QUILLOR_WORDS.ru;
  label(lang, words);
  const wasm = typeof WebAssembly === "object" && typeof WebAssembly.instantiate === "function";
  statusEl.textContent = wasm ? words.loading : words.needs;

  // The site kept for offline visits (not where the browser offers no workers,
  // nor from a file: address); game.js asks once the menu is drawn, so that the
  // worker's copy does not share the line with the first load.
  function keepOffline() {
    if ("serviceWorker" in navigator && location.protocol !== "file:") navigator.serviceWorker.register("sw.js").catch(() => {});
  }
  return { lang, wasm, words: QUILLOR_WORDS, fill, label, keepOffline, moduleBytes: QUILLOR_MODULE_BYTES };
})();
