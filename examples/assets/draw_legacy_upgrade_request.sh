#!/bin/sh
# Draws the demo pictures of the legacy upgrade request scenario into images/ with ImageMagick:
# the form's logo (a shield with a key, at 1x and 2x) and the photo of a shop receipt that the
# demo host hands the form when the user picks a picture.
#   sh draw_legacy_upgrade_request.sh
set -e
cd "$(dirname "$0")/images"
# logo S OUT: a 137-wide badge, S times as large: an amber shield with a dark key on it.
logo() {
  K=$1; OUT=$2
  W=$((137*K)); H=$((96*K))
  convert -size ${W}x${H} xc:none \
    -fill '#ffab00' -stroke '#7a4d00' -strokewidth $((2*K)) \
    -draw "path 'M $((20*K)),$((10*K)) L $((68*K)),$((4*K)) L $((116*K)),$((10*K)) L $((116*K)),$((44*K)) Q $((116*K)),$((78*K)) $((68*K)),$((92*K)) Q $((20*K)),$((78*K)) $((20*K)),$((44*K)) Z'" \
    -fill '#1b1b1b' -stroke none \
    -draw "circle $((52*K)),$((44*K)) $((64*K)),$((44*K))" \
    -draw "rectangle $((60*K)),$((40*K)) $((98*K)),$((48*K))" \
    -draw "rectangle $((86*K)),$((48*K)) $((92*K)),$((58*K))" \
    -draw "rectangle $((76*K)),$((48*K)) $((82*K)),$((55*K))" \
    -fill '#ffab00' -draw "circle $((52*K)),$((44*K)) $((57*K)),$((44*K))" \
    -strip PNG32:$OUT
}
logo 1 legacy_upgrade_request_logo.png
logo 2 legacy_upgrade_request_logo@2x.png
# A receipt lying on a dark table, photographed from above: 600 by 800 pixels.
convert -size 600x800 xc:'#2b2620' \
  \( -size 360x640 xc:'#f6f3ea' -fill '#222222' -font DejaVu-Sans-Mono -pointsize 22 \
     -annotate +40+60 'GAME CORNER' -pointsize 15 \
     -annotate +40+95 '12 Harbour Road' \
     -annotate +40+150 'Talvek Deluxe     29.99' \
     -annotate +40+180 'Season pass        9.99' \
     -annotate +40+230 'TOTAL             39.98' \
     -annotate +40+290 'TXN 4F7K-22QX-9031' \
     -annotate +40+320 '2019-03-14  16:42' \
     -fill '#999999' -draw 'line 40,205 320,205' -draw 'line 40,255 320,255' \
     -fill '#222222' -draw 'rectangle 60,420 70,520' -draw 'rectangle 78,420 82,520' \
     -draw 'rectangle 90,420 104,520' -draw 'rectangle 112,420 116,520' \
     -draw 'rectangle 126,420 134,520' -draw 'rectangle 144,420 148,520' \
     -draw 'rectangle 156,420 170,520' -draw 'rectangle 180,420 184,520' \
     -draw 'rectangle 192,420 200,520' -draw 'rectangle 210,420 222,520' \
     -draw 'rectangle 232,420 236,520' -draw 'rectangle 246,420 256,520' \
     -draw 'rectangle 266,420 270,520' -draw 'rectangle 280,420 296,520' \
     -background none -rotate -6 \) -geometry +110+60 -compose over -composite \
  -colors 48 -strip PNG8:legacy_upgrade_request_receipt.png
