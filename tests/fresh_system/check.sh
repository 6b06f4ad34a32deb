#!/usr/bin/env bash
# The first commands of a new player and a new developer, on a fresh minimal Debian
# (12 unless told otherwise): a root file system made by `debootstrap --variant=minbase
# SUITE` from the archive apt uses on this machine, a clone of the project's HEAD in it, and
#   1. scripts/play, as a user with sudo: installs what the game needs, builds the game
#      alone and starts it on an Xvfb of this machine, whose socket is mounted inside;
#      the window must appear; Esc closes it, and the command must end with status 0;
#   2. scripts/test, as root, in a second copy of the fresh root: the whole suite; then
#      the clang-asan preset must configure with what it installed;
#   3. scripts/web, as root, in a third copy: the site must be built;
#   4. scripts/package, as root, in a fourth copy, twice: the two .debs must be the
#      same bytes; lintian --pedantic of the same suite, installed in that root, checks
#      the package and must report no tag;
#   5. QUILLOR_NO_INSTALL=1 scripts/test, as root, in a fifth copy where only the
#      README's Debian lists but the web stage's are installed: the suite must pass
#      and the web stage say "skipped: needs".
# Each command starts from the untouched minimal system, so none relies on another.
# Needs root and the network; takes several minutes. scripts/test does not run it.
#   tests/fresh_system/check.sh [--suite SUITE] [--only play|test|web|package|no-install] [WORK_DIR]
# --only runs one of the five commands (the two-core figure of scripts/test in the
# README: `taskset -c 0,1 tests/fresh_system/check.sh --only test`). SUITE is a Debian
# suite debootstrap knows (default bookworm, Debian 12; trixie is
# Debian 13); WORK_DIR defaults to a new folder under /var/tmp, and a WORK_DIR whose
# base/ already holds a root of that suite is reused. Set CMAKE_BUILD_PARALLEL_LEVEL to
# limit the build jobs inside; under `taskset -c 0,1` everything inside runs on two cores.
source "$(dirname "$0")/../../scripts/common.sh"
set +e -uo pipefail  # failures are reported by fail(), with what led to them

suite=bookworm
if [ "${1:-}" = --suite ]; then
    [ -n "${2:-}" ] || { echo "usage: $0 [--suite SUITE] [--only play|test|web|package|no-install] [WORK_DIR]" >&2; exit 2; }
    suite=$2
    shift 2
fi
only=
if [ "${1:-}" = --only ]; then
    case "${2:-}" in
        play | test | web | package | no-install) only=$2 ;;
        *) echo "usage: $0 [--suite SUITE] [--only play|test|web|package|no-install] [WORK_DIR]" >&2; exit 2 ;;
    esac
    shift 2
fi
wanted() { [ -z "$only" ] || [ "$only" = "$1" ]; }
[[ $suite =~ ^[a-z]+$ ]] || { echo "not a Debian suite name: $suite" >&2; exit 2; }

[ "$(id -u)" -eq 0 ] || { echo "run as root: debootstrap, chroot and mount need it" >&2; exit 2; }
install_packages debootstrap xvfb xdotool imagemagick lintian git

work=${1:-$(mktemp -d /var/tmp/quillor-fresh.XXXXXX)}
mkdir -p "$work"
commit=$(git -C "$ROOT" rev-parse HEAD)
[ -z "$(git -C "$ROOT" status --porcelain --untracked-files=no)" ] ||
    echo "note: uncommitted changes are not checked; the clone is of $commit"

mounts=()
xvfb_pid=
play_pid=
cleanup() {
    [ -n "$play_pid" ] && kill "$play_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null; done
    wait 2>/dev/null
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}
step() { echo; echo "== $*"; }

# The archive apt uses here: the first Debian address of its sources.
mirror=$(grep -hoE '^URIs: *[^ ]+' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{ print $2 }' |
         grep -v security | head -n 1)
[ -n "$mirror" ] || mirror=$(grep -hoE '^deb +[^ ]+ +[a-z]+' /etc/apt/sources.list 2>/dev/null | grep -v security |
                             awk '{ print $2 }' | head -n 1)
