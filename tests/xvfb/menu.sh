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
sleep 0.5
# The menu is a window of its own: the screen, cut to the game's window, shows both.
window_with_menu "$shots/menu_open.png"
# Компьютер, Сетевая игра, Записи, Язык: the fourth; then its second item.
key Down Down Down Down Right Down Return
for _ in $(seq 100); do
    grep -qx 'language=en' "$settings" 2>/dev/null && break
    sleep 0.1
done
grep -qx 'language=en' "$settings" || fail "the language chosen is not remembered: $(cat "$settings" 2>&1)"
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quillor-Torvel$' | head -n 1)
[ -n "$wid" ] || fail "no window after the language was changed"
rest
sleep 0.5
await "$shots/english.png" "the English main menu" differs "$shots/russian.png"
end_by_escape
[ ! -e "$games" ] || [ -z "$(ls "$games")" ] || fail "runs without a game left saved games: $(ls "$games")"

start_program
rest
await "$shots/english_again.png" "the remembered English" same_as "$shots/english.png"
key F10
sleep 0.5
window_with_menu "$shots/menu_open_english.png"
key Escape  # closes the menu only
sleep 0.3
end_by_escape
start_program --language ru
rest
await "$shots/russian_again.png" "Russian by the command line" same_as "$shots/russian.png"
end_by_escape
grep -qx 'language=en' "$settings" || fail "the command line changed the remembered language"

# Recording off: a game played leaves no saved game.
sed -i 's/^record=true$/record=false/' "$settings"
start_program
click $((304 + 92)) $((232 + 28))  # "Мултиплеерная игра" (two players), whatever the language
await "$shots/gold.png" "the gold screen" title_hidden
click 52 588  # "В главное меню"
await "$shots/menu_again.png" "the main menu" title_shown
end_by_escape
[ ! -e "$games" ] || [ -z "$(ls "$games")" ] || fail "a game was saved with recording off: $(ls "$games")"

# A damaged file: one line on standard error, the defaults (Russian here), the file kept.
printf 'language=klingon\n' >"$settings"
start_program
rest
await "$shots/damaged.png" "the main menu with the defaults" same_as "$shots/russian.png"
end_by_escape
[ "$(grep -c 'settings' "$work/game.log")" -eq 1 ] || fail "not one line about the damaged settings: $(cat "$work/game.log")"
[ "$(cat "$settings")" = 'language=klingon' ] || fail "the damaged settings file was changed"
echo "the game menu chose English, remembered it, and the command line won"
