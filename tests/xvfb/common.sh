# Shared by the real-window checks: a private Xvfb, the program in it, screenshots,
# pixels, clicks and keys at client coordinates, and the end by Esc.
# Source it after setting $program and $shots; it exits 77 (skipped) without the tools.

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
# Another 'convert' may come first on PATH; ImageMagick's is called by its full path.
convert=/usr/bin/convert
for tool in "$convert" /usr/bin/compare /usr/bin/import; do
    [ -x "$tool" ] || { echo "skipped: ImageMagick is not installed"; exit 77; }
done

# xdotool turns a window's title into the locale's characters: in the C locale of a
# bare system (a fresh root, a CI's clean environment) a title with "—" or Cyrillic
# reads as nothing. The checks read titles in UTF-8 whatever the program's locale is
# (find_window searches through this too).
xdotool() { LC_ALL=C.UTF-8 command xdotool "$@"; }

work=$(mktemp -d)
# The game's settings and saved games go to the check's own folder, never a real home.
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"
# The checks click the form at its design places: the window without its menu bar
# and status line, as kiosk use has it (a check of the bars shows them itself).
bare_settings() {
    mkdir -p "$XDG_CONFIG_HOME/quillor-torvel"
    printf '[game]\nmenubar=false\nstatusbar=false\n' >"$XDG_CONFIG_HOME/quillor-torvel/settings.ini"
}
bare_settings
xvfb_pid=
game_pid=
wid=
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

# Xvfb has written its display number: digits and the line's end.
display_written() {
    grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && [ -z "$(tail -c 1 "$work/display")" ]
}