mirror=${mirror:-http://deb.debian.org/debian}

step "debootstrap --variant=minbase $suite from $mirror"
base="$work/base"
if [ -x "$base/usr/bin/apt-get" ] && ! grep -q "^VERSION_CODENAME=$suite$" "$base/etc/os-release"; then
    fail "$base holds another suite: $(grep '^PRETTY_NAME=' "$base/etc/os-release")"
fi
if [ ! -x "$base/usr/bin/apt-get" ]; then
    debootstrap --variant=minbase "$suite" "$base" "$mirror" >"$work/debootstrap.log" 2>&1 ||
        { tail -n 20 "$work/debootstrap.log"; fail "debootstrap"; }
fi
# The suite with its updates and its security archive, as an installed Debian has
# them: this machine's own description when it is of the same suite in deb822 form.
if [ -f /etc/apt/sources.list.d/debian.sources ] &&
   grep -qE "^Suites:.* $suite( |$)" /etc/apt/sources.list.d/debian.sources; then
    cp /etc/apt/sources.list.d/debian.sources "$base/etc/apt/sources.list.d/"
else
    security=$(grep -hoE '^URIs: *[^ ]+' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{ print $2 }' |
               grep security | head -n 1)
    cat >"$base/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: ${security:-http://deb.debian.org/debian-security}
Suites: $suite-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
fi
rm -f "$base/etc/apt/sources.list"
grep '^PRETTY_NAME=' "$base/etc/os-release" | cut -d'"' -f2
echo "$(chroot "$base" dpkg-query -W -f='.\n' | wc -l) packages installed"

# fresh NAME: a new copy of the untouched base, with what a running system provides
# (proc, dev, name resolution) and no service started by a package.
fresh() {
    local root="$work/$1"
    [ -d "$root" ] && { mountpoint -q "$root/proc" && fail "$root is still mounted"; rm -rf --one-file-system "$root"; }
    cp -a "$base" "$root"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # The certificate authorities this machine adds to Debian's (a company's, a proxy's):
    # the root's ca-certificates takes them in when apt installs it, so npm reaches its
    # registry from inside as it does here.
    if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
        mkdir -p "$root/usr/local/share/ca-certificates"
        cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
    fi
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d" && chmod 755 "$root/usr/sbin/policy-rc.d"
    mount -t proc proc "$root/proc" && mounts+=("$root/proc")
    mount --bind /dev "$root/dev" && mounts+=("$root/dev")
    mount --bind /dev/pts "$root/dev/pts" && mounts+=("$root/dev/pts")
    git clone --quiet "$ROOT" "$root/src/quillor-torvel" && git -C "$root/src/quillor-torvel" checkout --quiet --detach "$commit" ||
        fail "cloning $commit"
    echo "$root: a fresh minimal root with a clone of $(git -C "$root/src/quillor-torvel" log --oneline -1)"
}

# inside ROOT USER COMMAND: runs the command in the root as the user, with the
# environment of a fresh login and nothing from this machine's.
inside() {
    local root=$1 user=$2 cmd=$3 home=/root path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    [ "$user" != root ] && home=/home/$user && path=/usr/local/bin:/usr/bin:/bin:/usr/games
    chroot --userspec="$user:$user" "$work/$root" /usr/bin/env -i HOME="$home" USER="$user" LOGNAME="$user" \
        PATH="$path" TERM=dumb SHELL=/bin/bash ${DISPLAY_INSIDE:+DISPLAY=$DISPLAY_INSIDE} \
        ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
        /bin/bash -c "cd $home && $cmd"
}

# The packages of the tests and benchmarks that the play build must not need.
test_only_packages() {
    chroot "$work/$1" dpkg-query -W -f='${Package} ${Status}\n' googletest libgtest-dev libgmock-dev \
        libbenchmark-dev xvfb xdotool lintian 2>/dev/null | awk '/ installed$/ { print $1 }'
}

# 1. scripts/play as a user with sudo, on an Xvfb of this machine.
if wanted play; then
step "scripts/play, as a user with sudo"
fresh play
root="$work/play"
# What the administrator does for a new user with sudo; not part of the game's scripts.
chroot "$root" apt-get update -qq >/dev/null && chroot "$root" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq sudo >/dev/null 2>&1 || fail "installing sudo"
chroot "$root" useradd --create-home --shell /bin/bash player
echo 'player ALL=(ALL) NOPASSWD:ALL' >"$root/etc/sudoers.d/player"
chmod 440 "$root/etc/sudoers.d/player"
mv "$root/src/quillor-torvel" "$root/home/player/quillor-torvel"
chroot "$root" chown -R player:player /home/player/quillor-torvel

# A display number of its own, well above the ones other X servers here pick first.
display=
for n in $(shuf -i 300-399); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=$n; break; }
done
[ -n "$display" ] || fail "no free display number"
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -S "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
DISPLAY=:$display xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb :$display did not start: $(cat "$work/xvfb.log")"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && mounts+=("$root/tmp/.X11-unix")
echo "Xvfb :$display, its socket mounted at $root/tmp/.X11-unix"

