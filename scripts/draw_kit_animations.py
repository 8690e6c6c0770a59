#!/usr/bin/env python3
"""Draws the shared widget kit's animations in the flat style of the counter's animations
(drawing_common's Lottie writer, shape layers only), in the application's teals:

    python3 scripts/draw_kit_animations.py

assets/lottie/loading_animation.json  the loading mark: an arc running round a pale ring
                                      while three dots beat under it (80 x 100, loops)
assets/lottie/empty_posts.json        an empty feed: a blank post card, its lines fading in
                                      and out, floating over its shadow
assets/lottie/no_comments.json        an empty thread: a speech bubble with three waiting
                                      dots that rise in turn"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drawing_common import (DARK_TEAL, GREY, LIGHT_GREY, MIST, ROOT, TEAL, WHITE, animated,  # noqa: E402
                            arc_points, ellipse, fill, group, layer, path, rect, stroke, write_lottie)


def beat(start, low=70, high=115, length=10, frames=30):
    """A dot's scale: at rest, then up and back within `length` frames from `start`."""
    keys = [(0, [low, low, 100])]
    if start > 0:
        keys.append((start, [low, low, 100]))
    keys += [(start + length // 2, [high, high, 100]), (start + length, [low, low, 100])]
    if start + length < frames:
        keys.append((frames, [low, low, 100]))
    return animated(keys)


def moving(base, offsets):
    """A layer position that moves by `offsets` ((frame, dx, dy) keys) around `base`."""
    return animated([(t, [base[0] + dx, base[1] + dy, 0]) for t, dx, dy in offsets])


def rise(start, height=-10, length=12, frames=60):
    """A dot's offsets: at rest, up by `height` and back from `start`."""
    keys = [(0, 0, 0)]
    if start > 0:
        keys.append((start, 0, 0))
    keys += [(start + length // 2, 0, height), (start + length, 0, 0)]
    if start + length < frames:
        keys.append((frames, 0, 0))
    return keys


def loading_animation():
    """80 wide and 100 high, one turn a second: the arc turns once while each dot beats."""
    frames = 30
    arc = arc_points(24, -90, 30, 16)
    dots = [layer(3 + n, 'dot %d' % n, [group(ellipse(0, 0, 8, 8), fill(TEAL))],
                  position=(28 + 12 * n, 88), scale=beat(n * 6, frames=frames))
            for n in range(3)]
    turn = animated([(0, 0), (frames, 360)])
    # The arc turns at an even pace, so the loop does not pause at its seam.
    turn['k'][0]['i'] = {'x': [1], 'y': [1]}
    turn['k'][0]['o'] = {'x': [0], 'y': [0]}
    write_lottie('loading_animation', [
        layer(1, 'arc', [group(path(arc, closed=False), stroke(DARK_TEAL, 7))], position=(40, 40), rotation=turn),
        layer(2, 'track', [group(ellipse(0, 0, 48, 48), stroke(MIST, 7))], position=(40, 40)),
    ] + dots, width=80, height=100, frames=frames)


def fade(start, length=20, low=35, frames=60):
    keys = [(0, low)]
    if start > 0:
        keys.append((start, low))
    keys += [(start + length // 2, 100), (start + length, low)]
    if start + length < frames:
        keys.append((frames, low))
    return animated(keys)


def empty_posts():
    """A post card with no post in it: an avatar and a name line, then three blank text
    lines that light up in turn, the card floating over its shadow."""
    floating = [(0, 0, 0), (30, 0, -8), (60, 0, 0)]
    lines = [layer(1 + n, 'line %d' % n, [group(rect(0, 0, width, 10, 5), fill(LIGHT_GREY))],
                   opacity=fade(8 + 12 * n)) for n, width in enumerate((108, 108, 72))]
    for n, (each, width) in enumerate(zip(lines, (108, 108, 72))):
        each['ks']['p'] = moving((100 - (108 - width) / 2, 96 + 18 * n), floating)
    header = [group(ellipse(-38, -38, 22, 22), fill(TEAL)),
              group(rect(-4, -42, 44, 8, 4), fill(GREY)),
              group(rect(-12, -29, 28, 6, 3), fill(LIGHT_GREY)),
              group(rect(0, 0, 132, 116, 14), fill(WHITE)),
              group(rect(0, 0, 136, 120, 16), fill(DARK_TEAL, 0.35))]
    card = layer(4, 'card', header)
    card['ks']['p'] = moving((100, 96), floating)
    shadow = layer(5, 'shadow', [group(ellipse(0, 0, 110, 14), fill(DARK_TEAL, 0.18))], position=(100, 170),
                   scale=animated([(0, [100, 100, 100]), (30, [86, 86, 100]), (60, [100, 100, 100])]))
    halo = layer(6, 'halo', [group(ellipse(0, 0, 184, 184), fill(MIST))], position=(100, 100))
    write_lottie('empty_posts', lines + [card, shadow, halo])


def no_comments():
    """A speech bubble waiting for a first comment: three dots rise in turn inside it, and the
    bubble breathes."""
    bubble = [group(rect(0, 0, 120, 84, 26), fill(DARK_TEAL)),
              group(path([[-34, 30], [-46, 66], [-6, 38]]), fill(DARK_TEAL))]
    dots = []
    for n in range(3):
        dot = layer(1 + n, 'dot %d' % n, [group(ellipse(0, 0, 16, 16), fill(WHITE))])
        dot['ks']['p'] = moving((72 + 28 * n, 96), rise(6 + 10 * n))
        dots.append(dot)
    write_lottie('no_comments', dots + [
        layer(4, 'bubble', bubble, position=(100, 96),
              scale=animated([(0, [100, 100, 100]), (30, [104, 104, 100]), (60, [100, 100, 100])])),
        layer(5, 'halo', [group(ellipse(0, 0, 184, 184), fill(MIST))], position=(100, 100)),
    ])


def main():
    os.makedirs(os.path.join(ROOT, 'lottie'), exist_ok=True)
    loading_animation()
    empty_posts()
    no_comments()


if __name__ == '__main__':
    main()
