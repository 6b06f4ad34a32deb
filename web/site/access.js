// What a screen reader gets of the page beside what controls.js draws: the
// announcements the desktop window speaks (from the same sentences, handed over by
// the bridge) in a live region, each control's name and description where the game
// gives one (the players' names on their controls, the gauges' figures, the
// strikes' chances, the hints), the gauges as progress bars, the page's own list
// and buttons named, and the shop opening on its first artifact. Every text is set
// as text, never parsed as markup.
"use strict";

// `page` gives the map of the controls' views by name and access(), the bridge's
// answer: { announce: "...", controls: { NAME: { name, description, items } } }.
function quillorAccess(page) {
  const { views } = page;

  // Kept out of sight but read: the announcements and the descriptions.
  function unseen(el) {
    Object.assign(el.style, {
      position: "absolute", width: "1px", height: "1px", margin: "-1px", padding: "0",
      overflow: "hidden", clip: "rect(0 0 0 0)", whiteSpace: "nowrap", border: "0",
    });
    return el;
  }
  const live = unseen(document.createElement("div"));
  live.id = "announce";
  live.setAttribute("role", "log");
  live.setAttribute("aria-live", "polite");
  const descriptions = unseen(document.createElement("div"));
  descriptions.id = "descriptions";
  descriptions.setAttribute("aria-hidden", "true");
  document.body.append(live, descriptions);

  // The last announcements, one element each, oldest first; a few are kept, so a
  // reader that comes late still finds the last move.
  const KEPT = 12;
  function announce(text) {
    if (!text) return;
    const line = document.createElement("p");
    line.textContent = text;
    live.append(line);
    while (live.childElementCount > KEPT) live.firstElementChild.remove();
  }

  function describe(el, id, text) {
    let d = document.getElementById(id);
    if (!text) {
      if (d) d.remove();
      el.removeAttribute("aria-describedby");
      return;
    }
    if (!d) {
      d = document.createElement("span");
      d.id = id;
      descriptions.append(d);
    }
    if (d.textContent !== text) d.textContent = text;
    if (el.getAttribute("aria-describedby") !== id) el.setAttribute("aria-describedby", id);
  }
  function setAttr(el, name, value) {
    if (value === "" || value === undefined || value === null) el.removeAttribute(name);
    else if (el.getAttribute(name) !== String(value)) el.setAttribute(name, String(value));
  }

  function applyControl(view, t) {
    const el = view.el;
    if (view.kind === "PieGauge") {
      // A progress bar named by its hero and kind, with its figures.
      setAttr(el, "role", "progressbar");
      setAttr(el, "aria-valuemin", view.state.min);
      setAttr(el, "aria-valuemax", view.state.max);
      setAttr(el, "aria-valuenow", view.state.progress);
      setAttr(el, "aria-label", t.name);
      setAttr(el, "aria-valuetext", t.name);
    } else if (view.kind === "RadioGroup") {
      (view.radios || []).forEach((radio, i) =>
        describe(radio, "desc-" + view.name + "-" + i, t.items ? t.items[i] : ""));
      if (t.name) setAttr(el, "aria-label", t.name);
    } else if (view.kind === "Image") {
      // A picture by its hint.
      setAttr(el, "role", "img");
      setAttr(el, "aria-label", t.name || t.description);
      return;
    } else if (view.kind !== "Label") {
      setAttr(el, "aria-label", t.name);
    }
    if (view.kind !== "RadioGroup") describe(el, "desc-" + view.name, t.description);
  }

  // After every change the page applied: the new sentences and the shown controls' texts.
  function update() {
    const a = page.access();
    announce(a.announce);
    for (const [name, t] of Object.entries(a.controls)) {
      const view = views.get(name);
      if (view) applyControl(view, t);
    }
    const to = a.focus && views.get(a.focus);
    if (to && to.state.visible) to.el.focus({ preventScroll: true });
  }

  // The shop opens on what it sells, not on the "Готово" that ends it.
  function firstFocus() {
    const done = views.get("KonecShop1");
    if (!done || !done.state.visible) return null;
    for (const view of views.values())
      if (/^Art[0-9]+$/.test(view.name) && view.state.visible) return view.el;
    return null;
  }

  // The page's own controls: the language list named, the journal's "open" a button.
  const LANGUAGE = { ru: "Язык", en: "Language" };
  function labelPage(lang) {
    setAttr(document.getElementById("language"), "aria-label", LANGUAGE[lang] || LANGUAGE.en);
    const open = document.getElementById("open-journal-text");
    const input = document.getElementById("open-journal");
    if (open && input && !open.hasAttribute("role")) {
      open.setAttribute("role", "button");
      open.tabIndex = 0;
      open.addEventListener("keydown", (e) => {
        if (e.key !== "Enter" && e.key !== " ") return;
        e.preventDefault();
        input.click();
      });
    }
  }

  return { update, firstFocus, labelPage, announce };
}
