#!/usr/bin/env bash
# What --replay, --record, --resume and the runner do with input that is no journal: a named
# pipe, a device, a line without end. Each ends at once with status 2 and one line
# that names the reason; none of them waits or grows. Run without a display: a
# program that opened a window here would fail on its own.
set -uo pipefail
program=$1
runner=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# check NAME STATUS STDERR-REGEX COMMAND...: standard error's only line matches.
check() {
    local name=$1 want=$2 err_re=$3
    shift 3
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" \
        XDG_CONFIG_HOME="$work" XDG_STATE_HOME="$work" XDG_DATA_HOME="$work" \
        timeout 20 "$@" </dev/null >"$work/out" 2>"$work/err"
    local status=$? why=""
    [ "$status" -eq "$want" ] || why="exit status $status, expected $want"
    [ "$(wc -l <"$work/err")" -eq 1 ] || why+="${why:+; }standard error should hold one line"
    head -n 1 "$work/err" | grep -Eq -- "$err_re" || why+="${why:+; }standard error does not match /$err_re/"
    if [ -n "$why" ]; then
        echo "FAIL $name: $why"
        sed 's/^/    /' "$work/err" | head -c 2000
        failed=1
    else
        echo "ok   $name"
    fi
}

mkfifo "$work/pipe"
check replay_fifo 2 "^quillor-torvel: cannot replay .*pipe: it is a named pipe, not a file$" \
    "$program" --replay "$work/pipe"
check record_fifo 2 "^quillor-torvel: cannot record to .*pipe: it is a named pipe, not a file$" \
    "$program" --record "$work/pipe"
# --resume refuses what --replay refuses, before reading a byte of it.
check resume_fifo 2 "^quillor-torvel: cannot open .*pipe: it is a named pipe, not a file$" \
    "$program" --resume "$work/pipe"
check resume_zero 2 "^quillor-torvel: cannot open /dev/zero: it is a device, not a file$" \
    "$program" --resume /dev/zero
check resume_folder 2 "^quillor-torvel: cannot open .*: it is a folder$" "$program" --resume "$work"

# A 100 KiB line after a good one: refused by its number.
{
    printf 'click Newgame\n'
    head -c 102400 /dev/zero | tr '\0' 'x'
    printf '\nclick gold400\n'
} >"$work/long.journal"
check replay_long_line 2 "^quillor-torvel: cannot replay .*long.journal: line 2: a line longer than 65536 bytes$" \
    "$program" --replay "$work/long.journal"
check runner_long_line 2 "^line 2: a line longer than 65536 bytes$" "$runner" "$work/long.journal"
# Endless bytes without a newline: refused at the first line, having read a bounded amount.
check runner_zero 2 "^line 1: a line longer than 65536 bytes$" "$runner" /dev/zero
check runner_zero_stdin 2 "^line 1: a line longer than 65536 bytes$" bash -c "exec \"\$0\" </dev/zero" "$runner"

exit $failed
