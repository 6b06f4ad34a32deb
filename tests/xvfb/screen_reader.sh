#!/usr/bin/env bash
# The real program under Xvfb as a screen reader meets it over AT-SPI, in a private
# D-Bus session with its own accessibility bus: see screen_reader.py for what is
# checked. Usage: screen_reader.sh PROGRAM SCREENSHOT_DIR.
# Exit 77 (skipped) without Xvfb, D-Bus's session runner, the AT-SPI bus or pyatspi.
set -u

program=$1
shots=$2/screen_reader
here=$(cd "$(dirname "$0")" && pwd)
bus_seconds=110
source "$here/atspi.sh"

start_xvfb
# The accessibility bridge on whether or not a reader asked for it.
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program
shot "$shots/menu.png"
TORVEL_WINDOW=$wid /usr/bin/python3 "$here/screen_reader.py" || { shot "$shots/failed.png"; fail "see above; the game said: $(cat "$work/game.log")"; }
shot "$shots/end.png"
end_by_escape
