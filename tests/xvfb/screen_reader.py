#!/usr/bin/python3
"""What a screen reader gets from the running game over AT-SPI: the name field's
name, the battle log as text with the newest entry, four values, an event that
carries a move's entry, and one that carries the winner; then Tab through the
versions screen, where every focus ends on a named object, the links' included.
Drives the game through the buttons' own AT-SPI actions, as a reader's user
would, and Tab with xdotool in the window $TORVEL_WINDOW. Prints one line and
exits 0, or prints why and exits 1."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "Quillor-Torvel"
inserted = []   # texts of object:text-changed:insert from the battle log
notified = []   # names of notifications as they were shown
shown = []      # every object shown, for a failure's message
focused = []    # (role, name) of each object that took the focus


def fail(why):
    print("FAIL: " + why, file=sys.stderr)
    sys.exit(1)


def find_app(seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == APP:
                return app
        time.sleep(0.2)
    fail("no application named %s on the accessibility bus" % APP)


def everything(root):
    """Every object under root that is showing."""
    out = []
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        out.append(node)
        try:
            stack.extend(node[i] for i in range(node.childCount))
        except Exception:  # an object that went away while walking
            pass
    return out


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(app, role, name=None, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        for node in everything(app):
            if node.getRole() == role and showing(node) and (name is None or node.name == name):
                return node
        time.sleep(0.1)
    fail("no showing object of role %s named %r" % (role, name))


def act(button, seconds=10):
    """The button's press, as a reader does it. Qt animates it: the click comes
    about 100 ms later, and a press while one is animated is dropped. So this
    waits until the button is up again: the program answers the question only
    after the click's work is done, however slow the machine."""
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)
    end = time.time() + seconds
    while time.time() < end:
        time.sleep(0.05)
        try:
            if not button.getState().contains(pyatspi.STATE_PRESSED):
                return
        except Exception:  # gone with its screen: the click has run
            return
    fail("the button %r stayed pressed for %d s" % (button.name, seconds))


def press(app, name):
    act(find(app, pyatspi.ROLE_PUSH_BUTTON, name))


def wait_for(what, check, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        # Events come through the main loop: let it run.
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        if check():
            return
        time.sleep(0.05)
    fail(what)


def on_event(event):
    try:
        if event.type.startswith("object:text-changed:insert") and event.source.name in ("Ход боя",):
            inserted.append(event.any_data)
        elif event.type.startswith("object:state-changed:showing") and event.detail1 == 1:
            shown.append((event.source.getRoleName(), event.source.name))
            if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                notified.append(event.source.name)
        elif event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            focused.append((event.source.getRoleName(), event.source.name))
    except Exception:
        pass


def main():
    pyatspi.Registry.registerEventListener(on_event, "object:text-changed:insert",
                                           "object:state-changed:showing",
                                           "object:state-changed:focused")
    app = find_app()
    press(app, "Одиночная игра")
    press(app, "400 золотых монет")
    field = find(app, pyatspi.ROLE_TEXT, "Введите свой ник игрок 1")
    if field.queryText().getText(0, -1) != "Player1":
        fail("the name field holds %r" % field.queryText().getText(0, -1))
    press(app, "Запомнить имена")
    press(app, "Готово")
    # Strength for hit points, concentration for the fireball's damage and mana.
    for _ in range(10):
        press(app, "Player1: +1 к силе")
        press(app, "Player1: +1 к концентрацие")
    press(app, "Готово")
    # The shop: its "Готово" starts the battle.
    find(app, pyatspi.ROLE_PUSH_BUTTON, "Готово")
    press(app, "Готово")

    log = find(app, pyatspi.ROLE_TEXT, "Ход боя")
    gauges = [n for n in everything(app) if n.getRole() == pyatspi.ROLE_PROGRESS_BAR and showing(n)]
    names = sorted(g.name.split(":")[0] for g in gauges)
    if names != sorted(["HP Player1", "MP Player1", "HP Компьютер", "MP Компьютер"]):
        fail("the gauges are %r" % names)
    for g in gauges:
        value = g.queryValue()
        if not (value.minimumValue == 0 and 0 < value.currentValue <= value.maximumValue):
            fail("%s offers %r of %r..%r" % (g.name, value.currentValue, value.minimumValue,
                                               value.maximumValue))
        # The name carries the figures the value holds.
        if not g.name.endswith(": %d из %d" % (value.currentValue, value.maximumValue)):
            fail("the gauge %r does not name its value %r of %r" % (g.name, value.currentValue,
                                                                   value.maximumValue))

    del inserted[:]
    press(app, "Грудь")
    wait_for("no text-changed:insert event from the battle log after a move", lambda: inserted)
    newest = log.queryText().getText(0, -1)
    if not newest.startswith(inserted[0]) or "Player1" not in inserted[0]:
        fail("the log %r does not begin with the inserted %r" % (newest[:200], inserted[0]))
    # The move's entry, or the winner when the computer's answer ended the battle.
    wait_for("no notification with the move; shown: %r" % shown[-8:],
             lambda: any(inserted[0].strip()[:20] in n or "выиграл" in n for n in notified))

    # To the end: the fireball when it may be cast, else a strike.
    end = time.time() + 60
    while not any("выиграл" in n for n in notified) and time.time() < end:
        slot = [n for n in everything(app) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(n)
                and n.name.startswith("Player1, слот 7:")]
        before = log.queryText().characterCount
        if slot:
            act(slot[0])
        if log.queryText().characterCount == before and not any("выиграл" in n for n in notified):
            chest = [n for n in everything(app) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(n)
                     and n.name == "Грудь"]
            if chest:
                act(chest[0])
        wait_for("no event", lambda: True, 0.1)
    winner = [n for n in notified if "выиграл" in n]
    if not winner:
        fail("no notification named the winner; heard: %r" % notified[-5:])

    # Tab from the versions screen's first control to its links: the reader lands
    # on what took the focus, never on a nameless object.
    press(app, "Версии")
    window = os.environ["TORVEL_WINDOW"]
    links = set()
    for _ in range(8):
        del focused[:]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=20)
        subprocess.run(["xdotool", "key", "Tab"], check=True, timeout=20)
        wait_for("no focus event after Tab", lambda: focused)
        # The events of one Tab come together: the last one, once no more come.
        wait_for("the focus ended on %r after Tab" % (focused[-1:],), lambda: focused[-1][1] != "")
        time.sleep(0.3)
        wait_for("no event", lambda: True, 0.1)  # takes in what came meanwhile
        role, name = focused[-1]
        if not name:
            fail("after Tab the focus ended on a nameless %s (before it: %r)" % (role, focused[:-1]))
        if role == "link":
            links.add(name)
        if len(links) == 2:
            break
    if len(links) != 2:
        fail("Tab reached the links %r only" % sorted(links))
    press(app, "Назад")
    find(app, pyatspi.ROLE_PUSH_BUTTON, "Одиночная игра")
    print("name field named; log text with the newest entry; 4 values; insert event %r; winner %r;"
          " links focused %r" % (inserted[0][:60], winner[0], sorted(links)))


main()
