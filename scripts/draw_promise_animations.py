#!/usr/bin/env python3
"""Draws the promises' Lottie animation in the flat style of the counter's animations
(drawing_common's shape helpers and writer):

    python3 scripts/draw_promise_animations.py

assets/lottie/lock_and_key.json  a teal padlock with its amber key in the keyhole, the key
                                 turning a quarter and back (posting closed)"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drawing_common import (AMBER, DARK_AMBER, DARK_TEAL, TEAL, TEAL_INK, animated, ellipse, fill,  # noqa: E402
                            group, layer, path, rect, stroke, write_lottie)


def key_shape():
    # Drawn pointing left, its tip at (0, 0): the bit under the shaft, the shaft and the bow (a ring).
    return [
        group(rect(7, 7, 7, 9, 1), fill(DARK_AMBER)),
        group(rect(18, 7, 5, 9, 1), fill(DARK_AMBER)),
        group(rect(20, 0, 40, 8, 3), fill(AMBER)),
        group(ellipse(54, 0, 28, 28), stroke(AMBER, 8)),
    ]


def lock_and_key():
    # The key rests in the keyhole, turns a quarter, waits and turns back.
    key = layer(1, 'key', key_shape(), position=(100, 124),
                rotation=animated([(0, 0), (12, 0), (22, -90), (38, -90), (48, 0), (60, 0)]))
    keyhole = [group(ellipse(0, -6, 16, 16), fill(TEAL_INK)),
               group(path([[-5, -2], [5, -2], [7, 16], [-7, 16]]), fill(TEAL_INK))]
    shackle = path([[-30, 0], [-30, -26], [30, -26], [30, 0]], closed=False,
                   curves=[([0, 0], [0, 0]), ([0, 12], [0, -34]), ([0, -34], [0, 12]), ([0, 0], [0, 0])])
    write_lottie('lock_and_key', [
        key,
        layer(2, 'keyhole', keyhole, position=(100, 128)),
        layer(3, 'body', [group(rect(0, 0, 104, 80, 16), fill(TEAL))], position=(100, 128)),
        layer(4, 'shackle', [group(shackle, stroke(DARK_TEAL, 14))], position=(100, 86)),
        layer(5, 'halo', [group(ellipse(0, 0, 176, 176), fill(TEAL, 0.15))], position=(100, 108),
              scale=animated([(0, [92, 92, 100]), (30, [104, 104, 100]), (60, [92, 92, 100])])),
    ])


if __name__ == '__main__':
    lock_and_key()
