#!/usr/bin/env bash
# Draws the intro slides' demo pictures: four backgrounds, each in a portrait ("vertical") and a
# landscape ("horizontal") cut, and a logo per slide. Needs ImageMagick 6 (convert).
set -euo pipefail
cd "$(dirname "$0")/images"
convert=${CONVERT:-/usr/bin/convert}

# name, top colour, bottom colour, shape colour
slides=(
  "1 #1d3b6e #06101f #f2b53a"
  "2 #4a1f5c #12051a #6be0c8"
  "3 #0f5a4a #031510 #ff8a5c"
  "4 #6b2a1a #1a0703 #9ec8ff"
)

background() {  # number top bottom accent width height file
  local n=$1 top=$2 bottom=$3 accent=$4 w=$5 h=$6 file=$7
  local r=$(( (w < h ? w : h) / 4 ))
  local cx=$(( w * (n % 2 == 1 ? 2 : 1) / 3 )) cy=$(( h / 3 ))
  "$convert" -size "${w}x${h}" "gradient:${top}-${bottom}" \
    -fill "${accent}" -draw "circle ${cx},${cy} $((cx + r)),${cy}" \
    -fill "${accent}55" -draw "circle $((cx - r)),$((cy + r)) $((cx - r / 3)),$((cy + r))" \
    -stroke "${accent}99" -strokewidth 6 -fill none \
    -draw "arc $((cx - 2 * r)),$((cy - 2 * r)) $((cx + 2 * r)),$((cy + 2 * r)) 200 340" \
    -stroke none -fill "#ffffff22" \
    -draw "polygon 0,$((h * 3 / 4)) $((w / 2)),$((h * 2 / 3)) ${w},$((h * 4 / 5)) ${w},${h} 0,${h}" \
    +dither -colors 32 -strip "$file"
}

logo() {  # number accent file
  local n=$1 accent=$2 file=$3
  "$convert" -size 200x120 xc:none \
    -fill "${accent}" -draw "roundrectangle 4,14 92,102 20,20" \
    -fill "#ffffff" -draw "circle 48,58 48,30" \
    -fill "${accent}" -draw "circle 48,58 48,44" \
    -fill "#ffffff" -font DejaVu-Sans-Bold -pointsize 54 -gravity west \
    -annotate +104+0 "V${n}" -strip "$file"
}

for slide in "${slides[@]}"; do
  read -r n top bottom accent <<<"$slide"
  background "$n" "$top" "$bottom" "$accent" 360 780 "vexamointro_slide${n}.vertical.png"
  background "$n" "$top" "$bottom" "$accent" 800 600 "vexamointro_slide${n}.horizontal.png"
  logo "$n" "$accent" "vexamointro_logo${n}.png"
done