start=$SECONDS
DISPLAY_INSIDE=:$display inside play player 'cd quillor-torvel && scripts/play' >"$work/play.log" 2>&1 &
play_pid=$!
export DISPLAY=:$display
wid=
for _ in $(seq 1200); do  # up to 20 minutes: the packages and the build come first
    kill -0 "$play_pid" 2>/dev/null || break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$work/xvfb.log")"
    wid=$(xdotool search --onlyvisible --name '^Quillor-Torvel$' 2>/dev/null | head -n 1)
    [ -n "$wid" ] && break
    sleep 1
done
if [ -z "$wid" ]; then
    tail -n 30 "$work/play.log"
    fail "no window titled Quillor-Torvel appeared"
fi
window_at=$SECONDS
sleep 1
import -window root "$work/play.png" 2>/dev/null
geometry=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p')
echo "window $geometry on :$display;" \
     "screenshot $work/play.png: $(/usr/bin/convert "$work/play.png" -format '%k colours' info:)"
# The form is 805x620; a new player has the menu bar above it and the status line
# under it, so the window is as wide and taller.
[ "${geometry%%x*}" = 805 ] && [ "${geometry##*x}" -gt 620 ] ||
    fail "the window is $geometry, not 805 wide and taller than 620 (the form and its bars)"
xdotool windowfocus --sync "$wid"
xdotool key Escape
for _ in $(seq 100); do kill -0 "$play_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$play_pid" 2>/dev/null && fail "the game did not end after Esc"
wait "$play_pid"
status=$?
play_pid=
grep -E '^(Installing:|\[[0-9]+/[0-9]+\] Linking)' "$work/play.log" | sed 's/^/  /'
[ "$status" -eq 0 ] || { tail -n 30 "$work/play.log"; fail "scripts/play ended with status $status"; }
echo "scripts/play: the window came up after $((window_at - start)) s, Esc closed it, status 0"
grep -q 'unable to initialize frontend' "$work/play.log" && fail "debconf lost its frontend through sudo"
extra=$(test_only_packages play)
[ -z "$extra" ] || fail "scripts/play installed test packages: $extra"
echo "  built: $(ls "$root/home/player/quillor-torvel/build/bin" | tr '\n' ' ')"
# The game and the tool its build decodes the window's pictures with, nothing else.
[ "$(ls "$root/home/player/quillor-torvel/build/bin" | grep -vx torvel_decode_pictures)" = quillor-torvel ] ||
    fail "the play build made more than the game"
grep -q '^BUILD_TESTING:BOOL=OFF' "$root/home/player/quillor-torvel/build/CMakeCache.txt" ||
    fail "the play build configured the tests"
kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=
fi

# 2. scripts/test as root in a fresh copy.
if wanted test; then
step "scripts/test, as root"
fresh test
start=$SECONDS
inside test root 'cd /src/quillor-torvel && scripts/test' >"$work/test.log" 2>&1
status=$?
grep -E '^(Installing:|[0-9]+% tests passed|Total Test time|.*\*\*\*(Skipped|Failed)|The following tests)' \
    "$work/test.log" | sed 's/^/  /'
[ "$status" -eq 0 ] || { tail -n 40 "$work/test.log"; fail "scripts/test ended with status $status"; }
echo "scripts/test: status 0 in $((SECONDS - start)) s (log: $work/test.log)"
inside test root 'cd /src/quillor-torvel && cmake --preset clang-asan' >"$work/clang-asan.log" 2>&1 ||
    { tail -n 20 "$work/clang-asan.log"; fail "the clang-asan preset does not configure after scripts/test"; }
echo "cmake --preset clang-asan: configured"
fi

# 3. scripts/web as root in a fresh copy.
if wanted web; then
step "scripts/web, as root"
fresh web
start=$SECONDS
inside web root 'cd /src/quillor-torvel && scripts/web' >"$work/web.log" 2>&1
status=$?
grep -E '^(Installing:|The site:)' "$work/web.log" | sed 's/^/  /'
[ "$status" -eq 0 ] || { tail -n 30 "$work/web.log"; fail "scripts/web ended with status $status"; }
[ -f "$work/web/src/quillor-torvel/build-web/site/index.html" ] || fail "scripts/web made no site/index.html"
echo "scripts/web: status 0 in $((SECONDS - start)) s (log: $work/web.log)"
fi

