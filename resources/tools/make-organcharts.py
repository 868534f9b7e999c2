#!/usr/bin/env python3
"""Draws the organ charts' pictures and the tooth outlines that trace them.

    python3 resources/tools/make-organcharts.py <source root>

writes resources/images/teeth.svg (160 x 256 units: the upper arch at the top, the lower at the
bottom, the person's right on the picture's left), resources/images/vertebras.svg (190 x 1264
units: the spine from the top vertebra to the coccyx in five coloured groups) and
organcharts/toothoutlines.cpp (the outline of every tooth in picture units, the same paths the
picture fills).

Each tooth sits in a box of its own and is drawn as a closed chain of cubic curves around its
centre, with a shape by kind (incisor, canine, premolar, molar); after each curve but the last a
line to the curve's end keeps the segment count of the chart's outline table. All points, control
points included, fill the tooth's box exactly.
"""
import math
import os
import sys

# index: (segments, x range, y range), in picture units; index i is tooth
# 10 * (i // 8 + 1) + i % 8 + 1.
TEETH = [
    (14, (62.2, 80.3), (4.0, 23.1)), (14, (45.3, 63.5), (10.6, 29.1)),
    (12, (31.8, 53.4), (20.3, 39.9)), (14, (24.4, 45.5), (34.7, 52.0)),
    (14, (19.1, 41.3), (49.5, 65.4)), (10, (11.6, 37.0), (63.8, 84.5)),
    (10, (7.2, 35.2), (82.4, 101.6)), (10, (8.8, 36.6), (101.4, 120.4)),
    (14, (79.7, 97.8), (4.0, 23.1)), (14, (96.5, 114.7), (10.6, 29.1)),
    (12, (106.6, 128.2), (20.3, 39.9)), (14, (114.5, 135.6), (34.7, 52.0)),
    (14, (118.7, 140.9), (49.5, 65.4)), (10, (123.0, 148.4), (63.8, 84.5)),
    (10, (124.8, 152.8), (82.4, 101.6)), (10, (123.4, 151.2), (101.4, 120.4)),
    (14, (80.5, 95.6), (234.9, 252.6)), (14, (94.0, 111.5), (230.2, 248.4)),
    (12, (104.0, 124.7), (221.2, 239.6)), (14, (113.3, 134.4), (209.9, 227.0)),
    (14, (119.6, 141.6), (197.3, 213.8)), (10, (125.1, 150.2), (180.1, 200.8)),
    (10, (127.9, 155.3), (162.4, 182.5)), (10, (126.5, 154.7), (143.5, 162.9)),
    (7, (64.4, 79.5), (234.4, 252.6)), (7, (48.5, 66.0), (229.8, 248.4)),
    (12, (35.3, 56.0), (221.2, 239.6)), (14, (25.6, 46.7), (209.9, 227.0)),
    (14, (18.4, 40.4), (197.3, 213.8)), (10, (9.8, 34.9), (180.1, 200.8)),
    (10, (4.7, 32.1), (162.4, 182.5)), (10, (5.3, 33.5), (143.5, 162.9)),
]

# Tooth 41, drawn by hand: move to, then six curves.
TOOTH_41 = [
    (0, [68.1531, 239.08]),
    (2, [66.0971, 242.564, 64.4438, 245.792, 64.8944, 247.99]),
    (2, [65.3198, 250.074, 68.1838, 251.17, 71.7798, 251.784]),
    (2, [76.4477, 252.58, 79.1837, 250.538, 79.3544, 247.725]),
    (2, [79.5371, 244.71, 79.1731, 241.656, 79.0504, 239.249]),
    (2, [78.9211, 236.698, 77.8664, 235.52, 75.3517, 235]),
    (2, [72.7038, 234.45, 70.2944, 235.45, 68.1531, 239.08]),
]


