// What the page keeps in the browser's storage (localStorage), as the desktop
// keeps it in its folders: the player's language and level, the statistics' text,
// and the last 20 games, each its journal (written after every action) and what
// the list shows of it. A full storage gives up the oldest games first; storage
// that still refuses is said once, and the game goes on without it.
"use strict";

function quillorKeep(onRefused) {
  const PREFIX = "quillor-torvel/";
  const MAX_GAMES = 20;
  let refused = false;

  function read(key) {
    try { return localStorage.getItem(PREFIX + key); } catch (e) { return null; }
  }
  // quietly: the caller makes room and tries again before the refusal is said.
  function write(key, value, quietly) {
    try {
      localStorage.setItem(PREFIX + key, value);
      return true;
    } catch (e) {
      if (!quietly && !refused) { refused = true; onRefused(e); }
      return false;
    }
  }
  function remove(key) {
    try { localStorage.removeItem(PREFIX + key); } catch (e) { /* nothing kept to remove */ }
  }
  function readJson(key, otherwise) {
    try { const v = JSON.parse(read(key)); return v === null ? otherwise : v; } catch (e) { return otherwise; }
  }

  // The list, newest first: {id, date, mode, level, names, classes, result, underWay, language}.
  function games() {
    const list = readJson("games", []);
    return Array.isArray(list) ? list.filter((g) => g && typeof g.id === "string") : [];
  }
  function saveList(list) { return write("games", JSON.stringify(list)); }

  return {
    preferences: () => readJson("preferences", {}),
    setPreference(name, value) {
      const p = readJson("preferences", {});
      p[name] = value;
      write("preferences", JSON.stringify(p));
    },
    statistics: () => read("statistics"),
    setStatistics: (text) => write("statistics", text),
    games,
    journal: (id) => read("game/" + id),
    // The game in the window, written whole after each action: its journal first,
    // then its line of the list (a journal without a line is no game of the list).
    // A full storage gives up the oldest kept games, one by one, before it refuses.
    keepGame(entry, journal) {
      while (!write("game/" + entry.id, journal, true)) {
        const older = games().filter((g) => g.id !== entry.id);
        if (older.length === 0) return write("game/" + entry.id, journal);
        const oldest = older[older.length - 1];
        remove("game/" + oldest.id);
        saveList(games().filter((g) => g.id !== oldest.id));
      }
      const list = games().filter((g) => g.id !== entry.id);
      list.unshift(entry);
      for (const old of list.splice(MAX_GAMES)) remove("game/" + old.id);
      return saveList(list);
    },
    forget(id) {
      remove("game/" + id);
      saveList(games().filter((g) => g.id !== id));
      if (read("current") === id) remove("current");
    },
    // Which game was last in the window, for "Продолжить игру" on the next visit.
    current: () => read("current"),
    setCurrent: (id) => (id ? write("current", id) : remove("current")),
  };
}
