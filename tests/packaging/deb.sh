#!/usr/bin/env bash
# Builds the .deb with CPack and checks what it depends on and what it holds.
set -euo pipefail
build=$1
command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null || exit 77
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$out" && cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for want in libqt6widgets6 libqt6gui6 libjpeg62-turbo qt6-qpa-plugins fonts-liberation; do
    grep -q "\b$want\b" <<<"$depends" || { echo "missing dependency: $want"; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/quillor-torvel ./usr/share/applications/org.example.QuillorTorvel.desktop \
         ./usr/share/metainfo/org.example.QuillorTorvel.metainfo.xml; do
    grep -qF "$f" <<<"$contents" || { echo "missing in the package: $f"; exit 1; }
done
