#!/usr/bin/env python3
"""Draws the tribe room's two backgrounds as SVG: a quiet scatter of line doodles (leaves,
sprouts, drops, small suns and moons, hearts, stars and waves), the light one on a pale teal
wash and the dark one on the room's night blue (RGB 16, 23, 33). Both are the full
portrait screen at twice the design size, so that a cover fit or a stretch barely scales.

    python3 scripts/draw_room_backgrounds.py                          # writes the two SVG files
    mkdir -p /tmp/room_bg/images && cp assets/sources/images/tribe_bg.svg \\
        assets/sources/images/tribes_chat_dark_bg.jpg.svg /tmp/room_bg/images/
    QT_QPA_PLATFORM=offscreen /tmp/svg_to_png /tmp/room_bg assets    # renders only these two

The light picture becomes assets/images/tribe_bg.png and the dark one, named
"tribes_chat_dark_bg.jpg.svg", the JPEG assets/images/tribes_chat_dark_bg.jpg. The scatter is
drawn from a fixed seed, so the pictures come out the same on every run. svg_to_png is built
as drawing_common says."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drawing_common import SRC as SOURCES  # noqa: E402
from drawing_common import svg, write_text  # noqa: E402

SRC = os.path.join(SOURCES, 'images')

WIDTH, HEIGHT = 720, 1380
CELL = 96  # one doodle per cell, moved a little inside it

THEMES = {
    # name: (file stem, wash top, wash bottom, doodle colour, doodle opacity)
    'light': ('tribe_bg', '#F2FAF9', '#E3F3F2', '#159EA6', 0.16),
    'dark': ('tribes_chat_dark_bg.jpg', '#131C28', '#101721', '#1BC5CF', 0.10),
}

# Line doodles, each drawn around (0, 0) in a box of about 40 units.
DOODLES = {
    'leaf': '<path d="M-16 14 C-16 -6 -2 -18 18 -18 C18 2 6 16 -16 14 Z"/><path d="M-16 14 L8 -8"/>',
    'sprout': '<path d="M0 18 V-2"/><path d="M0 2 C-2 -10 -10 -14 -18 -14 C-18 -4 -10 2 0 2"/>'
              '<path d="M0 -2 C2 -12 10 -16 18 -16 C18 -6 10 -2 0 -2"/>',
    'drop': '<path d="M0 -18 C8 -6 14 2 14 8 A14 14 0 0 1 -14 8 C-14 2 -8 -6 0 -18 Z"/>',
    'sun': '<circle r="8"/>' + ''.join(
        f'<path d="M{12 * math.cos(a):.1f} {12 * math.sin(a):.1f} L{18 * math.cos(a):.1f} {18 * math.sin(a):.1f}"/>'
        for a in (i * math.pi / 4 for i in range(8))),
    'moon': '<path d="M6 -16 A16 16 0 1 0 14 10 A12 12 0 1 1 6 -16 Z"/>',
    'heart': '<path d="M0 14 C-16 2 -18 -6 -12 -12 C-7 -17 -2 -14 0 -9 C2 -14 7 -17 12 -12 C18 -6 16 2 0 14 Z"/>',
    'star': '<path d="M0 -16 L4 -5 L16 -5 L6 2 L10 14 L0 7 L-10 14 L-6 2 L-16 -5 L-4 -5 Z"/>',
    'wave': '<path d="M-18 -4 C-12 -10 -6 -10 0 -4 C6 2 12 2 18 -4"/><path d="M-18 6 C-12 0 -6 0 0 6 C6 12 12 12 18 6"/>',
    'dots': '<circle cx="-10" cy="-6" r="2.5"/><circle cx="8" cy="-10" r="2.5"/><circle cx="0" cy="8" r="2.5"/>',
    'ring': '<circle r="12"/><circle r="4"/>',
}


def picture(wash_top, wash_bottom, ink, opacity):
    rng = random.Random(1404)
    names = sorted(DOODLES)
    shapes = []
    for row in range(-1, HEIGHT // CELL + 1):
        for col in range(-1, WIDTH // CELL + 1):
            # Odd rows shift by half a cell, so the doodles never line up in columns.
            x = col * CELL + (CELL / 2 if row % 2 else 0) + CELL / 2 + rng.uniform(-18, 18)
            y = row * CELL + CELL / 2 + rng.uniform(-18, 18)
            name = names[rng.randrange(len(names))]
            angle = rng.uniform(-35, 35)
            scale = rng.uniform(0.8, 1.15)
            shapes.append(f'<g transform="translate({x:.1f} {y:.1f}) rotate({angle:.0f}) scale({scale:.2f})">'
                          f'{DOODLES[name]}</g>')
    return (f'<defs><linearGradient id="wash" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{wash_top}"/><stop offset="1" stop-color="{wash_bottom}"/>'
            f'</linearGradient></defs>\n'
            f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#wash)"/>\n'
            f'<g fill="none" stroke="{ink}" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round" '
            f'opacity="{opacity}">\n' + '\n'.join(shapes) + '\n</g>')


def main():
    for stem, top, bottom, ink, opacity in THEMES.values():
        write_text(os.path.join(SRC, stem + '.svg'), svg(WIDTH, HEIGHT, picture(top, bottom, ink, opacity)))


if __name__ == '__main__':
    main()
