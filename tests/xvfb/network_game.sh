#!/usr/bin/env bash
# Two real programs in one real X server, joined on loopback: the host waits on a
# port the system picks, the guest joins it; both windows are played by clicks to
# the end of a battle, each side clicking its own controls, and at the end both
# windows must show the same picture. Usage: network_game.sh PROGRAM SCREENSHOT_DIR.
# Exit 77 (skipped) without Xvfb, xdotool or ImageMagick.
set -u

program=$1
shots=$2
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/screens.sh"

host_pid=
guest_pid=
stop_both() {
    for pid in $host_pid $guest_pid; do kill "$pid" 2>/dev/null; done
    cleanup
}
trap stop_both EXIT

# The window of a process, once it is shown.
window_of() {
    local found
    for _ in $(seq 100); do
        found=$(xdotool search --all --onlyvisible --pid "$1" --name '^Quillor-Torvel' 2>/dev/null | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 1700x700x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    display_written && break
    sleep 0.1
done
display=$(tr -dc '0-9' <"$work/display")
[ -n "$display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"
mkdir -p "$work/runtime" "$shots"
chmod 700 "$work/runtime"

# Both in Russian, whatever the desktop's locale: the captions below are checked as text.
"$program" --host 0 --listen 127.0.0.1 --language ru >"$work/host.log" 2>&1 &
host_pid=$!
host_wid=$(window_of "$host_pid") || fail "the host's window did not appear: $(cat "$work/host.log")"
port=
for _ in $(seq 100); do
    port=$(sed -n 's/.*waiting for an opponent on port \([0-9]*\).*/\1/p' "$work/host.log")
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || fail "the host named no port: $(cat "$work/host.log")"
code=$(sed -n 's/.*waiting for an opponent on port [0-9]*, join code \([0-9]\{6\}\)$/\1/p' "$work/host.log")
[ -n "$code" ] || fail "the host named no join code: $(cat "$work/host.log")"

"$program" --join "127.0.0.1:$port" "$code" --language ru >"$work/guest.log" 2>&1 &
guest_pid=$!
guest_wid=$(window_of "$guest_pid") || fail "the guest's window did not appear: $(cat "$work/guest.log")"

# Side by side: there is no window manager to place them.
xdotool windowmove "$host_wid" 0 0
xdotool windowmove "$guest_wid" 880 0

connected() { grep -q 'сетевая игра с 127.0.0.1' "$1"; }
for _ in $(seq 100); do
    connected "$work/host.log" && connected "$work/guest.log" && break
    sleep 0.1
done
connected "$work/host.log" || fail "the host did not report the guest: $(cat "$work/host.log")"
connected "$work/guest.log" || fail "the guest did not report the host: $(cat "$work/guest.log")"
for w in "$host_wid" "$guest_wid"; do
    title=$(xdotool getwindowname "$w")
    [ "$title" = "Quillor-Torvel — сетевая игра с 127.0.0.1" ] || fail "the caption is \"$title\""
done

on() { wid=$1; }
# A click in one window, then the change awaited in both.
both() {
    local what=$1
    shift
    on "$host_wid"; await "$work/host_now.png" "$what in the host's window" "$@"
    on "$guest_wid"; await "$work/guest_now.png" "$what in the guest's window" "$@"
}
# act WHAT N X Y W H CLICKER CX CY: a click in CLICKER's window, then the change of
# more than N pixels of the rectangle X,Y,W,H awaited in both windows. The next click
# comes only once both show this one: the guest's window learns of every action from
# the host, and a click on a screen the window has not caught up with is not the one
# the script meant.
act() {
    local what=$1 n=$2 x=$3 y=$4 w=$5 h=$6 clicker=$7
    shift 7
    on "$host_wid"; shot "$work/host_before.png"
    on "$guest_wid"; shot "$work/guest_before.png"
    on "$clicker"; click "$@"
    on "$host_wid"
    await "$work/host_now.png" "$what in the host's window" region_changes "$n" "$x" "$y" "$w" "$h" "$work/host_before.png"
    on "$guest_wid"
    await "$work/guest_now.png" "$what in the guest's window" region_changes "$n" "$x" "$y" "$w" "$h" "$work/guest_before.png"
}
konc1=(72 304)
konc2=(576 304)
training1=(8 96 490 56)    # HarProkachka1 and Ostalos1: player 1's characteristics, points left
training2=(512 96 290 56)  # the same of player 2
shop_top=(0 8 805 318)  # the shopper's name and class, the gold, the characteristics; no button

on "$host_wid"; click $((304 + 92)) $((232 + 28))     # "Мултиплеерная игра", by the host
both "the gold screen" title_hidden
on "$guest_wid"; click $((120 + 92)) $((408 + 28))    # "400 золотых монет", by the guest
both "the names screen" colour_at 545 202 '#FFFFFF'
on "$guest_wid"; click $((344 + 56)) $((312 + 20))    # "Запомнить имена", by the guest
both "the class screen" colour_not_at 545 202 '#FFFFFF'
on "$host_wid"; click $((344 + 56)) $((464 + 20))     # "Готово", by the host
both "the training screen" control_at "${konc1[@]}"
for point in $(seq 20); do
    act "player 1's training point $point" 10 "${training1[@]}" "$host_wid" "${konc1[@]}"  # "+1 к концентрацие"
    act "player 2's training point $point" 10 "${training2[@]}" "$guest_wid" "${konc2[@]}"
done
both "\"Готово\" after the training" control_at "${training_done[@]}"
on "$guest_wid"; click "${training_done[@]}"          # by the guest
both "player 1's shop" no_control_at "${konc1[@]}"
act "player 2's shop" 20 "${shop_top[@]}" "$host_wid" $((424 + 60)) $((552 + 16))  # "Готово" of player 1's shop
on "$guest_wid"; click $((424 + 60)) $((552 + 16))    # "Готово" of player 2's shop
both "the battle" battle_shown

# In turn, the host first, each side its own: a fire ball (slot 7, A7 or B7), then a
# strike at the head, and so on until the main menu is back.
fire_ball_host=(64 512)
fire_ball_guest=(736 512)
head=(392 64)
for move in $(seq 200); do
    if [ $((move % 2)) -eq 1 ]; then mover=$host_wid; ball=("${fire_ball_host[@]}"); else mover=$guest_wid; ball=("${fire_ball_guest[@]}"); fi
    if [ $(((move + 1) / 2 % 2)) -eq 1 ]; then target=("${ball[@]}"); else target=("${head[@]}"); fi
    act "move $move" 100 "${battle_log[@]}" "$mover" "${target[@]}"
    battle_over "$work/host_now.png" && break
done
both "the main menu with the winner" battle_over
# The pointer leaves both windows: a button under it would be lit in one of them only.
xdotool mousemove 1690 690
sleep 0.3
on "$host_wid"; shot "$shots/network_end_host.png"
on "$guest_wid"; shot "$shots/network_end_guest.png"
diff_pixels=$(differing "$shots/network_end_host.png" "$shots/network_end_guest.png")
[ "$diff_pixels" -eq 0 ] || fail "the two windows differ in $diff_pixels pixels at the end"

# Esc on the guest's main menu ends it; the host is told and stays.
on "$guest_wid"; key Escape
for _ in $(seq 100); do kill -0 "$guest_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$guest_pid" 2>/dev/null && fail "the guest did not end after Esc"
wait "$guest_pid"; status=$?; guest_pid=
[ "$status" -eq 0 ] || fail "the guest ended with status $status"
for _ in $(seq 100); do grep -q 'соперник вышел из игры' "$work/host.log" && break; sleep 0.1; done
grep -q 'соперник вышел из игры' "$work/host.log" || fail "the host was not told: $(cat "$work/host.log")"
kill -0 "$host_pid" 2>/dev/null || fail "the host ended with its guest"
echo "a network battle: two real programs played by clicks in both windows to the winner ($move moves), both windows equal"
