#!/usr/bin/env bash
# A short game recorded by the real program in a real X server, driven by clicks,
# typing and a battle key; the runner must reproduce the journal, and --replay of
# it must pass the same battle screen and end on the same final screen, with the
# player's clicks doing nothing. Then a recording to a full disk: one message, and
# the game goes on. Usage: journal.sh PROGRAM RUNNER SCREENSHOT_DIR.
# Exit 77 (skipped) without Xvfb, xdotool or ImageMagick.
set -u

program=$1
runner=$2
shots=$3/journal
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/screens.sh"

journal=$work/game.journal

# The pointer rests where no control is, so no button is lit and no hint is shown.
rest() { xdotool mousemove --window "$wid" 790 612; }

start_game --record "$journal"
await "$shots/menu.png" "the main menu" title_shown
click $((304 + 92)) $((288 + 28))  # "Одиночная игра"
await "$shots/gold.png" "the gold screen" title_hidden
click $((120 + 92)) $((408 + 28))  # "400 золотых монет"
await "$shots/names.png" "the names screen" names_shown
click $((432 + 60)) $((192 + 10))  # into EditName1
key ctrl+a BackSpace
await "$work/name_cleared.png" "the cleared name" blank_at 20 436 196 113 13
type_awaited "${name_text[@]}" "Вася"
await "$shots/names_typed.png" "the typed name" region_changes 60 433 193 119 19 "$shots/names.png"
click $((344 + 56)) $((312 + 20))  # "Запомнить имена"
await "$shots/classes.png" "the class screen" colour_not_at "${name_field[@]}" '#FFFFFF'
click $((0 + 16)) $((320 + 19 + 6 * 22 + 11))  # "Друид"
await "$shots/class_chosen.png" "the chosen class" region_changes 20 0 320 169 249 "$shots/classes.png"
click $((344 + 56)) $((464 + 20))  # "Готово"
await "$shots/training.png" "the training screen" training_shown
for point in $(seq 20); do changes_after "training point $point" 10 "${training_labels[@]}" click "${sila_button[@]}"; done
await "$shots/training_done.png" "\"Готово\" after the training" training_done_shown
click "${training_done[@]}"
await "$shots/shop.png" "the shop" shop_shown
click "${helmet[@]}"
await "$shots/shop_helmet.png" "the purchase" region_changes 100 184 104 300 224 "$shots/shop.png"
click $((424 + 60)) $((552 + 16))  # "Готово": the battle starts
await "$shots/battle.png" "the battle" battle_shown
# One move only: the computer's answer cannot beat a fresh hero.
key 2  # the chest, by the keyboard
await "$shots/battle_1.png" "the move by the key 2" moved "$shots/battle.png"
# A press on the window's bare ground, where no control is: the mouse is in use
# again, so the focus frame that keys show is gone, as it is in a replay.
click 790 612
sleep 0.3
shot "$shots/recorded_battle.png"
battle_shown "$shots/recorded_battle.png" || fail "the battle ended after one move"
click "${main_menu_button[@]}"
await "$shots/recorded_menu.png" "the main menu after the battle" title_shown
rest
sleep 0.3
shot "$shots/recorded_final.png"
end_by_escape

[ -s "$journal" ] || fail "no journal was written"
cp "$journal" "$shots/game.journal"  # kept beside the screenshots, for a person to read
head -n 1 "$journal" | grep -q '^# Quillor-Torvel [0-9.]* journal, recorded ' || fail "no header: $(head -n 1 "$journal")"
grep -qx 'type EditName1 Вася' "$journal" || fail "the typed name is not one line: $(grep '^type' "$journal")"
grep -qx 'select ChooseHero1 6' "$journal" || fail "the class choice is missing"
grep -qx 'click Grud' "$journal" || fail "the key 2 is not written as its click"
grep -qx 'key Escape' "$journal" || fail "the closing Esc is missing"
grep -q '^expect visible=' "$journal" || fail "no expectations at the end"
"$runner" "$journal" >"$work/runner.log" 2>&1 || fail "the runner does not reproduce the journal: $(cat "$work/runner.log")"

# watch FILE WHAT CHECK [ARGS...]: as await, for as long as a replay of this game
# takes (an action every 600 ms by default), looking as often as it can.
watch() {
    local out=$1 what=$2
    shift 2
    local end=$((SECONDS + 60))
    while [ "$SECONDS" -lt "$end" ]; do
        shot "$out"
        [ -s "$out" ] && "$@" "$out" && return 0
    done
    fail "$what did not show"
}

start_program --replay "$journal"
# Active as the recorded window was once a key had reached it: the focus shows alike.
xdotool windowfocus --sync "$wid"
rest
watch "$shots/replayed_battle.png" "the recorded battle screen in the replay" same_as "$shots/recorded_battle.png"
watch "$shots/replayed_final.png" "the recorded final screen at the end of the replay" same_as "$shots/recorded_final.png"
sleep 1  # the rest of the journal: the Esc, which the replay does not apply to its window
shot "$shots/replayed_end.png"
same_as "$shots/recorded_final.png" "$shots/replayed_end.png" || fail "the replay did not stay on the final screen"
click $((304 + 92)) $((288 + 28))  # "Одиночная игра": does nothing in a replay
rest
sleep 0.5
shot "$shots/replayed_clicked.png"
same_as "$shots/recorded_final.png" "$shots/replayed_clicked.png" || fail "a click changed the replay"
end_by_escape

# A full disk: one line on standard error, and the game goes on.
start_program --record /dev/full
await "$shots/full_menu.png" "the main menu while recording to a full disk" title_shown
click $((304 + 92)) $((288 + 28))
await "$shots/full_gold.png" "the gold screen while recording to a full disk" title_hidden
click "${main_menu_button[@]}"
await "$shots/full_menu_again.png" "the main menu again" title_shown
end_by_escape
# One line of the program's own (a sanitizer's report may follow it).
[ "$(grep -c '^quillor-torvel:' "$work/game.log")" = 1 ] &&
    grep -qx 'quillor-torvel: recording to /dev/full stopped: No space left on device' "$work/game.log" ||
    fail "unexpected messages for a full disk: $(cat "$work/game.log")"
echo "recorded by clicks, typing and a key; the runner reproduced it; the replay passed the same battle and ended on the same screen; a full disk only stopped the recording"
