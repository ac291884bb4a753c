#!/bin/sh
# Draws the module's own pictures into this folder with ImageMagick: the dusky landscapes behind
# the screens (light in the upper right, where the screens' gradient lets the picture show), the
# close cross and the small arrow, each of the last two with 2x and 3x variants that the toolkit
# picks by pixel ratio.
#   sh draw_pictures.sh
set -e
cd "$(dirname "$0")/images"
# landscape W H OUT : sky glow in the upper right, three ridges of hills, a few stars.
landscape() {
  W=$1; H=$2; OUT=$3
  GX=$(( W * 62 / 100 )); GY=$(( H * 12 / 100 ))
  R=$(( (W > H ? W : H) * 9 / 10 ))
  convert -size ${W}x${H} xc:'#06101f' \
    \( -size $((R*2))x$((R*2)) radial-gradient:'#3f8a96-#06101f' \) \
      -geometry +$((GX-R))+$((GY-R)) -compose over -composite \
    \( -size ${W}x${H} xc:none -fill '#f3e2b8' \
       -draw "circle $GX,$GY $((GX+W/40)),$GY" -blur 0x$((W/60)) \) -compose screen -composite \
    \( -size ${W}x${H} xc:none -fill '#dfe8f0' \
       -draw "point $((W*20/100)),$((H*6/100))" -draw "point $((W*33/100)),$((H*15/100))" \
       -draw "point $((W*12/100)),$((H*22/100))" -draw "point $((W*45/100)),$((H*4/100))" \
       -draw "point $((W*85/100)),$((H*28/100))" -draw "point $((W*8/100)),$((H*9/100))" \
       -morphology Dilate Disk:1 -blur 0x1 \) -compose screen -composite \
    \( -size ${W}x${H} xc:none -fill '#173447' -draw "polygon 0,$((H*40/100)) $((W*18/100)),$((H*31/100)) $((W*35/100)),$((H*37/100)) $((W*55/100)),$((H*27/100)) $((W*78/100)),$((H*36/100)) $W,$((H*30/100)) $W,$H 0,$H" -blur 0x2 \) -compose over -composite \
    \( -size ${W}x${H} xc:none -fill '#0f2535' -draw "polygon 0,$((H*47/100)) $((W*25/100)),$((H*41/100)) $((W*48/100)),$((H*46/100)) $((W*70/100)),$((H*39/100)) $W,$((H*45/100)) $W,$H 0,$H" -blur 0x2 \) -compose over -composite \
    \( -size ${W}x${H} xc:none -fill '#081623' -draw "polygon 0,$((H*55/100)) $((W*30/100)),$((H*50/100)) $((W*60/100)),$((H*56/100)) $((W*82/100)),$((H*51/100)) $W,$((H*54/100)) $W,$H 0,$H" -blur 0x1 \) -compose over -composite \
    -colors 64 -strip PNG8:$OUT
}
landscape 720 1280 bg.vertical.png
landscape 1280 720 bg.horizontal.png
landscape 1024 1024 talvekbg.png
# close cross: 24x24 logical, with 2x and 3x variants that the toolkit picks by pixel ratio.
cross() {
  S=$1; OUT=$2; K=$(( S / 24 ))
  convert -size $((S*4))x$((S*4)) xc:none -stroke white -strokewidth $((K*10)) \
    -draw "stroke-linecap round line $((K*19)),$((K*19)) $((K*77)),$((K*77))" \
    -draw "stroke-linecap round line $((K*77)),$((K*19)) $((K*19)),$((K*77))" \
    -resize ${S}x${S} -strip PNG32:$OUT
}
cross 24 close.png
cross 48 close@2x.png
cross 72 close@3x.png
# mini arrow: a chevron pointing right, 12x12 logical, with 2x and 3x variants.
chevron() {
  S=$1; OUT=$2; K=$(( S / 12 ))
  convert -size $((S*4))x$((S*4)) xc:none -stroke white -strokewidth $((K*7)) -fill none \
    -draw "stroke-linecap round stroke-linejoin round polyline $((K*16)),$((K*8)) $((K*32)),$((K*24)) $((K*16)),$((K*40))" \
    -resize ${S}x${S} -strip PNG32:$OUT
}
chevron 12 miniarrow.png
chevron 24 miniarrow@2x.png
chevron 36 miniarrow@3x.png
