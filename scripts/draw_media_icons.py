#!/usr/bin/env python3
"""Draws the small icons of the audio sessions' player:

  icons/check_circle_filled   24 x 24   a filled circle with the check cut out of it (white,
                                        tinted by the view): the mark of a watched session
                                        beside its title on the player page

    python3 scripts/draw_media_icons.py   # writes the SVG files under assets/
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drawing_common import ROOT, icon, write_text  # noqa: E402


def circle(cx, cy, r):
    """A circle as a path of two arcs."""
    return f'M{cx - r:g} {cy:g}a{r:g} {r:g} 0 1 0 {2 * r:g} 0a{r:g} {r:g} 0 1 0 {-2 * r:g} 0z'


def stroke_outline(points, width):
    """The outline of a polyline drawn `width` wide with mitred joins and butt ends, as one
    closed path (cut out of the shape under it by the even-odd rule)."""
    half = width / 2

    def normal(a, b):
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy)
        return -dy / length * half, dx / length * half

    def side(sign):
        out = []
        for i, p in enumerate(points):
            normals = []
            if i > 0:
                normals.append(normal(points[i - 1], p))
            if i < len(points) - 1:
                normals.append(normal(p, points[i + 1]))
            if len(normals) == 1:
                nx, ny = normals[0]
            else:  # the mitre of the two segments' offsets
                (ax, ay), (bx, by) = normals
                mx, my = ax + bx, ay + by
                scale = half * half / (mx * ax + my * ay)
                nx, ny = mx * scale, my * scale
            out.append((p[0] + sign * nx, p[1] + sign * ny))
        return out

    ring = side(1) + list(reversed(side(-1)))
    return 'M' + 'L'.join(f'{x:.2f} {y:.2f}' for x, y in ring) + 'z'


CHECK = [(7.2, 12.4), (10.4, 15.6), (16.8, 9.2)]

ICONS = {
    'icons/check_circle_filled': icon(f'<path d="{circle(12, 12, 10)}{stroke_outline(CHECK, 2.2)}" '
                                      'fill="#FFFFFF" fill-rule="evenodd"/>'),
}

if __name__ == '__main__':
    for name, text in ICONS.items():
        write_text(os.path.join(ROOT, name + '.svg'), text)
