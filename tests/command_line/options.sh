#!/usr/bin/env bash
# The program's options: --help and --version print and exit 0, a bad command line
# prints one line of error and the usage and exits 2; none of them opens a window.
# Run with no display at all on the X11 platform: an application object would abort.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

version=$(sed -n 's/.*kVersion = "\(.*\)";/\1/p' "$2")
[ -n "$version" ] || { echo "no version in $2"; exit 1; }

# check STATUS STDOUT-REGEX STDERR-REGEX ARGS...: the regexes match the first line
# of each stream ("" for a stream that must stay empty).
check() {
    local want=$1 out_re=$2 err_re=$3
    shift 3
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" \
        XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data" \
        timeout 10 "$program" "$@" >"$work/out" 2>"$work/err"
    local status=$? why=""
    [ "$status" -eq "$want" ] || why="exit status $status, expected $want"
    for stream in out err; do
        local re
        [ "$stream" = out ] && re=$out_re || re=$err_re
        if [ -z "$re" ]; then
            [ -s "$work/$stream" ] && why+="${why:+; }standard $stream should be empty"
        elif ! head -n 1 "$work/$stream" | grep -Eq -- "$re"; then
            why+="${why:+; }first line of standard $stream does not match /$re/"
        fi
    done
    # Errors are one line and then the usage, which is the same as --help prints.
    if [ "$want" -eq 2 ] && [ -z "$why" ]; then
        env -u DISPLAY "$program" --help >"$work/help"
        tail -n +2 "$work/err" | cmp -s - "$work/help" || why="the error is not followed by the usage"
    fi
    if [ -n "$why" ]; then
        echo "FAIL: quillor-torvel $*: $why"
        sed 's/^/  out: /' "$work/out"; sed 's/^/  err: /' "$work/err"
        failed=1
    else
        echo "ok: quillor-torvel $* -> $status"
    fi
}

usage='^Usage: quillor-torvel \[options\]$'
check 0 "$usage" "" --help
check 0 "$usage" "" -h
check 0 "^quillor-torvel ${version//./\\.}\$" "" --version
check 0 "^quillor-torvel ${version//./\\.}\$" "" -v
# Qt's own options are left for Qt, with their values.
check 0 "^quillor-torvel " "" -platform offscreen -style fusion --version
check 2 "" "^quillor-torvel: Unknown option 'bogus'\.$" --bogus
check 2 "" "^quillor-torvel: Unknown option 'x'\.$" -x --help
check 2 "" "^quillor-torvel: Unknown option 'bogus'\.$" -style fusion --bogus
check 2 "" "^quillor-torvel: Unexpected argument 'extra'\.$" extra
check 2 "" "^quillor-torvel: Missing value after '-platform'\.$" -platform
check 2 "" "^quillor-torvel: --record and --replay cannot be used together\.$" --record a --replay b
check 2 "" "^quillor-torvel: Missing value after '--replay'\.$" --replay
check 2 "" "^quillor-torvel: --delay goes with --replay\.$" --delay 100
# The network game's options.
check 2 "" "^quillor-torvel: Bad port '70000' " --host 70000
check 2 "" "^quillor-torvel: Unexpected argument '6'\.$" --host 5 6
check 2 "" "^quillor-torvel: --listen goes with --host\.$" --listen 127.0.0.1
check 2 "" "^quillor-torvel: --host and --join exclude each other\.$" --host --join 127.0.0.1
check 2 "" "^quillor-torvel: Missing value after '--join'\.$" --join
check 2 "" "^quillor-torvel: Bad address '127.0.0.1:0' " --join 127.0.0.1:0 123456
# The host's join code follows the address.
check 2 "" "^quillor-torvel: --join needs the host's join code: --join HOST\[:PORT\] CODE\.$" --join 127.0.0.1
check 2 "" "^quillor-torvel: Bad join code '12345' \(the 6 digits the host shows\)\.$" --join 127.0.0.1 12345
check 2 "" "^quillor-torvel: --record and --replay do not go with --host or --join\.$" --host --record a
# The language is read with the other options; an unknown one names those there are.
check 0 "^quillor-torvel " "" --language en --version
check 2 "" "^quillor-torvel: Unknown language 'de'; the game speaks ru, en\.$" --language de
check 2 "" "^quillor-torvel: Missing value after '--language'\.$" --language
# A network game takes the language option like any game, and refuses an unknown one.
check 2 "" "^quillor-torvel: Unknown language 'de'; the game speaks ru, en\.$" --host --language de
check 2 "" "^quillor-torvel: Unknown language 'xx'; the game speaks ru, en\.$" --join 127.0.0.1 123456 --language xx
# The look: a text scale from 1 to 4, written as a number.
check 0 "^quillor-torvel " "" --high-contrast --text-scale 1.5 --version
for bad in 0.5 4.5 abc 1,5 nan inf ""; do
    check 2 "" "^quillor-torvel: --text-scale takes a factor from 1 to 4, not '$bad'\.$" --text-scale "$bad"
done
check 2 "" "^quillor-torvel: --text-scale is given twice\.$" --text-scale 1 --text-scale 2
check 2 "" "^quillor-torvel: Missing value after '--text-scale'\.$" --text-scale
# The computer's level: one of four words; a journal names its own, a network game plays the host's.
check 0 "^quillor-torvel " "" --computer hard --version
check 2 "" "^quillor-torvel: Unknown computer level 'master'; the levels are classic, easy, normal, hard, expert\.$" --computer master
check 2 "" "^quillor-torvel: Missing value after '--computer'\.$" --computer
check 2 "" "^quillor-torvel: --computer does not go with --replay: the journal names its level\.$" --replay a --computer easy
check 2 "" "^quillor-torvel: --computer does not go with --join: the host chooses the computer's level\.$" --join 127.0.0.1 123456 --computer normal

# The usage names the options a player has, and not Qt's.
env -u DISPLAY "$program" --help >"$work/help"
for option in -h --help -v --version --record --replay --delay --host --listen --join --language \
    --high-contrast --text-scale; do
    grep -Eq -- "(^|[ ,])$option([ ,]|$)" "$work/help" || { echo "FAIL: --help does not name $option"; failed=1; }
done
grep -q -- '-platform' "$work/help" && { echo "FAIL: --help lists Qt's -platform"; failed=1; }
# Its lines fit 80 columns, and a description breaks only where the next word would
# pass the longest line: a line broken early leaves a fragment on a line of its own.
awk '
    { line[NR] = $0; if (length($0) > widest) widest = length($0) }
    END {
        if (widest > 80) { print "FAIL: --help has a line of " widest " columns"; bad = 1 }
        for (i = 2; i <= NR; i++) {
            # A description goes on in column 25, below the one before it.
            if (substr(line[i], 1, 24) !~ /^ +$/ || substr(line[i], 25, 1) == " ") continue
            if (line[i - 1] == "" || line[i - 1] !~ /^ /) continue
            split(substr(line[i], 25), words, " ")
            if (length(line[i - 1]) + 1 + length(words[1]) <= widest) {
                printf "FAIL: --help breaks line %d before \"%s\", which fits: %s\n", i - 1, words[1], line[i - 1]
                bad = 1
            }
        }
        exit bad
    }' "$work/help" || failed=1
exit $failed
