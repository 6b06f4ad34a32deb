#!/usr/bin/env bash
# The real program on a 1024x600 screen, lower than the window: it opens centred
# across and with its top on the screen, so its title bar can be reached.
# Usage: small_screen.sh PROGRAM SCREENSHOT_DIR. Exit 77 (skipped) without Xvfb or xdotool.
set -u

program=$1
shots=$2
screen_size=1024x600x24
source "$(dirname "$0")/common.sh"

start_game
await "$shots/small_screen.png" "the main menu with its title picture" title_shown
position=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Position: \([0-9-]*\),\([0-9-]*\).*/\1 \2/p')
read -r x y <<<"$position"
[ -n "${y:-}" ] || fail "no position for the window"
[ "$y" -eq 0 ] || fail "the window's top is at y=$y, not on the screen's top edge"
[ "$x" -ge 108 ] && [ "$x" -le 110 ] || fail "the window is at x=$x, not centred across (109)"

end_by_escape
echo "a 1024x600 screen: the window at $x,$y, its top on the screen; Esc ended the program with status 0"
