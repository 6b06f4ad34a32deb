# Which screen a screenshot shows, told by marks at the controls' places (from their
# bounds in the window's design). Sourced after common.sh by the checks that play a
# game through; each function takes the screenshot's file.

name_field=(545 202)           # inside EditName1, right of the text
sila_button=(72 272)           # SilaProkachka1
training_done=(336 380)        # KonecProkachka
helmet=(216 504)               # Art6, "Шлем здоровья"
hp_gauge=(82 20)               # inside the red pie of CGauge1
battle_log=(137 289 512 311)   # the text of Memo1
name_text=(436 196 113 13)     # inside EditName1, within its frame
training_labels=(8 96 490 56)  # HarProkachka1 and Ostalos1: the characteristics, the points left
shop_labels=(184 104 300 224)  # dengi1 and the nine characteristic labels
main_menu_button=(52 588)      # Button6, "В главное меню"

names_shown() { colour_at "${name_field[@]}" '#FFFFFF' "$1"; }
training_shown() { control_at "${sila_button[@]}" "$1" && no_control_at "${training_done[@]}" "$1"; }
training_done_shown() { control_at "${training_done[@]}" "$1"; }
shop_shown() { control_at "${helmet[@]}" "$1" && no_control_at "${sila_button[@]}" "$1"; }
battle_shown() { colour_at "${hp_gauge[@]}" '#FF0000' "$1"; }
battle_over() { colour_not_at "${hp_gauge[@]}" '#FF0000' "$1" && title_shown "$1"; }
# After a move (screenshot $1, the one before it $2) the log has a new entry in front,
# or the battle is over and the main menu is back.
moved() { region_changes 100 "${battle_log[@]}" "$2" "$1" || title_shown "$1"; }
same_as() { [ "$(differing "$1" "$2")" = 0 ]; }
