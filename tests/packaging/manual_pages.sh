#!/usr/bin/env bash
# The Russian manual pages say what the English ones say: the same sections, the same
# items, the same options and the same figures; and the game's pages name every
# option its --help names in their synopsis. man renders each page without a warning.
#   manual_pages.sh SOURCE_DIR PROGRAM
set -uo pipefail
pages=$1/packaging
program=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# What a page must share with its translation, one line each; the header line is
# left out (its date and section name are the page's own).
outline() {
    echo "sections $(grep -c '^\.SH' "$1")"
    echo "items $(grep -c '^\.TP' "$1")"
    echo "paragraphs $(grep -c '^\.PP' "$1")"
    echo "options $(grep -o '\\-\\-[a-z]*' "$1" | sort -u | tr '\n' ' ')"
    echo "figures $(sed 1d "$1" | grep -o '[0-9][0-9]*' | sort | tr '\n' ' ')"
}
for page in quillor-torvel quillor-torvel-script; do
    differences=$(diff <(outline "$pages/$page.6.in") <(outline "$pages/$page.ru.6.in")) ||
        fail "$page.ru.6.in does not match $page.6.in (English <, Russian >):"$'\n'"$differences"
    if command -v man >/dev/null; then
        for lang in "" .ru; do
            warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$pages/$page$lang.6.in" 2>&1 >/dev/null)
            [ -z "$warnings" ] || fail "man warns about $page$lang.6.in: $warnings"
        done
    fi
done

# The options of a page's synopsis (its first section after the name), as typed.
synopsis_options() {
    awk '/^\.SH/ { n++; next } n == 2' "$1" | sed 's/\\//g' | grep -oE -- '--[a-z][a-z-]*' | sort -u
}
help=$(env -u DISPLAY "$program" --help) || fail "--help failed"
help_options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
[ -n "$help_options" ] || fail "--help names no option"
for lang in "" .ru; do
    missing=$(comm -23 <(echo "$help_options") <(synopsis_options "$pages/quillor-torvel$lang.6.in"))
    [ -z "$missing" ] || fail "the synopsis of quillor-torvel$lang.6.in does not name: $(echo $missing)"
done
[ "$failed" -eq 0 ] && echo "the manual pages agree in both languages and name every option of --help"
exit $failed
