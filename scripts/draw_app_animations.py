#!/usr/bin/env python3
"""Draws the small Lottie animations of the sign-in pages, the battle tours and the forum in
the flat style of the counter's animations (drawing_common's shape helpers):

    python3 scripts/draw_app_animations.py

assets/lottie/question_mark.json  a question mark on a teal disc, rocking (login help entry)
assets/lottie/otp_code.json       a letter whose code appears digit by digit (code pages)
assets/lottie/outlined_info.json  an outlined "i" in a ring that breathes (one tour at a time)
assets/lottie/warning.json        an amber warning triangle that shakes (complete your info)
assets/lottie/clock.json          a small clock whose hands turn (closed forum category)
assets/lottie/done_post.json      a post card that a green tick stamps (post sent for review)
assets/lottie/not_found.json      a magnifier searching over an empty page (no posts)
assets/lottie/support.json        a teal face in a headset with a microphone, breathing
                                  (the support button and pages)"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drawing_common import (AMBER, BLUE_BLACK, DARK_TEAL, GREEN, INK, PAPER_LINE, ROOT, TEAL, WHITE, animated,  # noqa: E402
                            ellipse, fill, group, layer, path, rect, stroke, write_lottie)


def keys(*pairs):
    return animated(list(pairs))


def scale_keys(*pairs):
    return animated([(t, [v, v, 100]) for t, v in pairs])


def question_glyph(colour, width):
    # The hook of the question mark and its dot, around (0, 0) in a box of about 60.
    hook = path([[-16, -14], [0, -30], [16, -14], [0, 4], [0, 14]], closed=False,
                curves=[([0, 0], [0, -10]), ([-10, 0], [10, 0]), ([0, -10], [0, 10]), ([0, -6], [0, 0]), ([0, 0], [0, 0])])
    return [group(hook, stroke(colour, width)), group(ellipse(0, 30, width * 1.2, width * 1.2), fill(colour))]


def question_mark():
    write_lottie('question_mark', [
        layer(1, 'mark', question_glyph(WHITE, 11), rotation=keys((0, -10), (30, 10), (60, -10))),
        layer(2, 'disc', [group(ellipse(0, 0, 130, 130), fill(TEAL))],
              scale=scale_keys((0, 96), (30, 104), (60, 96))),
        layer(3, 'halo', [group(ellipse(0, 0, 180, 180), fill(TEAL, 0.2))],
              scale=scale_keys((0, 82), (30, 106), (60, 82))),
    ])


def otp_code():
    # The letter, then the code's four digits appear one after another over it.
    digits = []
    for n in range(4):
        start = 8 + n * 8
        digits.append(layer(1 + n, f'digit{n}', [group(ellipse(0, 0, 12, 12), fill(WHITE))],
                            position=(122 + n * 15, 30),
                            scale=scale_keys((0, 0), (start, 0), (start + 5, 130), (start + 8, 100), (52, 100), (58, 0),
                                             (60, 0))))
    write_lottie('otp_code', digits + [
        layer(5, 'code', [group(rect(0, 0, 76, 34, 9), fill(AMBER))], position=(145, 30),
              scale=scale_keys((0, 0), (6, 108), (10, 100), (54, 100), (60, 0))),
        layer(6, 'flap', [group(path([[-66, -44], [0, 4], [66, -44]], closed=False), stroke(TEAL, 5))],
              position=(100, 90)),
        layer(7, 'letter', [group(rect(0, 0, 140, 96, 10), fill(WHITE), stroke(TEAL, 5))], position=(100, 90),
              scale=scale_keys((0, 100), (30, 104), (60, 100))),
        layer(8, 'shadow', [group(ellipse(0, 0, 140, 12), fill('#000000', 0.08))], position=(100, 142)),
    ], height=150)


def outlined_info():
    write_lottie('outlined_info', [
        layer(1, 'letter', [group(ellipse(0, -26, 14, 14), fill(DARK_TEAL)),
                            group(path([[0, -8], [0, 30]], closed=False), stroke(DARK_TEAL, 11))],
              scale=scale_keys((0, 92), (30, 104), (60, 92))),
        layer(2, 'ring', [group(ellipse(0, 0, 128, 128), stroke(DARK_TEAL, 9))],
              scale=scale_keys((0, 92), (30, 104), (60, 92))),
        layer(3, 'halo', [group(ellipse(0, 0, 128, 128), stroke(TEAL, 4))],
              scale=scale_keys((0, 100), (44, 146), (60, 146)), opacity=keys((0, 80), (44, 0), (60, 0))),
    ])


def warning():
    triangle = path([[0, -62], [66, 52], [-66, 52]],
                    curves=[([-6, 0], [6, 0]), ([0, -6], [-4, 6]), ([4, 6], [0, -6])])
    shake = keys((0, 0), (6, -8), (12, 8), (18, -6), (24, 5), (30, 0), (60, 0))
    write_lottie('warning', [
        layer(1, 'mark', [group(path([[0, -26], [0, 14]], closed=False), stroke(WHITE, 12)),
                          group(ellipse(0, 34, 13, 13), fill(WHITE))], position=(100, 108), rotation=shake),
        layer(2, 'triangle', [group(triangle, fill(AMBER))], position=(100, 108), rotation=shake),
        layer(3, 'halo', [group(ellipse(0, 0, 170, 170), fill(AMBER, 0.18))], position=(100, 104),
              scale=scale_keys((0, 84), (30, 104), (60, 84))),
    ])


def clock():
    # One turn of the minute hand, a twelfth of the hour hand's, each loop.
    write_lottie('clock', [
        layer(1, 'pin', [group(ellipse(0, 0, 14, 14), fill(INK))]),
        layer(2, 'minutes', [group(path([[0, 6], [0, -56]], closed=False), stroke(TEAL, 8))],
              rotation=keys((0, 0), (60, 360))),
        layer(3, 'hours', [group(path([[0, 6], [0, -36]], closed=False), stroke(INK, 10))],
              rotation=keys((0, 0), (60, 30))),
        layer(4, 'ticks', [group(path([[0, -74], [0, -64]], closed=False), path([[74, 0], [64, 0]], closed=False),
                                 path([[0, 74], [0, 64]], closed=False), path([[-74, 0], [-64, 0]], closed=False),
                                 stroke(DARK_TEAL, 7))]),
        layer(5, 'face', [group(ellipse(0, 0, 176, 176), fill(WHITE), stroke(DARK_TEAL, 12))]),
    ])


def done_post():
    lines = [group(rect(-8, -34 + 22 * n, 76 - 18 * (n % 2), 10, 5), fill(PAPER_LINE)) for n in range(4)]
    # The card and its text come in together, then the badge and its tick stamp it.
    arrive = scale_keys((0, 70), (12, 104), (18, 100), (60, 100))
    fade_in = keys((0, 0), (8, 100), (60, 100))
    write_lottie('done_post', [
        layer(1, 'tick', [group(path([[-20, 2], [-5, 17], [22, -12]], closed=False), stroke(WHITE, 9))],
              position=(138, 138),
              scale=scale_keys((0, 0), (24, 0), (34, 116), (40, 100), (60, 100))),
        layer(2, 'badge', [group(ellipse(0, 0, 70, 70), fill(GREEN), stroke(WHITE, 6))], position=(138, 138),
              scale=scale_keys((0, 0), (18, 0), (28, 112), (34, 100), (60, 100))),
        layer(3, 'text', lines + [group(ellipse(-40, -56, 22, 22), fill(TEAL)),
                                  group(rect(-4, -56, 40, 9, 4.5), fill(TEAL, 0.5))],
              position=(94, 96), scale=arrive, opacity=fade_in),
        layer(4, 'card', [group(rect(0, 0, 120, 150, 14), fill(WHITE), stroke(TEAL, 5))], position=(94, 96),
              scale=arrive, opacity=fade_in),
    ])


def not_found():
    # The magnifier sweeps over a blank page and back.
    sweep = animated([(0, [84, 92, 0]), (20, [124, 84, 0]), (40, [104, 118, 0]), (60, [84, 92, 0])])
    glass = [group(path([[28, 28], [56, 56]], closed=False), stroke(INK, 14)),
             group(ellipse(0, 0, 62, 62), fill(TEAL, 0.18), stroke(DARK_TEAL, 10))]
    mark = layer(1, 'glass', glass)
    mark['ks']['p'] = sweep
    lines = [group(rect(0, -30 + 20 * n, 70 - 20 * (n % 2), 9, 4.5), fill(PAPER_LINE)) for n in range(4)]
    write_lottie('not_found', [
        mark,
        layer(2, 'lines', lines, position=(100, 104)),
        layer(3, 'page', [group(rect(0, 0, 116, 146, 14), fill(WHITE), stroke(PAPER_LINE, 5))], position=(100, 104)),
        layer(4, 'disc', [group(ellipse(0, 0, 184, 184), fill(TEAL, 0.12))], position=(100, 104),
              scale=scale_keys((0, 96), (30, 102), (60, 96))),
    ])


def support():
    # The face and its headset breathe together.
    breathe = scale_keys((0, 100), (30, 108), (60, 100))
    band = path([[-70, -4], [0, -74], [70, -4]], closed=False,
                curves=[([0, 0], [0, -38]), ([-38, 0], [38, 0]), ([0, -38], [0, 0])])
    write_lottie('support', [
        layer(1, 'face', [group(ellipse(-22, -10, 14, 14), fill(WHITE)),
                          group(ellipse(22, -10, 14, 14), fill(WHITE)),
                          group(rect(0, 25, 44, 10, 5), fill(WHITE)),
                          group(ellipse(0, 0, 120, 120), fill(TEAL))], scale=breathe),
        layer(2, 'headset', [group(rect(-70, 0, 18, 44, 8), fill(BLUE_BLACK)),
                             group(rect(70, 0, 18, 44, 8), fill(BLUE_BLACK)),
                             group(band, stroke(BLUE_BLACK, 8)),
                             group(path([[70, 20], [66, 48], [50, 55]], closed=False,
                                        curves=[([0, 0], [0, 0]), ([0, -10], [-2, 6]), ([8, 0], [0, 0])]),
                                   stroke(BLUE_BLACK, 5)),
                             group(rect(50, 55, 40, 8, 4), fill(BLUE_BLACK))], scale=breathe),
    ])


def main():
    os.makedirs(os.path.join(ROOT, 'lottie'), exist_ok=True)
    question_mark()
    otp_code()
    outlined_info()
    warning()
    clock()
    done_post()
    not_found()
    support()


if __name__ == '__main__':
    main()
