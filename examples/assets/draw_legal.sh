#!/bin/sh
# Draws the legal agreement's demo pictures into images/ with ImageMagick: an invented logo (a
# gold shield with a quill beside the game's name) and a night-blue background with a warm glow,
# in both orientations, dark enough under white text everywhere since the screen has no shade.
#   sh draw_legal.sh
set -e
cd "$(dirname "$0")/images"
FONT=DejaVu-Serif-Bold

# The logo: drawn on 600 x 200 and trimmed to what is drawn, shown 100 high on a display of
# ratio 2.
convert -size 600x200 xc:none \
  -fill '#fcaf17' -stroke '#7a4f00' -strokewidth 6 \
  -draw "path 'M 30,30 L 170,30 L 170,100 Q 170,160 100,185 Q 30,160 30,100 Z'" \
  -stroke none -fill '#2a1a05' \
  -draw "path 'M 70,150 Q 95,80 140,50 Q 120,95 80,150 Z'" \
  -stroke '#2a1a05' -strokewidth 4 -draw "line 72,152 62,168" \
  -stroke none -fill white -font $FONT -pointsize 64 -annotate +195+118 'TALVEK' \
  -fill '#fcaf17' -font $FONT -pointsize 26 -annotate +200+160 'CHRONICLES' \
  -trim +repage -strip PNG32:legal_logo.png

# backdrop W H OUT: a vertical night-blue gradient, a soft amber glow high on one side, faint
# diagonal lines like the ruling of a page.
backdrop() {
  W=$1; H=$2; OUT=$3
  GX=$(( W * 80 / 100 )); GY=$(( H * 15 / 100 ))
  R=$(( (W > H ? W : H) * 45 / 100 ))
  convert -size ${W}x${H} gradient:'#1b2440-#05070d' \
    \( -size ${W}x${H} xc:black -fill '#5a3e1a' -draw "circle $GX,$GY $((GX+R/2)),$GY" \
       -blur 0x$((R/3)) \) -compose screen -composite \
    \( -size ${W}x${H} xc:none -stroke '#ffffff20' -strokewidth 1 \
       -draw "line 0,$((H/5)) $W,$((H/5 - W/3))" \
       -draw "line 0,$((H*2/5)) $W,$((H*2/5 - W/3))" \
       -draw "line 0,$((H*3/5)) $W,$((H*3/5 - W/3))" \
       -draw "line 0,$((H*4/5)) $W,$((H*4/5 - W/3))" -blur 0x1 \) -compose over -composite \
    -strip PNG24:$OUT
}
# Half the size of a phone's pixels: smooth enough to be scaled up, and small.
backdrop 360 640 legal_bg.vertical.png
backdrop 640 360 legal_bg.horizontal.png
