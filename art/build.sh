#!/usr/bin/env bash
# Regenerates everything in assets/ from the SVG sources in art/.
# Needs: rsvg-convert (librsvg2-bin), ImageMagick's /usr/bin/convert,
# and the Liberation Serif font (fonts-liberation) for the title banner.
# Usage: bash art/build.sh   (works from any directory)
set -euo pipefail

ART_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT_DIR="$(dirname "$ART_DIR")"
OUT_DIR="$ROOT_DIR/assets"
CONVERT=/usr/bin/convert
BACKGROUND='#F0F0F0'   # window colour around the menu pictures

for tool in rsvg-convert "$CONVERT"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "build.sh: $tool not found" >&2; exit 1; }
done
if command -v fc-list >/dev/null 2>&1 && [[ "$(fc-list ':family=Liberation Serif')" == "" ]]; then
    echo "build.sh: font 'Liberation Serif' not found (apt-get install fonts-liberation)" >&2
    exit 1
fi

TMP_DIR="$(mktemp -d)"
trap 'rm -rf "$TMP_DIR"' EXIT

# render NAME WIDTH HEIGHT OUT: art/NAME.svg -> OUT (baseline RGB JPEG)
render() {
    local name="$1" w="$2" h="$3" out="$4"
    rsvg-convert -w "$w" -h "$h" "$ART_DIR/$name.svg" -o "$TMP_DIR/$name.png"
    "$CONVERT" "$TMP_DIR/$name.png" \
        -background "$BACKGROUND" -alpha remove -alpha off \
        -resize "${w}x${h}!" \
        -colorspace sRGB -type TrueColor \
        -interlace none -sampling-factor 2x2 -quality 90 -strip \
        "JPEG:$out"
    echo "  ${out#"$ROOT_DIR/"} (${w}x${h})"
}

# jpeg NAME WIDTH HEIGHT: assets/NAME.jpg, and assets/NAME@2x.jpg at twice the
# size for screens of two device pixels to the window's pixel.
jpeg() {
    local name="$1" w="$2" h="$3"
    render "$name" "$w" "$h" "$OUT_DIR/$name.jpg"
    render "$name" "$((w * 2))" "$((h * 2))" "$OUT_DIR/$name@2x.jpg"
}

mkdir -p "$OUT_DIR"
echo "Pictures:"
jpeg title        400 200
jpeg hero_left    250 350
jpeg hero_right   250 350
jpeg corner_left  200 200
jpeg corner_right 200 200

echo "Icons:"
ICON_DIR="$OUT_DIR/icons/hicolor"
for n in 16 32 48 64 128 256; do
    mkdir -p "$ICON_DIR/${n}x${n}/apps"
    rsvg-convert -w "$n" -h "$n" "$ART_DIR/icon.svg" -o "$ICON_DIR/${n}x${n}/apps/quillor-torvel.png"
    echo "  assets/icons/hicolor/${n}x${n}/apps/quillor-torvel.png"
done
mkdir -p "$ICON_DIR/scalable/apps"
cp "$ART_DIR/icon.svg" "$ICON_DIR/scalable/apps/quillor-torvel.svg"
echo "  assets/icons/hicolor/scalable/apps/quillor-torvel.svg"
# The window's own icon as raw RGBA bytes (straight alpha), so that showing it
# decodes nothing at start-up.
"$CONVERT" "$ICON_DIR/64x64/apps/quillor-torvel.png" -depth 8 "RGBA:$OUT_DIR/window_icon.rgba"
echo "  assets/window_icon.rgba (64x64 RGBA)"