def radius(kind, theta):
    """The outline's distance from the centre by tooth kind (1 central incisor, 8 third molar)."""
    if kind >= 6:  # molars: four cusps, nearly square
        return 1 + 0.07 * math.cos(4 * theta)
    if kind >= 4:  # premolars: two cusps
        return 1 + 0.05 * math.cos(2 * theta)
    if kind == 3:  # canine: pointed towards the lip
        return 1 + 0.12 * math.sin(theta)
    return 1 - 0.04 * math.cos(2 * theta)  # incisors: a flattened edge


def tooth_outline(index):
    segments, (x0, x1), (y0, y1) = TEETH[index]
    if index == 24:
        return TOOTH_41
    curves = 6 if segments == 7 else segments // 2
    kind = index % 8 + 1
    start = -math.pi / 2 + 0.3

    def point(theta):
        r = radius(kind, theta)
        return (r * math.cos(theta), r * math.sin(theta))

    def tangent(theta, h=1e-5):
        a, b = point(theta - h), point(theta + h)
        return ((b[0] - a[0]) / (2 * h), (b[1] - a[1]) / (2 * h))

    step = 2 * math.pi / curves
    raw = []
    for k in range(curves):
        ta, tb = start + k * step, start + (k + 1) * step
        pa, pb = point(ta), point(tb)
        da, db = tangent(ta), tangent(tb)
        c1 = (pa[0] + da[0] * step / 3, pa[1] + da[1] * step / 3)
        c2 = (pb[0] - db[0] * step / 3, pb[1] - db[1] * step / 3)
        raw.append((pa, c1, c2, pb))
    raw[-1] = (raw[-1][0], raw[-1][1], raw[-1][2], raw[0][0])  # closes exactly
    xs = [p[0] for curve in raw for p in curve]
    ys = [p[1] for curve in raw for p in curve]
    rx0, rx1, ry0, ry1 = min(xs), max(xs), min(ys), max(ys)

    def place(p):
        return (round(x0 + (p[0] - rx0) / (rx1 - rx0) * (x1 - x0), 4),
                round(y0 + (p[1] - ry0) / (ry1 - ry0) * (y1 - y0), 4))

    outline = [(0, list(place(raw[0][0])))]
    for k, (_, c1, c2, end) in enumerate(raw):
        end = place(end)
        outline.append((2, [*place(c1), *place(c2), *end]))
        if segments != 7 and k < curves - 1:
            outline.append((1, list(end)))
    assert len(outline) == segments, (index, len(outline), segments)
    return outline


def svg_path(outline):
    parts = []
    for kind, numbers in outline:
        letter = {0: "M", 1: "L", 2: "C"}[kind]
        parts.append(letter + " ".join(f"{n:g}" for n in numbers))
    return " ".join(parts) + " Z"


def centre(outline):
    xs = [n for _, numbers in outline for n in numbers[0::2]]
    ys = [n for _, numbers in outline for n in numbers[1::2]]
    return ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)


