#!/usr/bin/env python3
"""Draws the challenges' pictures and animations in the flat style of the counter's (drawing_common's
Lottie writer and GIF encoder, shape layers only):

    python3 scripts/draw_challenge_animations.py

assets/lottie/winning_cup.json          a golden cup, a green arrow rising beside it (loops)
assets/lottie/losing_cup.json           the cup gone dull, a red arrow falling beside it (loops)
assets/lottie/money.json                banknotes and coins drifting down (loops); the season
                                        dialog shows it on each side of its picture
assets/gifs/season_hourglass.gif        an hourglass whose sand runs down, turning over at the
                                        end: the paused season (120 x 120)
assets/images/season_background.svg     the season dialog's ground: a soft teal sky with rays
                                        and a row of hills (320 x 160)
assets/images/spiral_background.svg     the podium place's ground: a pale spiral (120 x 120)
assets/images/medal_first.svg, medal_second.svg, medal_third.svg
                                        the podium's gold, silver and bronze medals (48 x 48)"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drawing_common import (AMBER, DARK_TEAL, DULL, DULL_DARK, GREEN, LIGHT_GREEN, OCHRE, PALE_GOLD,  # noqa: E402
                            PALE_TEAL, RED, ROOT, WHITE, Canvas, animated, ellipse, fill, group, layer, path,
                            rect, stroke, svg, write_gif, write_lottie, write_text)


# ---- The cup -------------------------------------------------------------------------------

def cup(body, dark, light):
    """A trophy cup centred on (0, 0), about 110 wide and 130 high."""
    bowl = path([[-38, -52], [38, -52], [30, -6], [0, 14], [-30, -6]],
                curves=[([0, 0], [0, 0]), ([0, 0], [0, 26]), ([8, -12], [-14, 14]),
                        ([14, 0], [-14, 0]), ([14, 14], [-8, -12])])
    return [
        group(path([[-34, -40], [-54, -40], [-50, -14], [-30, -8]], closed=False), stroke(dark, 7)),
        group(path([[34, -40], [54, -40], [50, -14], [30, -8]], closed=False), stroke(dark, 7)),
        group(bowl, fill(body)),
        group(rect(-14, -30, 10, 30, 5), fill(light, 0.7)),
        group(rect(0, 26, 14, 24, 3), fill(dark)),
        group(rect(0, 44, 52, 12, 4), fill(body)),
        group(rect(0, 56, 72, 14, 5), fill(dark)),
    ]


def arrow(colour, up):
    """A thick arrow 70 high pointing up (or down), centred on (0, 0)."""
    sign = -1 if up else 1
    head = [[-20, sign * 14], [0, sign * 36], [20, sign * 14]]
    return [group(rect(0, -sign * 6, 14, 44, 4), fill(colour)), group(path(head), fill(colour))]


def travel(x, start_y, end_y):
    # Out of sight between frames 44 and 54, it goes back to its start.
    return animated([(0, [x, start_y, 0]), (44, [x, end_y, 0]), (45, [x, start_y, 0]), (60, [x, start_y, 0])])


def fade():
    return animated([(0, 100), (36, 100), (44, 0), (54, 0), (60, 100)])


def sparkle(size):
    s = size
    return [group(path([[0, -s], [s * 0.25, -s * 0.25], [s, 0], [s * 0.25, s * 0.25], [0, s],
                        [-s * 0.25, s * 0.25], [-s, 0], [-s * 0.25, -s * 0.25]]), fill(PALE_GOLD))]


def twinkle(offset):
    keys = [(0, [0, 0, 100])]
    if offset:
        keys.append((offset, [0, 0, 100]))
    keys += [(offset + 10, [100, 100, 100]), (offset + 20, [0, 0, 100])]
    if offset + 20 < 60:
        keys.append((60, [0, 0, 100]))
    return animated(keys)


def winning_cup():
    # The arrow rises on the cup's trailing side.
    rising = layer(1, 'arrow', arrow(GREEN, True), opacity=fade())
    rising['ks']['p'] = travel(160, 150, 60)
    write_lottie('winning_cup', [
        rising,
        layer(2, 'sparkle left', sparkle(10), position=(46, 54), scale=twinkle(6)),
        layer(3, 'sparkle right', sparkle(8), position=(140, 40), scale=twinkle(26)),
        layer(4, 'cup', cup(AMBER, OCHRE, PALE_GOLD), position=(92, 112),
              scale=animated([(0, [96, 96, 100]), (30, [104, 104, 100]), (60, [96, 96, 100])])),
        layer(5, 'halo', [group(ellipse(0, 0, 170, 170), fill(PALE_GOLD, 0.35))], position=(96, 104)),
    ])


def losing_cup():
    falling = layer(1, 'arrow', arrow(RED, False), opacity=fade())
    falling['ks']['p'] = travel(160, 50, 140)
    write_lottie('losing_cup', [
        falling,
        layer(2, 'cup', cup(DULL, DULL_DARK, WHITE), position=(92, 112),
              rotation=animated([(0, 0), (8, -4), (16, 4), (24, 0), (60, 0)])),
        layer(3, 'halo', [group(ellipse(0, 0, 170, 170), fill(RED, 0.08))], position=(96, 104)),
    ])


# ---- Money ---------------------------------------------------------------------------------

def banknote():
    return [group(ellipse(0, 0, 14, 14), stroke(WHITE, 2.5)),
            group(rect(0, 0, 54, 28, 4), fill(GREEN)),
            group(rect(0, 0, 62, 34, 5), fill(LIGHT_GREEN))]


def coin():
    return [group(rect(0, 0, 4, 12, 2), fill(OCHRE)),
            group(ellipse(0, 0, 26, 26), fill(AMBER)),
            group(ellipse(0, 0, 32, 32), fill(OCHRE))]


def money():
    layers = [
        layer(1, 'note 1', banknote(), position=(50, 0), rotation=animated([(0, -14), (30, 14), (60, -14)])),
        layer(2, 'coin 1', coin(), position=(30, 0)),
        layer(3, 'note 2', banknote(), position=(60, 0), rotation=animated([(0, 18), (30, -10), (60, 18)])),
        layer(4, 'coin 2', coin(), position=(76, 0)),
    ]
    starts = [(50, -120, 14), (30, -20, -10), (60, 40, -12), (76, -80, 10)]
    for each, (x, start, sway) in zip(layers, starts):
        each['ks']['p'] = animated([(0, [x, start, 0]), (30, [x + sway, start + 110, 0]), (60, [x, start + 220, 0])])
    write_lottie('money', layers, width=100)


# ---- The hourglass (GIF) -------------------------------------------------------------------

def hourglass_frame(level, turn):
    """level: 0 (all sand above) to 1 (all below); turn: 0..1 of the half turn at the end."""
    size = 120
    c = Canvas(size, [DARK_TEAL, AMBER, PALE_TEAL, '#0E6E74'])
    angle = math.pi * turn

    def rot(x, y):
        dx, dy = x - 60, y - 60
        return (60 + dx * math.cos(angle) - dy * math.sin(angle), 60 + dx * math.sin(angle) + dy * math.cos(angle))

    def poly(points, index):
        c.polygon([rot(x, y) for x, y in points], index)

    c.circle(60, 60, 56, 3)
    poly([(30, 16), (90, 16), (90, 24), (30, 24)], 4)
    poly([(30, 96), (90, 96), (90, 104), (30, 104)], 4)
    poly([(36, 24), (84, 24), (64, 60), (84, 96), (36, 96), (56, 60)], 1)
    poly([(40, 27), (80, 27), (62, 58), (58, 58)], 3)
    poly([(58, 62), (62, 62), (80, 93), (40, 93)], 3)
    top = 1 - level
    if top > 0.02:
        y = 58 - 28 * top
        half = 2 + 18 * top
        poly([(60 - half, y), (60 + half, y), (62, 58), (58, 58)], 2)
    if level > 0.02:
        y = 93 - 28 * level
        half = 20 - 16 * (1 - level)
        poly([(60 - half, y), (60 + half, y), (80, 93), (40, 93)], 2)
    if 0 < level < 1 and turn == 0:
        c.line([(60, 60), (60, 92)], 2, 2)
    return c


def season_hourglass():
    frames = [hourglass_frame(i / 23, 0) for i in range(24)]
    frames += [hourglass_frame(1, i / 6) for i in range(1, 7)]
    write_gif(os.path.join(ROOT, 'gifs', 'season_hourglass.gif'), frames, delay_cs=8)


# ---- Still pictures (SVG) ------------------------------------------------------------------

def write_svg(name, text):
    write_text(os.path.join(ROOT, 'images', name + '.svg'), text)


def season_background():
    rays = ''.join(
        f'<path d="M160 150 L{160 + 260 * math.cos(math.radians(a)):.1f} {150 - 260 * math.sin(math.radians(a)):.1f} '
        f'L{160 + 260 * math.cos(math.radians(a + 7)):.1f} {150 - 260 * math.sin(math.radians(a + 7)):.1f}Z" '
        f'fill="#FFFFFF" opacity="0.35"/>' for a in range(8, 180, 18))
    write_svg('season_background', svg(320, 160, (
        '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{DARK_TEAL}" stop-opacity="0.45"/>'
        f'<stop offset="1" stop-color="{PALE_TEAL}"/></linearGradient></defs>'
        '<rect width="320" height="160" rx="16" fill="url(#sky)"/>' + rays +
        '<path d="M0 132 Q60 104 120 126 T240 122 T320 116 V160 H0Z" fill="#1BC5CF" opacity="0.35"/>'
        '<path d="M0 146 Q80 124 160 142 T320 136 V160 H0Z" fill="#159EA6" opacity="0.45"/>')))


def spiral_background():
    points = []
    for i in range(0, 361):
        t = i / 360 * 4 * math.pi
        r = 4 + 52 * i / 360
        points.append(f'{60 + r * math.cos(t):.1f} {60 + r * math.sin(t):.1f}')
    write_svg('spiral_background', svg(120, 120, (
        f'<circle cx="60" cy="60" r="58" fill="{PALE_GOLD}" opacity="0.35"/>'
        f'<path d="M{" L".join(points)}" fill="none" stroke="{AMBER}" stroke-width="3" opacity="0.55" '
        'stroke-linecap="round"/>')))


def star(cx, cy, outer, inner):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + 36 * i)
        points.append(f'{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}')
    return 'M' + ' L'.join(points) + 'Z'


def medal(name, body, dark, number):
    write_svg(name, svg(48, 48, (
        '<path d="M14 2 L22 20 L17 22 L8 4Z" fill="#E2574C"/>'
        '<path d="M34 2 L26 20 L31 22 L40 4Z" fill="#3A8FD6"/>'
        f'<circle cx="24" cy="31" r="15" fill="{dark}"/>'
        f'<circle cx="24" cy="31" r="12" fill="{body}"/>'
        f'<path d="{star(24, 31, 7, 3)}" fill="{dark}"/>'
        + ''.join(f'<circle cx="{24 - 4 * (number - 1) + 8 * i}" cy="43.5" r="1.4" fill="{dark}"/>'
                  for i in range(number)))))


def main():
    os.makedirs(os.path.join(ROOT, 'lottie'), exist_ok=True)
    winning_cup()
    losing_cup()
    money()
    season_hourglass()
    season_background()
    spiral_background()
    medal('medal_first', '#FFD54F', '#C99700', 1)
    medal('medal_second', '#E0E0E0', '#9E9E9E', 2)
    medal('medal_third', '#F0A868', '#B0652A', 3)


if __name__ == '__main__':
    main()
