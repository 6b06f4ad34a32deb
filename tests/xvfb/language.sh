#!/usr/bin/env bash
# The language of the real program: --language en and an English desktop show the
# same English gold screen; the C locale and --language ru on an English desktop
# show the same Russian one, and the two differ.
# Usage: language.sh PROGRAM SCREENSHOT_DIR. Exit 77 (skipped) without Xvfb or xdotool.
set -u

real=$1
shots=$2
source "$(dirname "$0")/common.sh"

# gold_screen NAME ENVIRONMENT ARGUMENTS: one run of the program, from its main menu to
# the gold screen (saved as NAME.png) and back, ended by Esc.
gold_screen() {
    program="$work/$1"
    printf '#!/bin/sh\nexec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES %s "%s" %s\n' "$2" "$real" "$3" \
        >"$program"
    chmod +x "$program"
    start_game
    await "$work/$1_menu.png" "the main menu ($1)" title_shown
    click $((304 + 92)) $((288 + 28))  # "One player", "Одиночная игра"
    await "$shots/language_$1.png" "the gold screen ($1)" title_hidden
    click $((0 + 52)) $((576 + 12))  # "Main menu", "В главное меню"
    await "$work/$1_back.png" "the main menu again ($1)" title_shown
    end_by_escape
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
}

gold_screen en_option LANG=C "--language en"
gold_screen en_desktop "LANG=en_US.UTF-8 LANGUAGE=en" ""
gold_screen ru_c_locale LANG=C ""
gold_screen ru_option LANG=en_US.UTF-8 "--language ru"

same() {
    local n
    n=$(differing "$shots/language_$1.png" "$shots/language_$2.png")
    [ "${n:-1}" -eq 0 ] || fail "$1 and $2 differ in $n pixels"
}
same en_option en_desktop
same ru_c_locale ru_option
apart=$(differing "$shots/language_en_option.png" "$shots/language_ru_c_locale.png")
[ "${apart:-0}" -gt 1000 ] || fail "the English and the Russian gold screens look alike ($apart pixels differ)"
echo "the real program's language: by the option and by the desktop English, by the C locale and the option Russian"
