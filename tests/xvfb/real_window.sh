#!/usr/bin/env bash
# The real program in a real X server: start it, click "Одиночная игра", see the
# gold screen, go back with "В главное меню", and end it with Esc (exit status 0).
# Usage: real_window.sh PROGRAM SCREENSHOT_DIR. Exit 77 (skipped) without Xvfb or xdotool.
set -u

program=$1
shots=$2

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
# Another 'convert' may come first on PATH; ImageMagick's is called by its full path.
convert=/usr/bin/convert
for tool in "$convert" /usr/bin/compare /usr/bin/import; do
    [ -x "$tool" ] || { echo "skipped: ImageMagick is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    grep -q '[0-9]' "$work/display" 2>/dev/null && break
    sleep 0.1
done
display=$(tr -dc '0-9' <"$work/display")
[ -n "$display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display"

mkdir -p "$work/runtime" "$shots"
chmod 700 "$work/runtime"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$program" >"$work/game.log" 2>&1 &
game_pid=$!

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quillor-Torvel$' | head -n 1)
[ -n "$wid" ] || fail "no window titled Quillor-Torvel appeared: $(cat "$work/game.log")"

geometry=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "805x620" ] || fail "the window is $geometry, not 805x620"

shot() {
    /usr/bin/import -window "$wid" "$1" 2>/dev/null
}

# The colour of one client pixel, as #RRGGBB.
pixel() {
    "$convert" "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1
}

# Waits until a screenshot shows the title picture (at 400,100 over the window's
# background, read at 790,612) or not, as asked; keeps that screenshot as $2.
await_title() {
    local want=$1 out=$2 picture background
    for _ in $(seq 50); do
        shot "$out"
        picture=$(pixel "$out" 400 100)
        background=$(pixel "$out" 790 612)
        if [ -n "$picture" ] && [ -n "$background" ]; then
            if [ "$want" = shown ] && [ "$picture" != "$background" ]; then return 0; fi
            if [ "$want" = hidden ] && [ "$picture" = "$background" ]; then return 0; fi
        fi
        sleep 0.1
    done
    return 1
}

click() {
    xdotool mousemove --window "$wid" "$1" "$2" click 1
}

await_title shown "$shots/main_menu.png" || fail "the main menu with its title picture did not show"

click $((304 + 92)) $((288 + 28))  # "Одиночная игра"
await_title hidden "$shots/gold.png" || fail "the gold screen did not replace the main menu"
# The middle gold button is where "Одиночная игра" was: its face differs from the main menu's.
changed=$(/usr/bin/compare -metric AE "$shots/main_menu.png" "$shots/gold.png" null: 2>&1 | awk '{ printf "%d", $1 }')
[ "${changed:-0}" -gt 10000 ] || fail "the gold screen looks like the main menu ($changed pixels differ)"

click $((0 + 52)) $((576 + 12))  # "В главное меню"
await_title shown "$shots/main_menu_again.png" || fail "\"В главное меню\" did not lead back"

# Without a window manager nothing gives the window the focus: Esc needs it.
xdotool windowfocus --sync "$wid"
xdotool key Escape

for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
    fail "the program did not end after Esc"
fi
wait "$game_pid"
status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/game.log")"

echo "the real window: main menu, gold screen, back, Esc ended the program with status 0"
