#!/usr/bin/env bash
# The .deb that CPack makes from this build: its files, its dependencies and control
# fields, lintian, the same bytes twice for one SOURCE_DATE_EPOCH; and the source
# tarball, which holds the sources and nothing else.
#   deb.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=$1
source=$2
for tool in dpkg-deb dpkg-shlibdeps file; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

export SOURCE_DATE_EPOCH=1797940800
(cd "$out" && cpack --config "$build/CPackConfig.cmake" -B "$out/a" >"$out/cpack.log" 2>&1) ||
    { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/a/*.deb)
echo "package: $(basename "$deb")"

# The files, exactly.
dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '/$' | LC_ALL=C sort >"$out/files"
diff -u "$(dirname "$0")/deb_files.txt" "$out/files" >"$out/files.diff" ||
    { fail "the package's files differ from deb_files.txt:"; cat "$out/files.diff"; }

# Depends: what dpkg-shlibdeps finds in the program, plus the fonts, each once.
mkdir -p "$out/shlibs/debian" && touch "$out/shlibs/debian/control"
shlibs=$(cd "$out/shlibs" && dpkg-shlibdeps -O "$build/bin/quillor-torvel" 2>/dev/null |
         sed -n 's/^shlibs:Depends=//p')
entries() { tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep -v '^$' | sort; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[ -n "$shlibs" ] || fail "dpkg-shlibdeps found nothing"
[ "$(entries <<<"$depends")" = "$( (echo "$shlibs"; echo fonts-liberation; echo fonts-dejavu-core) | tr '\n' ',' | entries)" ] ||
    fail "Depends is not shlibdeps' list ($shlibs) plus fonts-liberation and fonts-dejavu-core"
dups=$(entries <<<"$depends" | sed 's/ .*//' | uniq -d)
[ -z "$dups" ] || fail "named twice in Depends: $dups"
for unwanted in qt6-qpa-plugins; do
    grep -qw -- "$unwanted" <<<"$depends" && fail "Depends names $unwanted"
done

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "Section is '$(field Section)', not games"
[ "$(field Recommends)" = qt6-translations-l10n ] || fail "Recommends is '$(field Recommends)'"
[ -n "$(field Homepage)" ] || fail "no Homepage"
description=$(field Description)
long=$(tail -n +2 <<<"$description" | grep -cv '^ *\.$')
[ "$long" -ge 4 ] || fail "the long description has $long lines of text"
awk 'length($0) > 80 { print; bad = 1 } END { exit bad }' <<<"$description" >"$out/long" ||
    { fail "description lines over 80 columns:"; cat "$out/long"; }

# The metainfo's newest release is the package's version.
dpkg-deb -x "$deb" "$out/root"
release=$(grep -o '<release version="[^"]*"' "$out/root/usr/share/metainfo/org.example.quillor_torvel.metainfo.xml" |
          head -n 1 | cut -d'"' -f2)
[ "$release" = "$(field Version)" ] || fail "the metainfo's release $release is not the package's $(field Version)"

# Lintian, pedantic: no error, no warning.
if command -v lintian >/dev/null; then
    lintian --pedantic --fail-on error,warning "$deb" >"$out/lintian" 2>&1 ||
        fail "lintian: $(grep -v 'root privileges' "$out/lintian")"
    grep -v 'root privileges' "$out/lintian" | sed 's/^/lintian: /'
else
    echo "lintian is not installed: not run"
fi

# The same SOURCE_DATE_EPOCH, later: the same bytes.
sleep 1.1
(cd "$out" && cpack --config "$build/CPackConfig.cmake" -B "$out/b" >/dev/null 2>&1)
cmp -s "$deb" "$out/b/$(basename "$deb")" || fail "a second package from the same build differs"

# The source tarball: the files of the checkout, no build tree, no install prefix.
(cd "$out" && cpack --config "$build/CPackSourceConfig.cmake" -B "$out/src" >/dev/null 2>&1) ||
    fail "the source tarball was not made"
tarball=$(ls "$out"/src/*.tar.* 2>/dev/null | head -n 1)
if [ -n "$tarball" ]; then
    top=$(basename "$tarball" | sed 's/\.tar\..*//')
    tar -tf "$tarball" | grep -v '/$' | sed "s|^$top/||" | sort >"$out/sources"
    for f in CMakeLists.txt src/app/main.cpp packaging/changelog tests/packaging/deb.sh; do
        grep -qxF "$f" "$out/sources" || fail "the source tarball lacks $f"
    done
    grep -E '^(usr/|build[^/]*/|_CPack_Packages/)|(^|/)(CMakeCache\.txt|\.git)(/|$)|\.deb$' \
        "$out/sources" >"$out/strays" && { fail "the source tarball holds more than sources:"; head "$out/strays"; }
    if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$source" ls-files -co --exclude-standard | sort >"$out/checkout"
        diff -u "$out/checkout" "$out/sources" >"$out/sources.diff" ||
            { fail "the source tarball is not the checkout's files:"; head -20 "$out/sources.diff"; }
    fi
    echo "source tarball: $(basename "$tarball"), $(wc -l <"$out/sources") files"
fi
exit $failed
