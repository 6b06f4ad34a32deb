#!/usr/bin/env bash
# The real program in a real X server: start it, click "Одиночная игра", see the
# gold screen, go back with "В главное меню", and end it with Esc (exit status 0).
# Usage: real_window.sh PROGRAM SCREENSHOT_DIR. Exit 77 (skipped) without Xvfb or xdotool.
set -u

program=$1
shots=$2
source "$(dirname "$0")/common.sh"

start_game
await "$shots/main_menu.png" "the main menu with its title picture" title_shown

click $((304 + 92)) $((288 + 28))  # "Одиночная игра"
await "$shots/gold.png" "the gold screen in place of the main menu" title_hidden
# The middle gold button is where "Одиночная игра" was: its face differs from the main menu's.
changed=$(differing "$shots/main_menu.png" "$shots/gold.png")
[ "${changed:-0}" -gt 10000 ] || fail "the gold screen looks like the main menu ($changed pixels differ)"

click $((0 + 52)) $((576 + 12))  # "В главное меню"
await "$shots/main_menu_again.png" "the main menu after \"В главное меню\"" title_shown

end_by_escape
echo "the real window: main menu, gold screen, back, Esc ended the program with status 0"
