#!/usr/bin/env bash
# A short real game in a real X server, played by clicks at the controls' places
# and by keys: "Одиночная игра", 400 gold, a typed name, a class, twenty training
# points, two purchases, a few moves of the battle (one of them by the key 2), then
# "В главное меню" and Esc, which must end the program with status 0. Every screen
# is waited for and saved. Usage: real_game.sh PROGRAM SCREENSHOT_DIR.
# Exit 77 (skipped) without Xvfb, xdotool or ImageMagick.
set -u

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/screens.sh"

names_gone() { colour_not_at "${name_field[@]}" '#FFFFFF' "$1" && pixel_changes 5000 "$shots/game_names_typed.png" "$1"; }

start_game
await "$shots/game_main_menu.png" "the main menu" title_shown

click $((304 + 92)) $((288 + 28))  # "Одиночная игра"
await "$shots/game_gold.png" "the gold screen" title_hidden

click $((120 + 92)) $((408 + 28))  # "400 золотых монет"
await "$shots/game_names.png" "the names screen" names_shown

click $((432 + 60)) $((192 + 10))  # into EditName1
key ctrl+a BackSpace
await "$work/name_cleared.png" "the cleared name" blank_at 20 436 196 113 13
type_awaited "${name_text[@]}" "Вася"
await "$shots/game_names_typed.png" "the typed name" region_changes 60 433 193 119 19 "$shots/game_names.png"

click $((344 + 56)) $((312 + 20))  # "Запомнить имена"
await "$shots/game_class_choice.png" "the class screen" names_gone

# "Друид", the seventh of the ten items that share ChooseHero1's height below its
# title; clicked near its indicator.
click $((0 + 16)) $((320 + 19 + 6 * 22 + 11))
await "$shots/game_class_chosen.png" "the chosen class" region_changes 20 0 320 169 249 "$shots/game_class_choice.png"

click $((344 + 56)) $((464 + 20))  # "Готово"
await "$shots/game_training.png" "the training screen" training_shown

for point in $(seq 20); do
    changes_after "training point $point" 10 "${training_labels[@]}" click "${sila_button[@]}"  # "+1 к силе"
done
await "$shots/game_training_done.png" "\"Готово\" after twenty training points" training_done_shown

click "${training_done[@]}"  # "Готово"
await "$shots/game_shop.png" "the shop" shop_shown

click "${helmet[@]}"               # "Шлем здоровья", 17 gold
await "$shots/game_shop_helmet.png" "the first purchase" region_changes 100 "${shop_labels[@]}" "$shots/game_shop.png"
click $((328 + 64)) $((520 + 16))  # "Ботинки лекаря", 70 gold, in the second column
await "$shots/game_shop_boots.png" "the second purchase" region_changes 100 "${shop_labels[@]}" "$shots/game_shop_helmet.png"

click $((424 + 60)) $((552 + 16))  # "Готово": the computer shops and the battle starts
await "$shots/game_battle.png" "the battle" battle_shown

click $((328 + 64)) $((48 + 16))  # "Голова"
await "$shots/game_battle_1.png" "the log after a strike at the head" moved "$shots/game_battle.png"
key 2                             # the chest, by the keyboard
await "$shots/game_battle_2.png" "the log after the key 2" moved "$shots/game_battle_1.png"
click $((328 + 64)) $((176 + 16))  # "Ноги"
await "$shots/game_battle_3.png" "the log after a strike at the legs" moved "$shots/game_battle_2.png"

click $((0 + 52)) $((576 + 12))  # "В главное меню"
await "$shots/game_main_menu_again.png" "the main menu after the battle" title_shown

end_by_escape
echo "the real game: set-up, shop, battle by clicks and a key, back to the menu, Esc ended it with status 0"