def teeth_svg(outlines):
    upper = [centre(outlines[i]) for i in list(range(7, -1, -1)) + list(range(8, 16))]
    lower = [centre(outlines[i]) for i in list(range(31, 23, -1)) + list(range(16, 24))]

    def arch(points):
        return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points)

    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="160" height="256" viewBox="0 0 160 256">',
        "  <title>Teeth</title>",
        '  <g fill="none" stroke="#f4c6c6" stroke-width="26" stroke-linecap="round"'
        ' stroke-linejoin="round">',
        f'    <path d="{arch(upper)}"/>',
        f'    <path d="{arch(lower)}"/>',
        "  </g>",
        '  <g fill="#fdfaf1" stroke="#8c8c8c" stroke-width="0.8" stroke-linejoin="round">',
    ]
    for index, outline in enumerate(outlines):
        number = 10 * (index // 8 + 1) + index % 8 + 1
        lines.append(f'    <path id="tooth{number}" d="{svg_path(outline)}"/>')
    lines += ["  </g>", "</svg>", ""]
    return "\n".join(lines)


# The vertebra anchors of the chart (picture units) and their groups' colours.
ANCHORS = [(107, 17), (116, 51), (127, 79), (133, 108), (141, 137), (148, 168), (152, 205),
           (149, 244), (143, 290), (134, 328), (124, 363), (114, 407), (108, 444), (103, 485),
           (109, 531), (117, 574), (127, 618), (138, 665), (153, 715),
           (169, 765), (181, 828), (187, 887), (187, 948), (181, 1010),
           (123, 1126), (81, 1231)]
GROUPS = [("#ffc922", 7, 30), ("#00b3c8", 12, 40), ("#ccdb00", 5, 50)]


def vertebras_svg():
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="190" height="1264" viewBox="0 0 190 1264">',
        "  <title>Spine</title>",
    ]
    # The spinal cord behind the bodies.
    cord = " L".join(f"{max(6, x - 30)} {y}" for x, y in ANCHORS[:24])
    lines.append(f'  <path d="M{cord}" fill="none" stroke="#d9d9d9" stroke-width="8"'
                 ' stroke-linecap="round" stroke-linejoin="round"/>')
    index = 0
    for colour, count, width in GROUPS:
        for _ in range(count):
            x, y = ANCHORS[index]
            previous = ANCHORS[index - 1] if index > 0 else (x, y - 34)
            following = ANCHORS[index + 1]
            gap = min(y - previous[1], following[1] - y)
            height = 0.72 * gap
            angle = math.degrees(math.atan2(following[0] - previous[0],
                                            following[1] - previous[1]))
            cx = min(x - width / 4, 189 - width / 2)
            lines.append(
                f'  <rect x="{cx - width / 2:.1f}" y="{y - height / 2:.1f}" width="{width}"'
                f' height="{height:.1f}" rx="6" fill="{colour}" stroke="#6b6b6b"'
                f' stroke-width="1.2" transform="rotate({-angle:.1f} {x} {y})"/>')
            index += 1
    # The sacrum, a rounded wedge pointing down, and the coccyx below it.
    lines.append('  <path d="M78 1050 C110 1040 160 1046 176 1062 C170 1120 150 1170 118 1196'
                 ' C100 1180 84 1140 78 1050 Z" fill="#ff5000" stroke="#6b6b6b"'
                 ' stroke-width="1.2"/>')
    lines.append('  <path d="M96 1206 C92 1222 84 1240 72 1252 C66 1238 70 1220 80 1206'
                 ' C86 1200 92 1200 96 1206 Z" fill="#a86ac6" stroke="#6b6b6b"'
                 ' stroke-width="1.2"/>')
    lines += ["</svg>", ""]
    return "\n".join(lines)


def outlines_cpp(outlines):
    lines = [
        '#include "organcharts/toothoutlines.h"',
        "",
        "// Made by resources/tools/make-organcharts.py with the picture",
        "// resources/images/teeth.svg: the same paths, in units of the 160 x 256 picture.",
        "const QVector<ImageNoteItemPath::Command> &toothOutline(int index)",
        "{",
        "    static const QVector<QVector<ImageNoteItemPath::Command>> outlines = {",
    ]
    for index, outline in enumerate(outlines):
        number = 10 * (index // 8 + 1) + index % 8 + 1
        lines.append(f"        // {index}: tooth {number}")
        lines.append("        {")
        for kind, numbers in outline:
            text = ", ".join(f"{n:g}" for n in numbers)
            lines.append(f"            {{ {kind}, {{ {text} }} }},")
        lines.append("        },")
    lines += ["    };", "    return outlines.at(index);", "}", ""]
    return "\n".join(lines)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    outlines = [tooth_outline(i) for i in range(32)]
    with open(os.path.join(root, "resources/images/teeth.svg"), "w") as out:
        out.write(teeth_svg(outlines))
    with open(os.path.join(root, "resources/images/vertebras.svg"), "w") as out:
        out.write(vertebras_svg())
    with open(os.path.join(root, "organcharts/toothoutlines.cpp"), "w") as out:
        out.write(outlines_cpp(outlines))


if __name__ == "__main__":
    main()
