#!/usr/bin/env bash
# The game menu of the real program: F10 opens it, the keyboard chooses English
# under "Язык", the window starts again in English and the choice is remembered for
# the next run, where the command line still wins. A run that starts no game leaves
# no saved game; with recording switched off a started game leaves none either; a
# damaged settings file is reported once and left alone.
# Usage: menu.sh PROGRAM SCREENSHOT_DIR. Exit 77 (skipped) without Xvfb, xdotool or ImageMagick.
set -u

program=$1
shots=$2/menu
source "$(dirname "$0")/common.sh"

settings=$XDG_CONFIG_HOME/quillor-torvel/settings.ini
games=$XDG_STATE_HOME/quillor-torvel/games
same_as() { [ "$(differing "$1" "$2")" = 0 ]; }
differs() { [ "$(differing "$1" "$2")" -gt 1000 ]; }
rest() { xdotool mousemove --window "$wid" 790 612; }
# The menu is a window of its own: the screen, cut to the game's window, shows both.
window_with_menu() {
    /usr/bin/import -window root "$work/screen.png" 2>/dev/null
    read -r x y < <(xdotool getwindowgeometry "$wid" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
    "$convert" "$work/screen.png" -crop "805x620+$x+$y" +repage "$1"
}

start_game --language ru
rest
await "$shots/russian.png" "the main menu" title_shown
key F10
await_windows 2 "the game menu"
# The menu is a window of its own: the screen, cut to the game's window, shows both.
window_with_menu "$shots/menu_open.png"
# Компьютер, Сетевая игра, Записи, Язык: the fourth (F10 opens on the first); then its
# second item. The open menu holds the keyboard: the keys go to it without giving the
# window the focus.
xdotool key Down Down Down Right
await_windows 3 "the language submenu"
xdotool key Down Return
for _ in $(seq 100); do
    grep -qx 'language=en' "$settings" 2>/dev/null && break
    sleep 0.1
done
grep -qx 'language=en' "$settings" || fail "the language chosen is not remembered: $(cat "$settings" 2>&1)"
# The window is made anew in the new language: the new one, once the old one is gone.
old=$wid
other_window "a window after the language was changed" "$old" >/dev/null
wid=$(only_window "the new window alone") || exit 1
[ "$wid" != "$old" ] || fail "the window was not made anew"
rest
sleep 0.5
await "$shots/english.png" "the English main menu" differs "$shots/russian.png"
end_by_escape
[ ! -e "$games" ] || [ -z "$(ls "$games")" ] || fail "runs without a game left saved games: $(ls "$games")"

start_program
rest
await "$shots/english_again.png" "the remembered English" same_as "$shots/english.png"
key F10
await_windows 2 "the English game menu"
window_with_menu "$shots/menu_open_english.png"
xdotool key Escape  # closes the menu only
await_windows 1 "the window without its menu"
end_by_escape
start_program --language ru
rest
await "$shots/russian_again.png" "Russian by the command line" same_as "$shots/russian.png"
end_by_escape
grep -qx 'language=en' "$settings" || fail "the command line changed the remembered language"

# "Ждать соперника…" does what --host PORT --listen 127.0.0.1 does: on a port that is
# taken (here by a listener of the test's own, on the loopback only) it says so in a
# box, and the player is back in the game instead of the program ending.
port_file=$work/port
/usr/bin/python3 -c '
import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen(1)
open(sys.argv[1], "w").write(str(s.getsockname()[1])); time.sleep(30)' "$port_file" &
blocker=$!
for _ in $(seq 50); do [ -s "$port_file" ] && break; sleep 0.1; done
taken=$(cat "$port_file")
start_program
rest
await "$shots/english_for_host.png" "the main menu" same_as "$shots/english.png"
key F10
await_windows 2 "the game menu"
xdotool key Down Right  # Network game (F10 opens on the first item)
await_windows 3 "the network submenu"
xdotool key Return  # Wait for an opponent…
# No window manager gives the dialog the focus: the test does.
dialog=$(find_window '^Wait for an opponent$')
[ -n "$dialog" ] || fail "the host dialog did not open"
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool key ctrl+a
xdotool type "$taken"
xdotool key Tab space Return  # "only this computer", then OK
for _ in $(seq 100); do
    grep -qx "port=$taken" "$settings" 2>/dev/null && break
    sleep 0.1
done
grep -qx "port=$taken" "$settings" && grep -qx 'local-only=true' "$settings" ||
    fail "the host dialog's port is not remembered: $(cat "$settings")"
box=$(other_window "the box about the taken port" "$wid" "$dialog") || exit 1
for _ in $(seq 100); do
    grep -q "$taken" "$work/game.log" && break
    sleep 0.1
done
grep -q "$taken" "$work/game.log" || fail "the taken port was not reported: $(cat "$work/game.log")"
kill -0 "$game_pid" 2>/dev/null || fail "the program ended when the port was taken"
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return  # the box
kill "$blocker" 2>/dev/null
wid=$(only_window "the window alone after the box") || exit 1
rest
await "$shots/back_from_host.png" "the main menu after the failed host" same_as "$shots/english.png"
end_by_escape

# Recording off: a game played leaves no saved game.
# (the check's own settings hold no record line unless a change wrote one)
if grep -q '^record=' "$settings"; then sed -i 's/^record=true$/record=false/' "$settings"; else printf 'record=false\n' >>"$settings"; fi
start_program
click $((304 + 92)) $((232 + 28))  # "Мултиплеерная игра" (two players), whatever the language
await "$shots/gold.png" "the gold screen" title_hidden
click 52 588  # "В главное меню"
await "$shots/menu_again.png" "the main menu" title_shown
end_by_escape
[ ! -e "$games" ] || [ -z "$(ls "$games")" ] || fail "a game was saved with recording off: $(ls "$games")"

# A damaged file: one line on standard error, the defaults (Russian here, and the
# menu bar and status line shown around the form), the file kept.
# form_under_bars_same_as REFERENCE SHOT: the shot's form area, below a menu bar of
# whatever height, is the reference.
form_under_bars_same_as() {
    local off
    for off in $(seq 1 60); do
        "$convert" "$2" -crop "805x620+0+$off" +repage "$work/form_area.png" 2>/dev/null || return 1
        [ "$(differing "$work/form_area.png" "$1")" = 0 ] && return 0
    done
    return 1
}
printf 'language=klingon\n' >"$settings"
with_bars=1 start_program
rest
await "$shots/damaged.png" "the main menu with the defaults" form_under_bars_same_as "$shots/russian.png"
end_by_escape
[ "$(grep -c 'settings' "$work/game.log")" -eq 1 ] || fail "not one line about the damaged settings: $(cat "$work/game.log")"
[ "$(cat "$settings")" = 'language=klingon' ] || fail "the damaged settings file was changed"
echo "the game menu chose English, remembered it, and the command line won"
