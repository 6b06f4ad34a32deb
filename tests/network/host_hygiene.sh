#!/usr/bin/env bash
# A host whose standard error goes to a pipe nobody reads any more (started as
# `--host 2>&1 | head -1`) lives on when it has something to say: the first
# network message used to end it with SIGPIPE. It names the port and the join code.
# Loopback only; every wait is bounded.
set -uo pipefail
program=$1
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkfifo "$work/err"
exec 3<>"$work/err"  # a reader, so that the program's opening does not wait
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work" XDG_STATE_HOME="$work" \
    XDG_DATA_HOME="$work" "$program" --host 0 --listen 127.0.0.1 --language ru 2>"$work/err" 3>&- &
pid=$!
# Its waiting line ends with the port and the join code ("waiting for an opponent on
# port PORT, join code CODE"); Qt may say something first (Qt 6.8 names a locale that
# is not UTF-8, as a fresh root's C locale is).
port= code= said=
for _ in 1 2 3 4 5; do
    read -r -t 10 -u 3 waiting || break
    said+="$waiting"$'\n'
    if [[ "$waiting" =~ port\ ([0-9]+),\ join\ code\ ([0-9]{6})$ ]]; then
        port=${BASH_REMATCH[1]} code=${BASH_REMATCH[2]}
        break
    fi
done
[ -n "$said" ] || fail "the host said nothing on standard error"
[ -n "$port" ] || fail "the host named no port and join code: $said"
exec 3>&-  # the reader goes: every later line on standard error meets a closed pipe
sleep 0.2

# A guest says hello: the host writes "сетевая игра с 127.0.0.1" to standard error.
exec 5<>"/dev/tcp/127.0.0.1/$port"
printf 'hello 3 ru %s\n' "$code" >&5
read -r -t 5 first <&5 || fail "the host said nothing"
[ "$first" = "hello 3 ru" ] || fail "the host's first line is \"$first\""
sleep 0.5
printf 'bye\n' >&5
exec 5>&-
sleep 0.5
kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "the host ended with status $? when standard error was a closed pipe"; }
echo "ok: the host lives on with standard error a closed pipe"
