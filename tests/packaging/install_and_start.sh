#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the files a desktop needs,
# and starts the installed program offscreen.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
# games/ on Debian, bin/ elsewhere, or what the build was told.
gamesdir=$(sed -n 's/^QUILLOR_INSTALL_GAMESDIR:[A-Z]*=//p' "$build/CMakeCache.txt")

for f in "$gamesdir/quillor-torvel" "$gamesdir/quillor-torvel-script" share/man/man6/quillor-torvel.6.gz \
         share/man/man6/quillor-torvel-script.6.gz share/doc/quillor-torvel/copyright \
         share/applications/org.example.quillor_torvel.desktop \
         share/metainfo/org.example.quillor_torvel.metainfo.xml \
         share/icons/hicolor/48x48/apps/quillor-torvel.png \
         share/icons/hicolor/256x256/apps/quillor-torvel.png \
         share/icons/hicolor/scalable/apps/quillor-torvel.svg; do
    [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done

# The installed runner plays a scenario: an empty one, and one expectation that fails.
"$prefix/$gamesdir/quillor-torvel-script" </dev/null || { echo "the installed runner refused an empty scenario"; exit 1; }
status=0
echo 'expect ochki1=19' | "$prefix/$gamesdir/quillor-torvel-script" 2>/dev/null || status=$?
[ "$status" -eq 1 ] || { echo "the installed runner ended a failed expectation with status $status, not 1"; exit 1; }

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$prefix/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME=$prefix/config XDG_STATE_HOME=$prefix/state XDG_DATA_HOME=$prefix/data
"$prefix/$gamesdir/quillor-torvel" >"$prefix/out.log" 2>&1 &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"; status=$?
    echo "the installed program ended by itself with status $status:"; cat "$prefix/out.log"
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "the installed program started and kept running"
