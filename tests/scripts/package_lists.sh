#!/usr/bin/env bash
# The README's Debian lists ("Other distributions") are what the scripts install:
# every package of scripts/common.sh's lists is in a row of the table, every
# package of the table is in a list, and the web stage's row is WEB_PACKAGES with
# what scripts/test adds for its tests (npm, chromium, googletest).
#   package_lists.sh SOURCE_DIR
set -uo pipefail
source "$1/scripts/common.sh"
set +e
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The Debian column of the table after "| what | Debian |", row by row: "NAME|PACKAGES".
rows=$(awk -F'|' '/^\| what \| Debian \|/ { on = 1; next } on && !/^\|/ { exit }
                  on && /^\| [a-z]/ { gsub(/`/, "", $3); print $2 "|" $3 }' "$1/README.md")
[ -n "$rows" ] || { echo "FAIL: no package table in the README"; exit 1; }
words() { tr ' ' '\n' | grep -v '^$' | sort -u; }
web_row=$(grep 'web stage' <<<"$rows" | cut -d'|' -f2 | words)
other_rows=$(grep -v 'web stage' <<<"$rows" | cut -d'|' -f2 | words)
[ -n "$web_row" ] || fail "the table has no row for the web stage"

scripts_lists=$(echo "${BUILD_PACKAGES[*]} ${TEST_PACKAGES[*]} ${PACKAGE_PACKAGES[*]}" | words)
web_lists=$(echo "${WEB_PACKAGES[*]} npm chromium googletest" | words)
# The web stage's own packages (TEST_PACKAGES holds them too, for scripts/test) are
# in its row only; the ones the build needs as well are in both.
web_only=$(grep -vxF -e cmake -e ninja-build -e googletest -e fonts-liberation <<<"$web_lists")
build_side=$(comm -23 <(echo "$scripts_lists") <(echo "$web_only"))
missing=$(comm -23 <(echo "$build_side") <(echo "$other_rows"))
[ -z "$missing" ] || fail "installed by the scripts, not in the README's table: $(echo $missing)"
extra=$(comm -13 <(echo "$build_side") <(echo "$other_rows"))
[ -z "$extra" ] || fail "in the README's table, installed by no script: $(echo $extra)"
differs=$(diff <(echo "$web_lists") <(echo "$web_row"))
[ -z "$differs" ] || fail "the web stage's row is not what scripts/web and scripts/test install (< scripts, > README):"$'\n'"$differs"
[ "$failed" -eq 0 ] && echo "the README's Debian lists are the scripts' lists"
exit $failed
