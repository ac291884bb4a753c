#!/bin/sh
# Draws the demo pictures of the options scenario into images/ with ImageMagick: a night sky with
# aurora bands behind the menu (darker toward the bottom, where the small print sits), in both
# orientations, and an invented logo of a snow crystal in a ring beside a word mark.
#   sh draw_options.sh
set -e
cd "$(dirname "$0")/images"

# sky W H OUT
sky() {
  W=$1; H=$2; OUT=$3
  convert -size ${W}x${H} gradient:'#1b1540-#030409' \
    \( -size ${W}x${H} xc:none -fill '#1f9c8a' \
       -draw "polygon 0,$((H*18/100)) $((W*30/100)),$((H*10/100)) $((W*62/100)),$((H*16/100)) $W,$((H*6/100)) $W,$((H*13/100)) $((W*62/100)),$((H*24/100)) $((W*30/100)),$((H*17/100)) 0,$((H*26/100))" \
       -blur 0x$((W/25)) -channel A -evaluate multiply 0.55 +channel \) -compose screen -composite \
    \( -size ${W}x${H} xc:none -fill '#7a3fa0' \
       -draw "polygon 0,$((H*30/100)) $((W*40/100)),$((H*22/100)) $W,$((H*27/100)) $W,$((H*33/100)) $((W*40/100)),$((H*29/100)) 0,$((H*37/100))" \
       -blur 0x$((W/20)) -channel A -evaluate multiply 0.45 +channel \) -compose screen -composite \
    \( -size ${W}x${H} xc:none -fill '#e8eef7' \
       -draw "point $((W*12/100)),$((H*5/100))" -draw "point $((W*27/100)),$((H*12/100))" \
       -draw "point $((W*51/100)),$((H*4/100))" -draw "point $((W*73/100)),$((H*9/100))" \
       -draw "point $((W*90/100)),$((H*3/100))" -draw "point $((W*8/100)),$((H*34/100))" \
       -draw "point $((W*66/100)),$((H*38/100))" -draw "point $((W*94/100)),$((H*21/100))" \
       -morphology Dilate Disk:1 -blur 0x1 \) -compose screen -composite \
    +dither -colors 128 -strip PNG8:$OUT
}
sky 540 960 options_bg.vertical.png
sky 960 540 options_bg.horizontal.png

# The logo, 3 times its size on screen (85 high): a ring with a six-armed crystal, and a word.
convert -size 760x255 xc:none \
  -stroke '#f5c542' -strokewidth 12 -fill none -draw "circle 127,127 127,22" \
  -stroke '#f5f1e6' -strokewidth 10 \
  -draw "line 127,52 127,202" -draw "line 62,90 192,164" -draw "line 62,164 192,90" \
  -strokewidth 7 \
  -draw "line 127,78 108,62" -draw "line 127,78 146,62" \
  -draw "line 127,176 108,192" -draw "line 127,176 146,192" \
  -stroke none -fill '#f5f1e6' -font DejaVu-Sans-Bold -pointsize 92 \
  -draw "text 258,160 'Frost'" \
  -fill '#f5c542' -font DejaVu-Sans -pointsize 34 -draw "text 264,204 'WINTER  LEAGUE'" \
  -trim +repage -strip options_logo.png
