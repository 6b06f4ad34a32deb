#!/usr/bin/python3
"""Two whole games by keys alone (Tab, Enter, 1-5, F7 through xdotool), deciding
only from what a screen reader gets over AT-SPI: the focus events' names, the
notifications the game shows, the strike buttons' descriptions. First against the
computer (the program runs with --computer easy), then two players. Heard, or the
check fails: every training point with the points left and "Готово" appearing,
every purchase with the gold left, refusals with their reasons, the chance and
damage of the strike chosen, both heroes' HP by name after each move, the final
blow and the winner. Prints one line and exits 0, or prints why and exits 1."""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "Quillor-Torvel"
WINDOW = os.environ["TORVEL_WINDOW"]
notified = []   # names of notifications as they were shown
focused = []    # (role, name) of each object that took the focus
PARTS = ["Голова", "Грудь", "Живот", "Руки", "Ноги"]  # the strike keys 1..5, in the keys' help order
STRIKE = re.compile(r"^(\S+): попадание (\d+) %, урон (\d+)-(\d+)$")


def fail(why):
    print("FAIL: " + why, file=sys.stderr)
    sys.exit(1)


def on_event(event):
    try:
        if event.type.startswith("object:state-changed:showing") and event.detail1 == 1:
            if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                notified.append(event.source.name)
        elif event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
            focused.append((event.source.getRoleName(), event.source.name))
    except Exception:
        pass


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.time() >= end:
            return
        time.sleep(0.02)


def wait_for(what, check, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.03)
        if check():
            return
    fail(what)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=20)


def hear(name):
    """The key pressed and what the game says after it: the notifications it shows."""
    before = len(notified)
    key(name)
    wait_for("nothing was said after %s (focus on %r)" % (name, focused[-1:]), lambda: len(notified) > before)
    pump(0.15)  # the rest of one action's sentences, if any come apart
    return " ".join(notified[before:])


def focus_on(name):
    """Tab until the focus is on the object a reader names so (a text or a pattern)."""
    match = (lambda n: n == name) if isinstance(name, str) else (lambda n: name.search(n) is not None)
    for _ in range(90):
        if focused and match(focused[-1][1]):
            return
        count = len(focused)
        key("Tab")
        wait_for("no focus event after Tab", lambda: len(focused) > count, 5)
        pump(0.08)  # the events of one Tab come together: the last one counts
    fail("Tab never reached %r; the last focus: %r" % (name, focused[-6:]))


def press(name):
    focus_on(name)
    return hear("Return")


