#!/usr/bin/python3
# Draws the waiting animation images/loader@2x.gif: twelve frames of a ring of eight dots whose
# brightest dot turns clockwise, 64 x 64 on white. Run once when the drawing changes:
#   /usr/bin/python3 resources/tools/make-loader.py resources/images/loader@2x.gif
import math
import sys

from PIL import Image, ImageDraw

SIZE = 64
DOTS = 8
frames = []
for step in range(DOTS):
    image = Image.new("RGB", (SIZE, SIZE), (255, 255, 255))
    draw = ImageDraw.Draw(image)
    for dot in range(DOTS):
        angle = 2 * math.pi * dot / DOTS - math.pi / 2
        x = SIZE / 2 + 22 * math.cos(angle)
        y = SIZE / 2 + 22 * math.sin(angle)
        age = (step - dot) % DOTS
        shade = int(80 + 170 * age / DOTS)
        colour = (shade // 3, min(255, shade // 2 + 60), 214) if age == 0 else (shade, shade, shade)
        radius = 6 if age == 0 else 4
        draw.ellipse((x - radius, y - radius, x + radius, y + radius), fill=colour)
    frames.append(image)
frames[0].save(sys.argv[1], save_all=True, append_images=frames[1:], duration=90, loop=0)