# Starts Xvfb (it picks a free display and writes its number to fd 3) with a
# screen of $screen_size (1280x1024x24 unless set).
start_xvfb() {
    # A file left by an earlier server here would be read before this one writes it.
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${screen_size:-1280x1024x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        display_written && break
        sleep 0.1
    done
    local display
    display=$(tr -dc '0-9' <"$work/display")
    [ -n "$display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$display"
    mkdir -p "$work/runtime" "$shots"
    chmod 700 "$work/runtime"
}

# Waits, at most about 10 s, until the accessibility bus launcher started by the
# check owns its name on the session bus and hands out the bus's address, so that
# the program and the reader never look for the bus before it is there.
await_atspi_bus() {
    if ! command -v dbus-send >/dev/null; then
        sleep 2
        return
    fi
    for _ in $(seq 100); do
        if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' &&
            dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
                org.a11y.Bus.GetAddress >/dev/null 2>&1; then
            return
        fi
        sleep 0.1
    done
    fail "the accessibility bus did not start: $(cat "$work/atspi.log")"
}

# Starts the program with ARGS in the running Xvfb and waits for its 805x620 window
# (the window with its menu bar and status line, taller, when $with_bars is 1).
with_bars=0
start_program() {
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$program" "$@" >"$work/game.log" 2>&1 &
    game_pid=$!

    # Searched by the part before a caption's "—": in the C locale Qt gives the old
    # title property (which xdotool's search reads) the UTF-8 bytes as Latin-1 ones.
    wid=$(find_window '^Quillor-Torvel( .+)?$')
    [ -n "$wid" ] || fail "no window titled Quillor-Torvel appeared: $(cat "$work/game.log")"
    local geometry
    geometry=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
    if [ "$with_bars" = 1 ]; then
        [ "${geometry%%x*}" = 805 ] && [ "${geometry##*x}" -gt 620 ] ||
            fail "the window with its bars is $geometry, not 805 wide and taller than 620"
    else
        [ "$geometry" = "805x620" ] || fail "the window is $geometry, not 805x620"
    fi
}

# Xvfb, then the program with ARGS.
start_game() {
    start_xvfb
    start_program "$@"
}

shot() {
    /usr/bin/import -window "$wid" "$1" 2>/dev/null
}

# The colour of one client pixel, as #RRGGBB.
pixel() {
    "$convert" "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1
}

# The window's background, read at the bottom right corner, where no screen has a control.
background() {
    pixel "$1" 790 612
}

# How many pixels two screenshots differ in.
differing() {
    /usr/bin/compare -metric AE "$1" "$2" null: 2>&1 | awk '{ printf "%d", $1 }'
}

click() {
    xdotool mousemove --window "$wid" "$1" "$2" click 1
}

# Without a window manager nothing gives the window the focus: keys need it.
key() {
    xdotool windowfocus --sync "$wid"
    xdotool key "$@"
}

# The windows the program shows, one id a line (a search that meets a window closing
# ends with an X error and prints nothing: the callers try again).
program_windows() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null; }

# await_windows N WHAT: waits (about 10 s at most) until the program shows N windows of
# its own (the window, an open menu, each open submenu); fails saying WHAT did not show.
# A key sent before a menu is up would reach the window beneath it.
await_windows() {
    for _ in $(seq 100); do
        [ "$(program_windows | wc -l)" -eq "$1" ] && return 0
        sleep 0.1
    done
    fail "$2 did not show"
}

# find_window REGEX [SECONDS]: prints the first visible window whose title matches,
# waiting for it (20 s unless told), or nothing. Each search is tried anew: one that
# meets a window closing (a menu, a box) ends with an X error and finds nothing, and
# xdotool's own --sync would end there too.
find_window() {
    local w
    for _ in $(seq $((${2:-20} * 10))); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
}

# other_window WHAT OLD...: waits (about 20 s at most) for a window of the program's
# other than the OLD ones (a box over the window, or the window made anew) and prints it;
# fails saying WHAT did not show (inside $(...): the caller adds `|| exit 1`). A search
# by title alone may find an old one instead.
other_window() {
    local what=$1 w
    shift
    for _ in $(seq 200); do
        w=$(program_windows | grep -vxF "${@/#/-e}" | tail -n 1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    fail "$what did not show"
}

# only_window WHAT: waits (about 20 s at most) until the program shows one window and
# prints it; fails saying WHAT did not show (the caller adds `|| exit 1`).
only_window() {
    local w
    for _ in $(seq 200); do
        w=$(program_windows)
        [ -n "$w" ] && [ "$(printf '%s\n' "$w" | wc -l)" -eq 1 ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    fail "$1 did not show"
}

# await FILE WHAT CHECK [ARGS...]: takes screenshots into FILE until CHECK FILE ARGS
# holds (at most five seconds); fails saying WHAT did not show.
await() {
    local out=$1 what=$2
    shift 2
    # Up to about 10 s: a program under a sanitizer on a busy machine can be slow.
    for _ in $(seq 100); do
        shot "$out"
        [ -s "$out" ] && "$@" "$out" && return 0
        sleep 0.1
    done
    fail "$what did not show"
}

# Checks for await. The title picture (at 400,100) is shown or not.
title_shown() {
    local picture
    picture=$(pixel "$1" 400 100)
    [ -n "$picture" ] && [ "$picture" != "$(background "$1")" ]
}
title_hidden() {
    [ "$(pixel "$1" 400 100)" = "$(background "$1")" ]
}
# The screenshot differs from BEFORE in more than N pixels: pixel_changes N BEFORE FILE.
pixel_changes() {
    [ "$(differing "$2" "$3")" -gt "$1" ]
}
# Client pixel X,Y has COLOUR, or not: colour_at X Y COLOUR FILE, colour_not_at X Y COLOUR FILE.
colour_at() {
    [ "$(pixel "$4" "$1" "$2")" = "$3" ]
}
colour_not_at() {
    local c
    c=$(pixel "$4" "$1" "$2")
    [ -n "$c" ] && [ "$c" != "$3" ]
}
# Something other than the background lies at X,Y: control_at X Y FILE; nothing: no_control_at.
control_at() {
    colour_not_at "$1" "$2" "$(background "$3")" "$3"
}
no_control_at() {
    colour_at "$1" "$2" "$(background "$3")" "$3"
}
# Esc on the main menu ends the program, which must exit with status 0.
end_by_escape() {
    key Escape
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        fail "the program did not end after Esc"
    fi
    wait "$game_pid"
    local status=$?
    game_pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/game.log")"
}

# Types text into the focused widget of the window, Cyrillic included. A letter the
# keymap lacks is bound to a spare key for half the delay after its release, and the
# program reads the keymap again when it handles the key: a slow program (under a
# sanitizer, on a busy machine) that comes to it after the binding is undone loses
# the letter. A long delay keeps the binding until the program has read it.
# xdotool reads the text in the locale's encoding: a fresh system may have none set.
type_text() {
    xdotool windowfocus --sync "$wid"
    LC_ALL=C.UTF-8 xdotool type --delay 400 "$1"
}

# How many pixels of the client rectangle X,Y,W,H differ between two screenshots.
region_differing() {
    local x=$1 y=$2 w=$3 h=$4
    "$convert" "$5" -crop "${w}x${h}+${x}+${y}" +repage "$work/region_a.png"
    "$convert" "$6" -crop "${w}x${h}+${x}+${y}" +repage "$work/region_b.png"
    differing "$work/region_a.png" "$work/region_b.png"
}
# Check for await: more than N pixels of the rectangle changed since BEFORE:
# region_changes N X Y W H BEFORE FILE.
region_changes() {
    [ "$(region_differing "$2" "$3" "$4" "$5" "$6" "$7")" -gt "$1" ]
}

# changes_after WHAT N X Y W H ACTION [ARGS...]: runs the action (a click, a key) and
# waits until more than N pixels of the client rectangle X,Y,W,H differ from before it,
# so that the next action starts only once this one has been applied. A script that
# fires many actions and checks at the end loses one now and then on a slow machine.
changes_after() {
    local what=$1 n=$2 x=$3 y=$4 w=$5 h=$6
    shift 6
    shot "$work/before_action.png"
    "$@"
    await "$work/after_action.png" "$what" region_changes "$n" "$x" "$y" "$w" "$h" "$work/before_action.png"
}

# type_awaited X Y W H TEXT: types the text one character at a time into the focused
# field whose client rectangle is X,Y,W,H, waiting for each character to show before
# the next. A small letter, with the caret moved past it, changes about 24 pixels of
# the field; the caret does not blink here (no window manager makes the window active).
type_awaited() {
    local x=$1 y=$2 w=$3 h=$4 letter
    # Split by characters, not bytes, whatever locale the test runs in.
    while IFS= read -r letter <&4; do
        changes_after "the typed letter \"$letter\"" 10 "$x" "$y" "$w" "$h" type_text "$letter"
    done 4< <(LC_ALL=C.UTF-8 grep -o . <<<"$5")
}

# Check for await: at most N pixels of the rectangle X,Y,W,H are not white (the caret
# may blink there): blank_at N X Y W H FILE.
blank_at() {
    "$convert" "$6" -crop "${4}x${5}+${2}+${3}" +repage "$work/blank_region.png"
    "$convert" -size "${4}x${5}" xc:'#FFFFFF' "$work/blank_white.png"
    [ "$(differing "$work/blank_region.png" "$work/blank_white.png")" -le "$1" ]
}