# 4. scripts/package as root in a fresh copy, twice: the second time from a clone
# made later in another folder, so that neither the path nor the files' times count.
if wanted package; then
step "scripts/package, as root, twice"
fresh package
git clone --quiet "$ROOT" "$work/package/srv/elsewhere" && git -C "$work/package/srv/elsewhere" checkout --quiet --detach "$commit" ||
    fail "cloning $commit"
run=0
start=$SECONDS
for checkout in /src/quillor-torvel /srv/elsewhere; do
    run=$((run + 1))
    inside package root "cd $checkout && scripts/package" >"$work/package$run.log" 2>&1 ||
        { tail -n 30 "$work/package$run.log"; fail "scripts/package ended with an error"; }
    cp "$work/package$checkout"/build-package/*.deb "$work/package$run.deb"
done
grep -E '^(Installing:|/src/)' "$work/package1.log" | sed 's/^/  /'
cmp "$work/package1.deb" "$work/package2.deb" || fail "two package builds differ"
echo "scripts/package: twice in $((SECONDS - start)) s; the two builds gave the same .deb" \
     "($(sha256sum <"$work/package1.deb" | cut -c1-16)...)"
# The lintian of the package's own suite, in its root.
chroot "$work/package" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends lintian \
    >/dev/null 2>&1 || fail "installing lintian in the root"
cp "$work/package1.deb" "$work/package/tmp/checked.deb"
inside package root 'lintian --pedantic --display-info /tmp/checked.deb' >"$work/lintian.log" 2>&1
status=$?
grep -v 'root privileges' "$work/lintian.log" | sed 's/^/  lintian: /'
tags=$(grep -vc 'root privileges' "$work/lintian.log")
echo "lintian $(chroot "$work/package" dpkg-query -W -f='${Version}' lintian) --pedantic --display-info:" \
     "exit status $status, $tags tags"
[ "$status" -eq 0 ] && [ "$tags" -eq 0 ] || fail "lintian reports on the package"
fi

# 5. QUILLOR_NO_INSTALL=1 scripts/test as root, with the README's Debian lists installed
# by hand, all but the web stage's row.
if wanted no-install; then
step "QUILLOR_NO_INSTALL=1 scripts/test, as root, with the README's lists but the web stage's"
fresh no-install
readme_packages=$(awk -F'|' '/^\| what \| Debian \|/ { on = 1; next } on && !/^\|/ { exit }
                             on && /^\| [a-z]/ && $2 !~ /web stage/ { print $3 }' "$ROOT/README.md" | tr -d '`' | xargs)
[ -n "$readme_packages" ] || fail "no package lists in the README"
echo "  installing by hand: $readme_packages"
chroot "$work/no-install" apt-get update -qq >/dev/null && chroot "$work/no-install" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends $readme_packages >"$work/no-install-apt.log" 2>&1 ||
    { tail -n 20 "$work/no-install-apt.log"; fail "installing the README's lists"; }
start=$SECONDS
inside no-install root 'cd /src/quillor-torvel && QUILLOR_NO_INSTALL=1 scripts/test' >"$work/no-install.log" 2>&1
status=$?
grep -E '^(Installing:|[0-9]+% tests passed|.*skipped: needs|.*\*\*\*(Skipped|Failed)|The following tests)' \
    "$work/no-install.log" | sed 's/^/  /'
[ "$status" -eq 0 ] || { tail -n 40 "$work/no-install.log"; fail "QUILLOR_NO_INSTALL=1 scripts/test ended with status $status"; }
grep -q '^Installing:' "$work/no-install.log" && fail "QUILLOR_NO_INSTALL=1 scripts/test installed packages"
grep -q '^the web build and its tests: skipped: needs ' "$work/no-install.log" || fail "the web stage did not say skipped"
echo "QUILLOR_NO_INSTALL=1 scripts/test: status 0 in $((SECONDS - start)) s, the web stage skipped (log: $work/no-install.log)"
fi

# The roots take a few gigabytes: removed once nothing is mounted in them; the logs,
# the screenshot and the packages stay.
cleanup
mounts=()
if findmnt -rn -o TARGET | grep -q "^$work/"; then
    echo "something is still mounted under $work: the roots are kept"
else
    rm -rf --one-file-system "$work/play" "$work/test" "$work/web" "$work/package" "$work/no-install"
fi
echo
echo "fresh-system check passed${only:+ (--only $only)} ($work)"
