#!/bin/sh
# Makes the chakra diagram's background picture (images/chakrawidget/chakrasbg.jpg): a dark violet
# night sky with soft clouds and faint stars, 1980 x 1197 pixels, with ImageMagick. Deterministic.
set -e
cd "$(dirname "$0")/../images/chakrawidget"
convert -seed 11 -size 1980x1197 radial-gradient:'#3a2470'-'#06040f' \
    \( -size 1980x1197 plasma:'#1b2a6b'-'#3b0d45' -blur 0x40 \) -compose softlight -composite \
    \( -size 1980x1197 xc:black +noise Random -channel G -separate +channel -threshold 99.7% -blur 0x1.2 \) \
    -compose screen -composite -quality 85 -strip chakrasbg.jpg
