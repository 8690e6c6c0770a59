#!/usr/bin/env python3
"""Draws the recovery counter's small animations in one flat style: the Lottie files of the
counter's information page and dialogs (assets/lottie/*.json) and the two animated GIF
pictures of the daily follow-up (rasterised and encoded here).

    python3 scripts/draw_counter_animations.py

The Lottie files use only what Qt Lottie plays: shape layers with groups of ellipses,
rectangles and paths, fills, strokes and keyframed transforms."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drawing_common import (ROOT, Canvas, animated, arc_points, bezier, ellipse, fill, group, layer,  # noqa: E402
                            path, rect, stroke, write_gif, write_lottie)


def pulse(low=92, high=106):
    return animated([(0, [low, low, 100]), (30, [high, high, 100]), (60, [low, low, 100])])


def check_mark(colour, width):
    return group(path([[-30, 2], [-8, 24], [32, -20]], closed=False), stroke(colour, width))


def info():
    write_lottie('info', [
        layer(1, 'letter', [group(ellipse(0, -30, 16, 16), fill('#FFFFFF')),
                            group(rect(0, 14, 14, 52, 7), fill('#FFFFFF'))], scale=pulse()),
        layer(2, 'disc', [group(ellipse(0, 0, 130, 130), fill('#159EA6'))], scale=pulse()),
        layer(3, 'halo', [group(ellipse(0, 0, 170, 170), fill('#159EA6', 0.25))],
              scale=animated([(0, [80, 80, 100]), (40, [110, 110, 100]), (60, [80, 80, 100])])),
    ])


def reset():
    arc = arc_points(52, -60, 230, 24)
    tip = arc[-1]
    head = [[tip[0] - 14, tip[1] - 2], [tip[0] + 6, tip[1] - 16], [tip[0] + 8, tip[1] + 8]]
    write_lottie('reset', [
        layer(1, 'arrow', [group(path(arc, closed=False), stroke('#159EA6', 12)),
                           group(path(head), fill('#159EA6'))],
              rotation=animated([(0, 0), (45, -360), (60, -360)])),
        layer(2, 'disc', [group(ellipse(0, 0, 150, 150), fill('#159EA6', 0.15))]),
    ])


def done(name, colour):
    write_lottie(name, [
        layer(1, 'check', [check_mark('#FFFFFF', 14)],
              scale=animated([(0, [0, 0, 100]), (18, [0, 0, 100]), (30, [110, 110, 100]), (38, [100, 100, 100]),
                              (60, [100, 100, 100])])),
        layer(2, 'disc', [group(ellipse(0, 0, 120, 120), fill(colour))],
              scale=animated([(0, [0, 0, 100]), (16, [108, 108, 100]), (24, [100, 100, 100]), (60, [100, 100, 100])])),
        layer(3, 'ring', [group(ellipse(0, 0, 120, 120), stroke(colour, 6))],
              scale=animated([(0, [100, 100, 100]), (40, [150, 150, 100]), (60, [150, 150, 100])]),
              opacity=animated([(0, 100), (40, 0), (60, 0)])),
    ])


def bow_and_arrow():
    arrow = [group(rect(-10, 0, 80, 6, 3), fill('#5A3E2B')),
             group(path([[30, -12], [52, 0], [30, 12]]), fill('#7A7F85')),
             group(path([[-50, -10], [-36, 0], [-50, 10], [-44, 0]]), fill('#E94B3C'))]
    arrow_layer = layer(1, 'arrow', arrow, position=(60, 100),
                        opacity=animated([(0, 0), (6, 100), (60, 100)]))
    # The arrow flies from the left into the bull's eye, then stays.
    arrow_layer['ks']['p'] = animated([(0, [-40, 100, 0]), (20, [76, 100, 0]), (60, [76, 100, 0])])
    write_lottie('bow_and_arrow', [
        arrow_layer,
        layer(2, 'target', [group(ellipse(0, 0, 24, 24), fill('#E94B3C')),
                            group(ellipse(0, 0, 56, 56), fill('#FFFFFF')),
                            group(ellipse(0, 0, 88, 88), fill('#E94B3C')),
                            group(ellipse(0, 0, 120, 120), fill('#FFFFFF')),
                            group(ellipse(0, 0, 150, 150), fill('#E94B3C'))],
              position=(120, 100),
              scale=animated([(0, [100, 100, 100]), (20, [100, 100, 100]), (26, [92, 92, 100]),
                              (34, [100, 100, 100]), (60, [100, 100, 100])])),
    ])


def flame(width, height, colour):
    w, h = width / 2, height
    points = [[0, -h * 0.6], [w, h * 0.15], [0, h * 0.4], [-w, h * 0.15]]
    curves = [([-w * 0.2, h * 0.2], [w * 0.2, h * 0.2]),
              ([0, -h * 0.35], [0, h * 0.14]),
              ([w * 0.55, 0], [-w * 0.55, 0]),
              ([0, h * 0.14], [0, -h * 0.35])]
    return group(path(points, curves=curves), fill(colour))


def fire():
    flicker = lambda a, b: animated([(0, [100, a, 100]), (15, [96, b, 100]), (30, [102, a, 100]),
                                     (45, [97, b, 100]), (60, [100, a, 100])])
    write_lottie('fire', [
        layer(1, 'core', [flame(44, 70, '#FFE27A')], position=(100, 122), scale=flicker(100, 88)),
        layer(2, 'middle', [flame(80, 120, '#FFA62B')], position=(100, 116), scale=flicker(96, 106)),
        layer(3, 'outer', [flame(112, 160, '#E8502E')], position=(100, 110), scale=flicker(100, 92)),
    ])


def sword():
    return [group(path([[-6, -70], [0, -84], [6, -70], [6, 30], [-6, 30]]), fill('#C9D1D9')),
            group(rect(0, 34, 44, 10, 5), fill('#D79A3F')),
            group(rect(0, 56, 10, 34, 4), fill('#5A3E2B')),
            group(ellipse(0, 76, 14, 14), fill('#D79A3F'))]


def cross_swords():
    swing = lambda sign: animated([(0, sign * 45), (12, sign * 30), (20, sign * 48), (26, sign * 45), (60, sign * 45)])
    write_lottie('cross-swords', [
        layer(1, 'right', sword(), rotation=swing(1)),
        layer(2, 'left', sword(), rotation=swing(-1)),
        layer(3, 'spark', [group(ellipse(0, -10, 36, 36), fill('#FFD34D', 0.8))], position=(100, 90),
              scale=animated([(0, [0, 0, 100]), (18, [0, 0, 100]), (22, [140, 140, 100]), (32, [0, 0, 100]),
                              (60, [0, 0, 100])])),
    ])


# ---- Animated GIF pictures ------------------------------------------------------------

def question_gif():
    frames = []
    for i in range(16):
        c = Canvas(120, ['#159EA6', '#FFFFFF'])
        cy = 60 - 6 * math.sin(2 * math.pi * i / 16)
        c.circle(60, cy, 50, 1)
        curve = bezier((42, cy - 14), (42, cy - 40), (78, cy - 40), (78, cy - 16)) + \
            bezier((78, cy - 16), (78, cy - 2), (60, cy - 4), (60, cy + 12))[1:]
        c.line(curve, 11, 2)
        c.circle(60, cy + 28, 7, 2)
        frames.append(c)
    write_gif(os.path.join(ROOT, 'images', 'question.gif'), frames)


def flame_outline(cx, base, w, h):
    top = (cx, base - h)
    right = (cx + w * 0.8, base - h * 0.18)
    left = (cx - w * 0.8, base - h * 0.18)
    return (bezier(top, (cx + w * 0.2, base - h * 0.7), (cx + w, base - h * 0.45), right)
            + bezier(right, (cx + w * 0.7, base), (cx - w * 0.7, base), left)[1:]
            + bezier(left, (cx - w, base - h * 0.45), (cx - w * 0.2, base - h * 0.7), top)[1:-1])


def fire_gif():
    frames = []
    for i in range(12):
        f = 1 + 0.08 * math.sin(2 * math.pi * i / 12)
        g = 1 - 0.08 * math.sin(2 * math.pi * i / 12 + 1)
        c = Canvas(120, ['#E8502E', '#FFA62B', '#FFE27A'])
        c.polygon(flame_outline(60, 114, 42, 100 * f), 1)
        c.polygon(flame_outline(60, 112, 30, 72 * g), 2)
        c.polygon(flame_outline(60, 110, 16, 42 * f), 3)
        frames.append(c)
    write_gif(os.path.join(ROOT, 'gifs', 'fire.gif'), frames)


def main():
    os.makedirs(os.path.join(ROOT, 'lottie'), exist_ok=True)
    os.makedirs(os.path.join(ROOT, 'gifs'), exist_ok=True)
    info()
    reset()
    done('done', '#1BB53C')
    done('success', '#159EA6')
    bow_and_arrow()
    fire()
    cross_swords()
    question_gif()
    fire_gif()


if __name__ == '__main__':
    main()
