# The set-up of a check that meets the real program over AT-SPI, sourced by such a
# check after it has set program, shots and here (and bus_seconds, how long the
# whole check may take): skipped (77) without D-Bus's session runner, the AT-SPI
# bus or pyatspi; run again inside a private session bus, so that it touches no
# desktop's; the accessibility bus started in a runtime folder of its own and
# answered before anything looks for it. Then Xvfb and the program are the check's.
launcher=/usr/libexec/at-spi-bus-launcher

command -v dbus-run-session >/dev/null || { echo "skipped: dbus-run-session (dbus-x11 / dbus) is not installed"; exit 77; }
[ -x "$launcher" ] || { echo "skipped: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }

if [ -z "${TORVEL_PRIVATE_BUS:-}" ]; then
    TORVEL_PRIVATE_BUS=1 exec timeout "$bus_seconds" dbus-run-session -- bash "$0" "$@"
fi

source "$here/common.sh"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"

# The launcher puts the bus's socket in the runtime folder: another check's
# launcher must not take it.
export XDG_RUNTIME_DIR="$work/bus-runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
"$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null; cleanup' EXIT
await_atspi_bus
