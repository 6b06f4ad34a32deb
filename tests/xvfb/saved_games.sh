#!/usr/bin/env bash
# The saved games of real windows: a window that never leaves the main menu makes
# none and removes none of a full folder; a game begun makes its own and only then
# is the oldest pruned; a player's own journal resumed is left byte for byte as it
# was, the game going on in a new saved game that begins with its lines; a game
# that cannot be saved says so once.
# Usage: saved_games.sh PROGRAM SCENARIO SCREENSHOT_DIR. Exit 77 (skipped) without
# Xvfb, xdotool or ImageMagick.
set -u

program=$1
scenario=$2
shots=$3/saved_games
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/screens.sh"

games=$XDG_STATE_HOME/quillor-torvel/games
mkdir -p "$games"
for i in $(seq -w 0 99); do printf 'x\n' >"$games/20200101T00${i}00Z-old.journal"; done
listed() { (cd "$games" && ls); }
before=$(listed)

start_game
await "$shots/menu.png" "the main menu" title_shown
end_by_escape
[ "$(listed)" = "$before" ] || fail "a window that stayed on the main menu changed the saved games: $(listed | head -3)"

start_program
await "$shots/menu_2.png" "the main menu" title_shown
click $((304 + 92)) $((288 + 28))  # "Одиночная игра"
await "$shots/gold.png" "the gold screen" title_hidden
# The new saved game, with the click that began the game in it (written once it is applied).
new=
for _ in $(seq 100); do
    new=$(listed | grep -v -- '-old\.journal$')
    [ -n "$new" ] && grep -q '^click ' "$games/$new" 2>/dev/null && break
    sleep 0.1
done
[ -n "$new" ] || fail "the game begun made no saved game"
grep -q '^click ' "$games/$new" || fail "the new saved game holds no click: $(cat "$games/$new")"
[ "$(listed | wc -l)" -eq 100 ] || fail "not a hundred saved games after a game began: $(listed | wc -l)"
[ ! -e "$games/20200101T000000Z-old.journal" ] || fail "the oldest saved game was not pruned"
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=

# A journal of the player's own, a battle under way, notes after its last line.
mine=$work/mine.journal
sed '/^# Move 2, Борис/,$d' "$scenario" >"$mine"
# The lines played end with the last that is no comment or blank.
last=$(grep -n -v -e '^#' -e '^$' "$mine" | tail -n 1 | cut -d: -f1)
played=$(head -n "$last" "$mine" | wc -c)
printf '# my notes after the game\n# more of them\n' >>"$mine"
cp "$mine" "$work/mine.copy"
start_program --resume "$mine"
await "$shots/resumed.png" "the resumed battle" battle_shown
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=
cmp -s "$mine" "$work/mine.copy" || fail "resuming changed the player's own journal"
resumed=$(cd "$games" && ls -t | head -n 1)
[ "$resumed" != "$new" ] || fail "resuming the player's journal made no new saved game"
cmp -s -n "$played" "$games/$resumed" "$mine" || fail "the new saved game does not begin with the journal's lines"
# A saved-games folder that is a file: the game is played unsaved, and that is said once.
export XDG_STATE_HOME=$work/state_file
mkdir -p "$XDG_STATE_HOME/quillor-torvel"
printf 'not a folder\n' >"$XDG_STATE_HOME/quillor-torvel/games"
start_program
await "$shots/menu_3.png" "the main menu" title_shown
click $((304 + 92)) $((288 + 28))  # "Одиночная игра"
await "$shots/gold_3.png" "the gold screen" title_hidden
click $((120 + 92)) $((408 + 28))  # "400 золотых монет"
await "$shots/names_3.png" "the names screen" names_shown
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=
[ "$(grep -c 'cannot save this game' "$work/game.log")" -eq 1 ] ||
    fail "an unsaved game is not said once: $(cat "$work/game.log")"
echo "saved games: none made on the main menu, one when a game began, a player's journal left as it was"
