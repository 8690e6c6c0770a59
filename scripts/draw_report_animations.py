#!/usr/bin/env python3
"""Draws the three animated pictures of the report moderation's confirmations in the flat
style of the counter's pictures (drawing_common's GIF writer):

    python3 scripts/draw_report_animations.py

assets/gifs/mute.gif   a speaker that sounds, then is crossed out
assets/gifs/block.gif  a member under a "no entry" ring that beats
assets/gifs/stop.gif   a stop sign with a raised hand, swaying"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drawing_common import GREY, RED, ROOT, SOFT_RED, WHITE, Canvas, bezier, write_gif  # noqa: E402

SIZE = 120
FRAMES = 16


def wave(i, phase=0.0):
    return math.sin(2 * math.pi * i / FRAMES + phase)


def ring(canvas, cx, cy, outer, inner, index):
    canvas.paint(index, lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer,
                 (cx - outer, cy - outer, cx + outer, cy + outer))


def arc(cx, cy, r, start_deg, end_deg, steps=10):
    return [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
            for a in (start_deg + (end_deg - start_deg) * k / steps for k in range(steps + 1))]


def rotate(points, cx, cy, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def mute_gif():
    frames = []
    for i in range(FRAMES):
        c = Canvas(SIZE, [SOFT_RED, RED, '#E7A3A3', WHITE])
        c.circle(60, 60, 56, 1)
        # The speaker: a box and its cone.
        c.polygon([(24, 48), (36, 48), (54, 32), (54, 88), (36, 72), (24, 72)], 2)
        if i < 6:
            # It sounds: one wave, then two.
            c.line(arc(56, 60, 12, -40, 40), 5, 3)
            if i >= 3:
                c.line(arc(56, 60, 22, -40, 40), 5, 3)
        else:
            # Then it is crossed out, the cross beating slightly.
            k = 10 * (1 + 0.12 * math.sin(math.pi * (i - 6) / 5))
            c.circle(84, 60, k + 8, 4)
            c.line([(84 - k * 0.7, 60 - k * 0.7), (84 + k * 0.7, 60 + k * 0.7)], 6, 2)
            c.line([(84 - k * 0.7, 60 + k * 0.7), (84 + k * 0.7, 60 - k * 0.7)], 6, 2)
        frames.append(c)
    write_gif(os.path.join(ROOT, 'gifs', 'mute.gif'), frames, delay_cs=8)


def block_gif():
    frames = []
    for i in range(FRAMES):
        c = Canvas(SIZE, [SOFT_RED, GREY, RED])
        c.circle(60, 60, 56, 1)
        # The member: head and shoulders.
        c.circle(60, 46, 15, 2)
        shoulders = bezier((30, 92), (32, 64), (88, 64), (90, 92)) + [(90, 96), (30, 96)]
        c.polygon(shoulders, 2)
        # The "no entry" ring and its bar, beating.
        r = 44 * (1 + 0.06 * wave(i))
        ring(c, 60, 60, r, r - 8, 3)
        d = (r - 4) * math.sqrt(0.5)
        c.line([(60 - d, 60 - d), (60 + d, 60 + d)], 8, 3)
        frames.append(c)
    write_gif(os.path.join(ROOT, 'gifs', 'block.gif'), frames)


def stop_gif():
    frames = []
    for i in range(FRAMES):
        c = Canvas(SIZE, [SOFT_RED, RED, WHITE])
        c.circle(60, 60, 56, 1)
        angle = 8 * wave(i)
        octagon = [(60 + 42 * math.cos(math.radians(22.5 + 45 * k)), 60 + 42 * math.sin(math.radians(22.5 + 45 * k)))
                   for k in range(8)]
        c.polygon(rotate(octagon, 60, 104, angle), 2)
        # The raised hand: palm and four fingers, thumb to the side.
        palm = [(47, 60), (73, 60), (73, 78), (66, 86), (54, 86), (47, 78)]
        c.polygon(rotate(palm, 60, 104, angle), 3)
        for n, top in enumerate((38, 34, 35, 40)):
            x = 50 + n * 6.7
            c.line(rotate([(x, 62), (x, top)], 60, 104, angle), 5.6, 3)
        c.line(rotate([(47, 72), (40, 62)], 60, 104, angle), 5.6, 3)
        frames.append(c)
    write_gif(os.path.join(ROOT, 'gifs', 'stop.gif'), frames)


def main():
    mute_gif()
    block_gif()
    stop_gif()


if __name__ == '__main__':
    main()
