#!/usr/bin/env bash
# Watching a recording in the real window: the caption says it is one, Space
# pauses it (nothing moves then), the right arrow takes one step while paused,
# + and - change the speed, the end says so and keeps the last screen, Esc leaves.
# Usage: replay_controls.sh PROGRAM JOURNAL SCREENSHOT_DIR. Exit 77 (skipped)
# without Xvfb, xdotool or ImageMagick.
set -u

program=$1
journal=$2
shots=$3/replay_controls
source "$(dirname "$0")/common.sh"

same_as() { [ "$(differing "$1" "$2")" = 0 ]; }
title() { xdotool getwindowname "$wid"; }
# await_title TEXT: the caption becomes TEXT within about 10 s.
await_title() {
    for _ in $(seq 100); do
        [ "$(title)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the caption is '$(title)', not '$1'"
}

touch "$work/started"  # what was there before the program ran (the bare settings) is not its writing
start_game --replay "$journal" --delay 150
[ "$(title)" = "Quillor-Torvel — запись" ] || fail "the caption of a recording is '$(title)'"
sleep 1
key space
await_title "Quillor-Torvel — запись, пауза"
shot "$shots/paused.png"
sleep 1
shot "$shots/still_paused.png"
same_as "$shots/paused.png" "$shots/still_paused.png" || fail "the recording went on while paused"
key Right
sleep 0.5
shot "$shots/stepped.png"
same_as "$shots/paused.png" "$shots/stepped.png" && { key Right; sleep 0.5; shot "$shots/stepped.png"; }
same_as "$shots/paused.png" "$shots/stepped.png" && fail "the right arrow took no step"
[ "$(title)" = "Quillor-Torvel — запись, пауза" ] || fail "a step ended the pause: '$(title)'"
key space
await_title "Quillor-Torvel — запись"
key plus
await_title "Quillor-Torvel — запись, ×2"
key plus plus plus plus
await_title "Quillor-Torvel — запись, ×8"
key minus minus minus minus minus minus
await_title "Quillor-Torvel — запись, ×¼"
key plus plus plus plus plus
await_title "Quillor-Torvel — запись, ×8"
for _ in $(seq 300); do
    [ "$(title)" = "Quillor-Torvel — запись окончена" ] && break
    sleep 0.1
done
await_title "Quillor-Torvel — запись окончена"
shot "$shots/ended.png"
end_by_escape
# Watching writes nothing: no settings, no saved game, no statistics.
written=$(find "$XDG_CONFIG_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME" -type f -newer "$work/started" 2>/dev/null)
[ -z "$written" ] || fail "watching a recording wrote $written"
