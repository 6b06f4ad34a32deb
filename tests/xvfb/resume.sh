#!/usr/bin/env bash
# A game saved by default and resumed after the program is killed in the battle:
# the resumed window shows the battle as it was at the last move, the game goes on,
# and the one journal, written on after the kill, still plays through the runner.
# Usage: resume.sh PROGRAM RUNNER SCREENSHOT_DIR. Exit 77 (skipped) without Xvfb,
# xdotool or ImageMagick.
set -u

program=$1
runner=$2
shots=$3/resume
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/screens.sh"

games=$XDG_STATE_HOME/quillor-torvel/games

start_game
await "$shots/menu.png" "the main menu" title_shown
click $((304 + 92)) $((288 + 28))  # "Одиночная игра"
await "$shots/gold.png" "the gold screen" title_hidden
click $((120 + 92)) $((408 + 28))  # "400 золотых монет"
await "$shots/names.png" "the names screen" names_shown
click $((344 + 56)) $((312 + 20))  # "Запомнить имена"
await "$shots/classes.png" "the class screen" colour_not_at "${name_field[@]}" '#FFFFFF'
click $((0 + 16)) $((320 + 19 + 6 * 22 + 11))  # "Друид"
await "$shots/class_chosen.png" "the chosen class" region_changes 20 0 320 169 249 "$shots/classes.png"
click $((344 + 56)) $((464 + 20))  # "Готово"
await "$shots/training.png" "the training screen" training_shown
for _ in $(seq 20); do click "${sila_button[@]}"; done
await "$shots/training_done.png" "\"Готово\" after the training" training_done_shown
click "${training_done[@]}"
await "$shots/shop.png" "the shop" shop_shown
click "${helmet[@]}"
await "$shots/shop_helmet.png" "the purchase" region_changes 100 184 104 300 224 "$shots/shop.png"
click $((424 + 60)) $((552 + 16))  # "Готово": the battle starts
await "$shots/battle.png" "the battle" battle_shown
key 2
await "$shots/battle_1.png" "the move by the key 2" moved "$shots/battle.png"
# The mouse again, so no focus frame shows (a fresh window shows none either).
click 790 612
sleep 0.5
shot "$shots/before_kill.png"
battle_shown "$shots/before_kill.png" || fail "the battle ended after one move"

kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=
saved=("$games"/*.journal)
[ "${#saved[@]}" -eq 1 ] && [ -s "${saved[0]}" ] || fail "no one saved game in $games: $(ls -la "$games" 2>&1)"
grep -qx 'click Grud' "${saved[0]}" || fail "the last move is not in the saved game"

start_program --resume
await "$shots/resumed.png" "the resumed battle" battle_shown
sleep 0.5
shot "$shots/resumed.png"
same_as "$shots/before_kill.png" "$shots/resumed.png" ||
    fail "the resumed battle differs from the killed one in $(differing "$shots/before_kill.png" "$shots/resumed.png") pixels"
key 2
await "$shots/resumed_1.png" "a move after resuming" moved "$shots/resumed.png"
click 790 612
sleep 0.3
if battle_shown "$shots/resumed_1.png"; then
    click "${main_menu_button[@]}"
    await "$shots/resumed_menu.png" "the main menu" title_shown
fi
end_by_escape

saved=("$games"/*.journal)
[ "${#saved[@]}" -eq 1 ] || fail "resuming made another saved game: ${saved[*]}"
[ "$(grep -cx 'click Grud' "${saved[0]}")" -eq 2 ] || fail "the move after resuming was not appended"
cp "${saved[0]}" "$shots/game.journal"
"$runner" "${saved[0]}" >"$work/runner.log" 2>&1 || fail "the resumed journal does not reproduce: $(cat "$work/runner.log")"
echo "resumed after kill -9: the battle as it was, the journal written on and reproduced"
