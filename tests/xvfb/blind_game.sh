#!/usr/bin/env bash
# Two whole games played by keys alone by a player who only hears: one against the
# easy computer, one of two players, in the real program under Xvfb with its own
# accessibility bus; see blind_game.py for what must be heard.
# Usage: blind_game.sh PROGRAM SCREENSHOT_DIR.
# Exit 77 (skipped) without Xvfb, D-Bus's session runner, the AT-SPI bus or pyatspi.
set -u

program=$1
shots=$2/blind_game
here=$(cd "$(dirname "$0")" && pwd)
bus_seconds=580
source "$here/atspi.sh"

start_xvfb
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program --computer easy
TORVEL_WINDOW=$wid /usr/bin/python3 "$here/blind_game.py" || { shot "$shots/failed.png"; fail "see above; the game said: $(cat "$work/game.log")"; }
shot "$shots/end.png"
end_by_escape
