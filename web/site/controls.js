// The controls of the game's window in HTML: each made as an element at its place
// and size, in its font and colour, and refreshed from what the bridge says of it;
// the hints, the gauges' pies, the battle log by blocks. Every text is set as text,
// never parsed as markup. game.js makes these once, when the page starts.
"use strict";

// `page` gives what the controls need of the page: the form's and the hint's
// elements, the map that keeps each made control's view by name, the module's
// pictures (picture(name, twice)), how a user's action is sent (act(kind, name,
// value, index)) and an address opened, and whether the keyboard is in use.
function quillorControls(page) {
  const { formEl, tipEl, views } = page;

  // ---- fonts and colours --------------------------------------------------

  function colour(rgb) { return "#" + (rgb >>> 0).toString(16).padStart(6, "0"); }
  function family(name) {
    if (name === "Times New Roman") return '"Quillor Serif", "Liberation Serif", serif';
    return '"Quillor Sans", "Liberation Sans", sans-serif';
  }
  function applyFont(el, f) {
    el.style.fontFamily = family(f.family);
    el.style.fontSize = Math.max(1, f.height) + "px";
    el.style.fontWeight = f.bold ? "700" : "400";
    el.style.fontStyle = f.italic ? "italic" : "normal";
    el.style.textDecoration = f.underline ? "underline" : "none";
    el.style.color = colour(f.color);
  }

  // ---- pictures: the browser decodes the JPEGs ----------------------------

  const pictureUrls = new Map();
  function pictureUrl(name, twice) {
    const key = name + (twice ? "@2x" : "");
    if (!pictureUrls.has(key)) {
      const bytes = page.picture(name, twice ? 1 : 0);
      pictureUrls.set(key, bytes ? URL.createObjectURL(new Blob([bytes], { type: "image/jpeg" })) : "");
    }
    return pictureUrls.get(key);
  }

  // ---- the pie gauge ------------------------------------------------------

  function drawGauge(view) {
    const c = view.state;
    const canvas = view.el;
    const w = c.bounds[2], h = c.bounds[3];
    const ratio = window.devicePixelRatio || 1;
    if (canvas.width !== Math.round(w * ratio) || canvas.height !== Math.round(h * ratio)) {
      canvas.width = Math.round(w * ratio);
      canvas.height = Math.round(h * ratio);
    }
    const g = canvas.getContext("2d");
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.fillStyle = "#000";
    g.fillRect(0, 0, w, h);
    const range = c.max - c.min;
    const share = range > 0 ? Math.min(1, Math.max(0, (c.progress - c.min) / range)) : 0;
    const percent = range > 0 ? Math.min(100, Math.max(0, Math.trunc(((c.progress - c.min) * 100) / range))) : 0;
    if (share > 0) {
      const side = Math.min(w, h) - 4;
      g.fillStyle = colour(c.fill);
      g.beginPath();
      g.moveTo(w / 2, h / 2);
      // From twelve o'clock, clockwise.
      g.arc(w / 2, h / 2, side / 2, -Math.PI / 2, -Math.PI / 2 + share * 2 * Math.PI);
      g.closePath();
      g.fill();
    }
    g.fillStyle = "#fff";
    g.font = "700 " + Math.max(8, Math.trunc(h / 8)) + 'px "Quillor Sans", "Liberation Sans", sans-serif';
    g.textAlign = "center";
    g.textBaseline = "middle";
    g.fillText(percent + "%", w / 2, h / 2);
  }

  // ---- hints: on hover and on keyboard focus ------------------------------

  let tipTimer = null;
  let tipFor = null;  // the control whose hint shows
  function showTip(el, hint) {
    clearTimeout(tipTimer);
    if (!hint) { hideTip(); return; }
    tipFor = el;
    tipEl.textContent = hint;
    tipEl.hidden = false;
    const r = el.getBoundingClientRect();
    const tip = tipEl.getBoundingClientRect();
    let x = r.left + 8, y = r.bottom + 4;
    if (x + tip.width > window.innerWidth) x = Math.max(0, window.innerWidth - tip.width - 4);
    if (y + tip.height > window.innerHeight) y = Math.max(0, r.top - tip.height - 4);
    tipEl.style.left = x + "px";
    tipEl.style.top = y + "px";
  }
  function hideTip() { clearTimeout(tipTimer); tipEl.hidden = true; tipFor = null; }
  // The pointer leaving a control, or the focus, hides that control's hint only: when
  // a screen changes under a pointer that stays put, the browser reports the pointer
  // leaving the old control a frame later, after a key may have shown another's hint.
  function hideTipOf(el) {
    clearTimeout(tipTimer);
    if (tipFor === el) hideTip();
  }
  // On touch a long press shows the hint and does nothing else (the click that
  // follows it is swallowed); a tap acts as a click does. The mouse's hover
  // follows only a mouse.
  const LONG_PRESS_MS = 500;
  let lastPointer = "mouse";
  let pressTimer = null;
  let swallowClickOf = null;
  function hintEvents(view, el) {
    el.addEventListener("mouseenter", () => {
      clearTimeout(tipTimer);
      if (lastPointer !== "mouse") return;
      if (view.state.hint) tipTimer = setTimeout(() => showTip(el, view.state.hint), 500);
    });
    el.addEventListener("mouseleave", () => hideTipOf(el));
    el.addEventListener("mousedown", () => { if (lastPointer === "mouse") hideTip(); });
    el.addEventListener("focus", () => { if (page.keyboardInUse()) showTip(el, view.state.hint); });
    el.addEventListener("blur", () => hideTipOf(el));
    el.addEventListener("pointerdown", (e) => {
      if (e.pointerType !== "touch") return;
      clearTimeout(pressTimer);
      hideTip();
      swallowClickOf = null;
      pressTimer = setTimeout(() => {
        pressTimer = null;
        if (!view.state.hint) return;
        showTip(el, view.state.hint);
        swallowClickOf = el;
      }, LONG_PRESS_MS);
    });
    const cancelPress = () => { clearTimeout(pressTimer); pressTimer = null; };
    el.addEventListener("pointerup", cancelPress);
    el.addEventListener("pointercancel", cancelPress);
    // The click that ends a long press: the hint was the answer.
    el.addEventListener("click", (e) => {
      if (swallowClickOf !== el) return;
      swallowClickOf = null;
      e.preventDefault();
      e.stopImmediatePropagation();
    }, true);
    el.addEventListener("contextmenu", (e) => { if (lastPointer === "touch") e.preventDefault(); });
  }
  document.addEventListener("pointerdown", (e) => {
    lastPointer = e.pointerType || "mouse";
    document.body.classList.toggle("touch", lastPointer === "touch");
  }, true);

  // The battle log copies one entry a line, and Ctrl+A in it selects it alone.
  function memoKeys(view, el) {
    el.addEventListener("keydown", (e) => {
      if ((e.ctrlKey || e.metaKey) && !e.altKey && (e.key === "a" || e.key === "A")) {
        e.preventDefault();
        e.stopPropagation();
        const range = document.createRange();
        range.selectNodeContents(el);
        const selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(range);
      }
    });
    el.addEventListener("copy", (e) => {
      const selection = window.getSelection();
      if (!selection.rangeCount || !view.entries) return;
      const range = selection.getRangeAt(0);
      if (!el.contains(range.commonAncestorContainer) && range.commonAncestorContainer !== el) return;
      // Where the selection begins and ends in the log's text.
      const before = document.createRange();
      before.selectNodeContents(el);
      before.setEnd(range.startContainer, range.startOffset);
      const from = before.toString().length;
      const to = from + range.toString().length;
      const lines = [];
      let at = 0;
      for (const entry of view.entries) {
        const end = at + entry.length;
        if (end > from && at < to) {
          const piece = entry.slice(Math.max(0, from - at), Math.min(entry.length, to - at)).trim();
          if (piece) lines.push(piece);
        }
        at = end;
      }
      if (lines.length === 0) return;
      e.preventDefault();
      e.clipboardData.setData("text/plain", lines.join("\n"));
    });
  }

  // ---- making and refreshing the controls ---------------------------------

  function make(c, order, pictureRank) {
    let el;
    const view = { name: c.name, kind: c.kind, state: {}, el: null, order };
    switch (c.kind) {
      case "Label":
        el = document.createElement("div");
        el.className = "c label" + (c.autoSize ? "" : " fixed");
        break;
      case "Button":
        el = document.createElement("button");
        el.type = "button";
        el.className = "c button";
        el.addEventListener("click", () => page.act("click", c.name));
        break;
      case "LinkText":
        el = document.createElement("div");
        el.className = "c link";
        el.tabIndex = 0;
        el.setAttribute("role", "link");
        el.addEventListener("click", () => page.act("click", c.name));
        el.addEventListener("keydown", (e) => {
          if ((e.key === "Enter" || e.key === " ") && !e.altKey && !e.ctrlKey && !e.metaKey) {
            e.preventDefault();
            e.stopPropagation();
            page.act("click", c.name);
          }
        });
        break;
      case "Edit":
        el = document.createElement("input");
        el.type = "text";
        el.className = "c edit";
        el.spellcheck = false;
        el.autocomplete = "off";
        el.addEventListener("input", () => {
          const typed = el.value;
          page.act("type", c.name, typed);
          // The rules may keep less than was typed (a name's length): show what they hold.
          const held = view.state.text;
          if (held !== typed) {
            const caret = Math.min(el.selectionStart || 0, held.length);
            el.value = held;
            el.setSelectionRange(caret, caret);
          }
        });
        break;
      case "RadioGroup": {
        // A frame with its title on the top line, as a group box draws it.
        el = document.createElement("div");
        el.className = "c radio";
        el.setAttribute("role", "radiogroup");
        const frame = document.createElement("div");
        frame.className = "frame";
        const legend = document.createElement("span");
        legend.className = "title";
        el.append(frame, legend);
        view.legend = legend;
        view.radios = c.items.map((item, i) => {
          const label = document.createElement("label");
          const input = document.createElement("input");
          input.type = "radio";
          input.name = "radio-" + c.name;
          input.value = String(i);
          input.addEventListener("change", () => {
            if (!input.checked) return;
            if (!page.act("select", c.name, "", i)) setRadio(view, view.state.index);
          });
          hintEvents(view, input);
          const span = document.createElement("span");
          span.textContent = item;
          label.append(input, span);
          el.appendChild(label);
          return input;
        });
        view.labels = [...el.querySelectorAll("label")];
        break;
      }
      case "Memo":
        el = document.createElement("div");
        el.className = "c memo";
        // Where the box stands, known without asking the layout for it.
        el.addEventListener("scroll", () => { view.scrolled = el.scrollTop > 0; }, { passive: true });
        el.tabIndex = 0;
        el.setAttribute("role", "textbox");
        el.setAttribute("aria-readonly", "true");
        el.setAttribute("aria-multiline", "true");
        memoKeys(view, el);
        break;
      case "Image": {
        el = document.createElement("div");
        el.className = "c image" + (c.autoSize ? " auto" : "");
        const img = document.createElement("img");
        img.alt = "";
        img.draggable = false;
        img.decoding = "async";
        img.src = pictureUrl(c.name, false);
        if (c.twice) img.srcset = img.src + " 1x, " + pictureUrl(c.name, true) + " 2x";
        // (a picture at twice its size that the site holds as a file: fetched by a dense screen only)
        else if (c.file2x) img.srcset = img.src + " 1x, " + c.file2x + " 2x";
        el.appendChild(img);
        el.style.zIndex = String(pictureRank);
        break;
      }
      case "PieGauge":
        el = document.createElement("canvas");
        el.className = "c gauge";
        break;
      default:
        el = document.createElement("div");
        el.className = "c";
    }
    if (c.kind !== "Image") el.style.zIndex = String(1000 + order);
    if (c.kind === "Label" || c.kind === "Image" || c.kind === "PieGauge") {
      el.addEventListener("click", () => { if (view.state.clickable) page.act("click", c.name); });
    }
    el.dataset.name = c.name;
    view.el = el;
    if (c.kind !== "RadioGroup") hintEvents(view, el);
    views.set(c.name, view);
    formEl.appendChild(el);
    return view;
  }

  // A memo's text is one paragraph that grows at its front (the battle log): the
  // browser would lay all of it out and paint it again on every move. The newest
  // moves are kept in a block of their own and older ones in blocks laid out only
  // when scrolled to, so a move costs the same after a thousand moves as after one.
  // Blocks part between two moves' entries, so an older block begins with an entry.
  // The newest block (.head) and the older ones, held together (.past), are each on
  // a layer of their own: a move draws the newest block's lines again and slides
  // the older ones down as they are, without drawing their text again.
  const MEMO_HEAD = 1024;
  function setMemo(view, text) {
    view.head = document.createElement("div");
    view.head.className = "head";
    view.head.appendChild(document.createTextNode(""));
    view.past = document.createElement("div");
    view.past.className = "past";
    view.el.replaceChildren(view.head, view.past);
    view.parts = [];
    // A whole text set at once parts after a blank (or a line's end).
    const chunks = [];
    while (text.length > 2 * MEMO_HEAD) {
      const found = text.slice(MEMO_HEAD).search(/[ \n]/);
      if (found < 0) break;
      chunks.push(text.slice(0, MEMO_HEAD + found + 1));
      text = text.slice(MEMO_HEAD + found + 1);
    }
    chunks.push(text);
    view.head.firstChild.data = chunks[0];
    view.parts = [chunks[0].length];
    // The log's entries, newest first, as the moves added them; a text set whole is its lines.
    view.entries = setEntries(chunks.join(""));
    view.past.append(...chunks.slice(1).map(olderBlock));
  }
  function olderBlock(text) {
    const block = document.createElement("div");
    block.className = "older";
    block.textContent = text;
    return block;
  }
  function setEntries(text) {
    const lines = text.split("\n");
    return lines.map((l, i) => (i + 1 < lines.length ? l + "\n" : l)).filter((l) => l !== "");
  }
  function prependMemo(view, part) {
    view.entries.unshift(part);
    const node = view.head.firstChild;
    let text = part + node.data;
    view.parts.unshift(part.length);
    let total = text.length;
    if (total > 2 * MEMO_HEAD && view.parts.length > 1) {
      // The oldest moves of the head go to a block of their own.
      let keep = 0, kept = 0;
      while (kept < view.parts.length - 1 && keep + view.parts[kept] <= MEMO_HEAD) keep += view.parts[kept++];
      if (kept === 0) { keep = view.parts[0]; kept = 1; }
      view.past.prepend(olderBlock(text.slice(keep)));
      text = text.slice(0, keep);
      view.parts.length = kept;
    }
    node.data = text;
  }
  function memoText(view) { return view.el.textContent; }

  function setRadio(view, index) {
    view.radios.forEach((r, i) => { r.checked = i === index; });
  }

  function arrangeRadio(view, c) {
    const [, , w, h] = c.bounds;
    const top = Math.ceil(c.font.height * 1.15) + 4;
    const each = Math.max(1, Math.floor((h - top - 4) / view.radios.length));
    view.labels.forEach((label, i) => {
      label.style.left = "8px";
      label.style.top = top + i * each + "px";
      label.style.width = Math.max(1, w - 16) + "px";
      label.style.height = each + "px";
    });
  }

  // A caption that changes (whose move it is, a hero's points) keeps its text node
  // and changes its characters: the browser keeps the box and lays out the new text.
  function setText(el, text) {
    const node = el.firstChild;
    if (node !== null && node === el.lastChild && node.nodeType === Node.TEXT_NODE) node.data = text;
    else el.textContent = text;
  }

  const focusable = (kind) => kind === "Button" || kind === "Edit" || kind === "RadioGroup" ||
                              kind === "Memo" || kind === "LinkText";

  // Sets what changed of one control; a change of visibility is reported.
  function apply(view, c) {
    const old = view.state;
    const el = view.el;
    const first = old.name === undefined;
    const changed = (k) => first || JSON.stringify(old[k]) !== JSON.stringify(c[k]);
    if (changed("font")) applyFont(el, c.font);
    if (changed("bounds") || changed("autoSize")) {
      const [x, y, w, h] = c.bounds;
      el.style.left = x + "px";
      el.style.top = y + "px";
      const sized = !((c.kind === "Label" || c.kind === "Image") && c.autoSize);
      el.style.width = sized ? w + "px" : "";
      el.style.height = sized ? h + "px" : "";
    }
    if (c.caption !== undefined && changed("caption")) {
      if (view.kind === "RadioGroup") {
        view.legend.textContent = c.caption;
        view.legend.hidden = c.caption === "";
        el.setAttribute("aria-label", c.caption);
      }
      else setText(el, c.caption);
    }
    if (changed("cursor")) el.style.cursor = c.cursor === "default" ? "" : c.cursor;
    if (view.kind === "Edit" && changed("text") && el.value !== c.text) el.value = c.text;
    if (view.kind === "RadioGroup") {
      if (changed("index")) setRadio(view, c.index);
      if (changed("bounds") || changed("font")) arrangeRadio(view, c);
    }
    if (view.kind === "Memo") {
      if (changed("scrollBar")) el.classList.toggle("scroll", c.scrollBar);
      if (changed("background")) el.classList.toggle("ground", c.background === "scrollbar");
      if (c.prepend !== undefined) {
        // Only the new front part is added; the box goes to its front, where it is.
        if (c.prepend) {
          if (!view.log) { view.log = true; el.classList.add("log"); }
          prependMemo(view, c.prepend);
        }
        if (view.scrolled) el.scrollTop = 0;
      } else if (first || memoText(view) !== c.text) {
        setMemo(view, c.text);
        el.scrollTop = 0;
      }
    }
    let shownOrHidden = 0;
    if (changed("visible")) {
      el.hidden = !c.visible;
      if (!first && focusable(view.kind)) shownOrHidden = c.visible ? 1 : -1;
      if (!c.visible && el.contains(document.activeElement)) document.activeElement.blur();
    }
    if (view.kind === "PieGauge" && c.visible &&
        (changed("min") || changed("max") || changed("progress") || changed("fill") || changed("bounds") || changed("visible")))
      view.gaugeDirty = true;
    const state = Object.assign({}, c);
    if (view.kind === "Memo") { delete state.prepend; delete state.text; }
    view.state = state;
    if (view.gaugeDirty && c.visible) { view.gaugeDirty = false; drawGauge(view); }
    return shownOrHidden;
  }
  return { colour, applyFont, hideTip, make, apply, focusable };
}
