#!/usr/bin/env bash
# The real program with --text-scale 1.5: on a 1920x1080 screen the window is half
# as large again (1208x930); on a 1366x768 one, where that would not fit, it is as
# large as fits the screen with its title bar, and every bit of it is on the screen.
# Usage: large_text.sh PROGRAM SCREENSHOT_DIR. Exit 77 (skipped) without Xvfb or xdotool.
set -u

program=$1
shots=$2/large_text
source "$(dirname "$0")/common.sh"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"

# Starts the program with ARGS and waits for its window; sets $wid, $width, $height.
start_scaled() {
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$program" "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
    wid=$(find_window '^Quillor-Torvel$')
    [ -n "$wid" ] || fail "no window titled Quillor-Torvel appeared: $(cat "$work/game.log")"
    read -r width height < <(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
    [ -n "${height:-}" ] || fail "no geometry for the window"
}
# The title picture is painted (its middle is not the window's ground at the bottom right).
title_painted() {
    local picture corner
    picture=$(pixel "$1" $((width / 2)) $((height * 100 / 620)))
    corner=$(pixel "$1" $((width - 10)) $((height - 6)))
    [ -n "$picture" ] && [ "$picture" != "$corner" ]
}
title_gone() {
    ! title_painted "$1"
}
stop_xvfb() {
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
}

screen_size=1920x1080x24
start_xvfb
start_scaled --text-scale 1.5
[ "${width}x$height" = 1208x930 ] || fail "on 1920x1080 the window is ${width}x$height, not 1208x930"
await "$shots/large_1920x1080.png" "the main menu at 1.5" title_painted
end_by_escape
stop_xvfb

screen_size=1366x768x24
start_xvfb
start_scaled --text-scale 1.5
# Less than 1.5 (1208x930), more than the design, the design's proportions, and on the screen.
[ "$height" -le 728 ] && [ "$height" -gt 620 ] || fail "on 1366x768 the window is ${width}x$height"
[ $((width * 620 / 805 - height)) -ge -1 ] && [ $((width * 620 / 805 - height)) -le 1 ] ||
    fail "the window ${width}x$height is not in the design's proportions"
read -r x y < <(xdotool getwindowgeometry "$wid" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p')
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le 1366 ] && [ $((y + height)) -le 768 ] ||
    fail "the window at $x,$y (${width}x$height) reaches past the 1366x768 screen"
await "$shots/fitted_1366x768.png" "the main menu fitted to 1366x768" title_painted
click $((width / 2)) $((height * (288 + 28) / 620))  # "Одиночная игра"
await "$shots/fitted_1366x768_gold.png" "the gold screen at the fitted scale" title_gone
click $((width * 52 / 805)) $((height * 588 / 620))  # "В главное меню"
await "$shots/fitted_1366x768_back.png" "the main menu again at the fitted scale" title_painted
end_by_escape
echo "--text-scale 1.5: 1208x930 on 1920x1080; ${width}x$height at $x,$y on 1366x768"
