#!/usr/bin/env bash
# Draws the notice scenario's demo pictures into images/: a night sky over hills as the
# background, in a portrait and a landscape cut, and a round emblem with a lightning bolt as the
# logo. Needs ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")/images"
convert=${CONVERT:-/usr/bin/convert}

# A sky from deep blue to violet, a pale moon, and two ranges of hills in front of it.
background() {
  local width=$1 height=$2 out=$3
  local moonX=$((width * 7 / 10)) moonY=$((height / 6)) moonR=$(( (width < height ? width : height) / 8 ))
  local far=$((height * 62 / 100)) near=$((height * 74 / 100))
  "$convert" -size "${width}x${height}" gradient:'#0b1a3c'-'#5a2c6e' \
    -fill '#f3e9c8' -draw "circle $moonX,$moonY $((moonX + moonR)),$moonY" \
    -fill '#2b1f4d' -draw "polygon 0,$far $((width / 4)),$((far - height / 12)) \
$((width / 2)),$((far - height / 40)) $((width * 3 / 4)),$((far - height / 9)) $width,$((far - height / 30)) \
$width,$height 0,$height" \
    -fill '#140f29' -draw "polygon 0,$((near - height / 20)) $((width / 3)),$near \
$((width * 2 / 3)),$((near - height / 14)) $width,$((near - height / 40)) $width,$height 0,$height" \
    +dither -colors 32 -strip "$out"
}

background 390 844 notice_background.vertical.png
background 1024 683 notice_background.horizontal.png

# The logo: an amber disc with a dark rim and a bolt across it, on a clear ground.
"$convert" -size 200x200 xc:none \
  -fill '#fcaf17' -stroke '#3a2405' -strokewidth 10 -draw 'circle 100,100 100,8' \
  -fill '#3a2405' -stroke none \
  -draw 'polygon 112,28 52,112 94,112 80,172 148,84 104,84 122,28' \
  -strip notice_logo.png