def find_app(seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP:
                return app
        time.sleep(0.2)
    fail("no application named %s on the accessibility bus" % APP)


def everything(root):
    out, stack = [], [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        out.append(node)
        try:
            stack.extend(node[i] for i in range(node.childCount))
        except Exception:
            pass
    return out


def strikes(app):
    """The strike buttons as a reader reads their descriptions: part -> (chance, low, high)."""
    out = {}
    for node in everything(app):
        try:
            if node.getRole() != pyatspi.ROLE_PUSH_BUTTON or not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            m = STRIKE.match(node.description or "")
        except Exception:
            continue
        if m:
            out[m.group(1)] = (int(m.group(2)), int(m.group(3)), int(m.group(4)))
    return out


def points(heard, hero):
    m = re.search(re.escape(hero) + r": HP (\d+) из (\d+), MP (\d+) из (\d+)", heard)
    return (int(m.group(1)), int(m.group(2))) if m else None


def check(condition, why):
    if not condition:
        fail(why)


def train(player, two, button):
    """Twenty points on one value, each heard with the points left; "Готово" heard last."""
    name = re.escape(player) + ": " if two else ""
    for left in range(19, -1, -1):
        heard = press("%s: %s" % (player, button)) if left == 19 else hear("Return")
        check(re.search(r"(%s)?\S+ \d+, осталось %d очков" % (name, left), heard),
              "training point %d of %s heard as %r" % (20 - left, player, heard))
    return heard


def shop(player, count):
    heard = notified[-1]
    check("Магазин: ходит %s, золото 400" % player in heard, "the shop opened for %s as %r" % (player, heard))
    check(focused and focused[-1][1].startswith(player + ": "), "the shop did not open on an artifact: %r" % focused[-1:])
    gold = 400
    for n in range(count):
        heard = press("%s: Шлем здоровья" % player) if n == 0 else hear("Return")
        m = re.search(r"Куплен Шлем здоровья за (\d+), осталось (\d+) золота; HP (\d+)", heard)
        check(m and int(m.group(2)) == gold - int(m.group(1)), "purchase %d of %s heard as %r" % (n + 1, player, heard))
        gold = int(m.group(2))
    if count == 6:
        heard = hear("Return")
        check("уже куплено 6 артефактов" in heard, "the seventh helmet's refusal heard as %r" % heard)


def battle(app, heroes):
    """To the end: the fireball on every other move (again at once the first time, for
    its refusal), else the strike with the best expected damage, as described."""
    heard = notified[-1]
    check(heard.startswith("Бой.") and all(points(heard, h) for h in heroes), "the battle opened as %r" % heard)
    mover = re.findall(r"ходит (.+?)\.", heard)[-1]
    last, moves, refused, chosen = {}, 0, False, 0
    while "выиграл" not in heard:
        moves += 1
        check(moves < 600, "no winner after 600 moves")
        cast = last.get(mover) != 7 or not refused
        heard = hear("F7") if cast else ""
        if cast and points(heard, heroes[0]) and points(heard, heroes[1]):
            last[mover] = 7
        else:
            if cast:
                check(re.search(r"нельзя два хода подряд|нужно \d+ маны", heard), "a refused fireball heard as %r" % heard)
                refused = True
            last[mover] = 0
            described = strikes(app)
            check(sorted(described) == sorted(PARTS), "the strike buttons are described as %r" % described)
            part = max(PARTS, key=lambda p: described[p][0] * (described[p][1] + described[p][2]))
            chosen += 1
            heard = hear(str(PARTS.index(part) + 1))
        for h in heroes:
            check(points(heard, h), "%s's HP not heard after move %d: %r" % (h, moves, heard))
        says = re.findall(r"ходит (.+?)\.", heard)
        if says:
            mover = says[-1]
    check(refused, "no refusal was heard in the battle")
    end = heard.index("выиграл")
    check(all(0 <= heard.find(h + ": HP") < end for h in heroes), "the final blow not heard before the winner: %r" % heard)
    return heard[heard.rfind(".", 0, end) + 1:].strip(), moves, chosen


def main():
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing", "object:state-changed:focused")
    app = find_app()
    subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=True, timeout=20)
    pump(0.5)

    # Against the easy computer.
    check("Золото героев" in press("Одиночная игра"), "no screen name for the gold")
    check("Имена героев" in press("400 золотых монет"), "no screen name for the names")
    press("Запомнить имена")
    check("Прокачка героев" in press("Готово"), "no screen name for training")
    heard = train("Player1", False, "+1 к концентрацие")
    check("Можно нажать «Готово»" in heard, "\"Готово\" came unheard: %r" % heard)
    press("Готово")
    shop("Player1", 6)
    press("Готово")
    winner1, moves1, chosen1 = battle(app, ["Player1", "Компьютер"])

    # Two players.
    focus_on("Мултиплеерная игра")
    hear("Return")
    press("400 золотых монет")
    press("Запомнить имена")
    press("Готово")
    train("Player1", True, "+1 к концентрацие")
    heard = train("Player2", True, "+1 к концентрацие")
    check("Можно нажать «Готово»" in heard, "\"Готово\" came unheard: %r" % heard)
    press("Готово")
    shop("Player1", 2)
    press("Готово")
    shop("Player2", 1)
    press("Готово")
    winner2, moves2, chosen2 = battle(app, ["Player1", "Player2"])
    print("heard %d notifications; against the computer: %d moves, %d strikes chosen by their chances, %r;"
          " two players: %d moves, %d strikes, %r" % (len(notified), moves1, chosen1, winner1, moves2, chosen2, winner2))


main()
