#!/bin/sh
# Draws the tiles of the demo host's other games into images/ with ImageMagick: one 600x400
# picture per invented game, named by the game's identifier as the row of other games looks it
# up ("images/" + identifier + ".png"). Each is a two-colour gradient, a simple emblem and the
# game's name.
#   sh draw_other_games.sh
set -e
cd "$(dirname "$0")/images"
# tile IDENTIFIER TITLE TOP BOTTOM EMBLEM-COLOUR EMBLEM-DRAWING
tile() {
  convert -size 600x400 gradient:"$3-$4" \
    \( -size 600x400 xc:none -fill "$5" -stroke none -draw "$6" -blur 0x1 \) \
      -compose over -composite \
    \( -size 600x400 xc:none -fill '#00000080' -draw "rectangle 0,300 600,400" \) \
      -compose over -composite \
    -font DejaVu-Sans-Bold -pointsize 44 -fill white -gravity southwest \
      -annotate +28+26 "$2" \
    -fill none -stroke '#ffffff60' -strokewidth 6 -draw "roundrectangle 3,3 596,396 18,18" \
    -colors 96 -strip PNG8:"$1.png"
}
tile skyharbor "Sky Harbor" '#5fb4e8' '#1b3f7a' '#f7f1d6' \
  "circle 430,120 470,120 ellipse 200,210 120,34 0,360 ellipse 320,190 90,28 0,360"
tile dunecrawler "Dune Crawler" '#f2b65a' '#8a3b1d' '#5a2414' \
  "polygon 0,300 140,190 260,250 400,150 600,260 600,300 circle 470,90 510,90"
tile mossgrove "Moss Grove" '#6fbf73' '#123d24' '#0b2a17' \
  "polygon 120,300 190,110 260,300 polygon 260,300 340,70 420,300 polygon 400,300 470,140 540,300"
tile starlance "Star Lance" '#2a1b5e' '#050414' '#ffe27a' \
  "polygon 300,60 330,150 420,150 348,205 375,290 300,238 225,290 252,205 180,150 270,150"
tile ironbloom "Iron Bloom" '#9aa3ad' '#2b3038' '#d94f6b' \
  "circle 360,160 394,160 circle 330,212 364,212 circle 270,212 304,212 circle 240,160 274,160 circle 270,108 304,108 circle 330,108 364,108 rectangle 294,200 306,300"
tile quillfire "Quill Fire" '#e8593c' '#3a0d0d' '#ffd36b' \
  "polygon 300,40 380,200 330,180 340,290 260,170 300,180"
