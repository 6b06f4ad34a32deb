#!/usr/bin/env bash
# The real program under Xvfb as a screen reader meets it over AT-SPI, in a private
# D-Bus session with its own accessibility bus: see screen_reader.py for what is
# checked. Usage: screen_reader.sh PROGRAM SCREENSHOT_DIR.
# Exit 77 (skipped) without Xvfb, D-Bus's session runner, the AT-SPI bus or pyatspi.
set -u

program=$1
shots=$2/screen_reader
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher

command -v dbus-run-session >/dev/null || { echo "skipped: dbus-run-session (dbus-x11 / dbus) is not installed"; exit 77; }
[ -x "$launcher" ] || { echo "skipped: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }

# A private session bus, so the check touches no desktop's.
if [ -z "${TORVEL_PRIVATE_BUS:-}" ]; then
    TORVEL_PRIVATE_BUS=1 exec timeout 110 dbus-run-session -- bash "$0" "$@"
fi

source "$here/common.sh"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"

# A runtime folder of its own: the launcher puts the bus's socket there, and
# another check's launcher must not take it.
export XDG_RUNTIME_DIR="$work/bus-runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
"$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null; cleanup' EXIT
await_atspi_bus

start_xvfb
# The accessibility bridge on whether or not a reader asked for it.
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program
shot "$shots/menu.png"
TORVEL_WINDOW=$wid /usr/bin/python3 "$here/screen_reader.py" || { shot "$shots/failed.png"; fail "see above; the game said: $(cat "$work/game.log")"; }
shot "$shots/end.png"
end_by_escape
