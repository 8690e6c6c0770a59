#!/usr/bin/env python3
"""Draws the tribes' pictures in the flat style of the counter's pictures: the directory's
and the room's icons, the war walk-through's pictures, backgrounds and animations, and the
promises' composer and moderation pictures.

    python3 scripts/draw_tribe_pictures.py                      # writes the SVG, Lottie and GIF files
    python3 scripts/draw_tribe_pictures.py --render /tmp/svg_to_png  # and renders the PNG files

Icons used as SVG are written to their asset path; a picture used as PNG is drawn under
assets/sources/<path>.svg at two or three times the size it is shown at, and rendered to
assets/<path>.png by the given build of scripts/svg_to_png.cpp (only these pictures), then
made smaller with pngquant when it is installed (build svg_to_png as drawing_common says). The
two Lottie files use only what Qt Lottie plays; drawing_common writes them and draws and
encodes the two GIF files."""
import math
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drawing_common import (BRIGHT_GREEN, CHARCOAL, CRIMSON, DARK_TEAL, GOLD, GOLD_DARK, GOLD_LIGHT,  # noqa: E402
                            LIME, ROOT, SRC, STEEL, STEEL_DARK, SUN, TEAL, WOOD, Canvas, animated, ellipse, fill,
                            group, layer, path, rect, stroke, svg, write_gif, write_lottie, write_text)

# The pictures this script renders to PNG (their sources under assets/sources/).
PNG_PICTURES = ['icons/group_png', 'icons/right_arrow', 'icons/check_mark', 'icons/gold_star', 'icons/versus',
                'icons/tribe_pin', 'images/tribe_header_bg', 'images/battle_score_bg', 'images/battle_score',
                'images/left_sword', 'images/right_word', 'images/vs_tribes', 'images/winner']


def asset(rel, width, height, body, view=None):
    """An SVG used as it is: assets/<rel>."""
    write_text(os.path.join(ROOT, rel), svg(width, height, body, view))


def source(rel, width, height, body, view):
    """A picture used as PNG: drawn at width x height, rendered to assets/<rel>.png."""
    write_text(os.path.join(SRC, rel + '.svg'), svg(width, height, body, view))


def star_points(cx, cy, r, inner=0.45, points=5):
    pts = []
    for i in range(points * 2):
        rad = r if i % 2 == 0 else r * inner
        a = math.pi / points * i - math.pi / 2
        pts.append(f'{cx + rad * math.cos(a):.2f},{cy + rad * math.sin(a):.2f}')
    return ' '.join(pts)


def sword(angle, cx, cy, length, blade=STEEL, edge=STEEL_DARK, guard=GOLD, grip=WOOD):
    """A sword drawn upright around (0, 0), its point up, turned by angle about (cx, cy)."""
    half = length / 2
    w = length * 0.06
    return (f'<g transform="translate({cx} {cy}) rotate({angle})">'
            f'<path d="M{-w} {half * 0.35} V{-half * 0.78} L0 {-half} L{w} {-half * 0.78} V{half * 0.35} Z" fill="{blade}"/>'
            f'<path d="M0 {-half} L{w} {-half * 0.78} V{half * 0.35} H0 Z" fill="{edge}"/>'
            f'<rect x="{-w * 3.4}" y="{half * 0.35}" width="{w * 6.8}" height="{w * 1.3}" rx="{w * 0.6}" fill="{guard}"/>'
            f'<rect x="{-w * 0.8}" y="{half * 0.35 + w * 1.3}" width="{w * 1.6}" height="{half * 0.45}" rx="{w * 0.5}" fill="{grip}"/>'
            f'<circle cy="{half * 0.35 + w * 1.3 + half * 0.45 + w * 0.6}" r="{w * 1.1}" fill="{guard}"/></g>')


# ---- Icons used as SVG ------------------------------------------------------------------

def icons():
    # The directory's "View my tribe" button: a black crown on the yellow button.
    asset('icons/crown.svg', 24, 24,
          '<path d="M3.2 17.5 L2 7.2 L7.4 11 L12 4.2 L16.6 11 L22 7.2 L20.8 17.5 Z" fill="#1E1E1E"/>'
          '<rect x="3.2" y="18.8" width="17.6" height="2.6" rx="1.1" fill="#1E1E1E"/>'
          '<circle cx="2" cy="6.4" r="1.5" fill="#1E1E1E"/><circle cx="12" cy="3.4" r="1.5" fill="#1E1E1E"/>'
          '<circle cx="22" cy="6.4" r="1.5" fill="#1E1E1E"/>'
          f'<circle cx="12" cy="13.2" r="1.7" fill="{SUN}"/>')
    # The directory's search button: a white magnifying glass.
    asset('icons/search.svg', 24, 24,
          '<circle cx="10.5" cy="10.5" r="6.2" fill="none" stroke="#FFFFFF" stroke-width="2.4"/>'
          '<path d="M15.2 15.2 L20.6 20.6" fill="none" stroke="#FFFFFF" stroke-width="2.8" stroke-linecap="round"/>')
    # A tribe's cups: a yellow cup with two handles.
    asset('icons/yellow_cup.svg', 24, 24,
          f'<path d="M6 3.5 H18 V9 C18 13 15.4 15.4 12 15.6 C8.6 15.4 6 13 6 9 Z" fill="{SUN}"/>'
          f'<path d="M12 3.5 H18 V9 C18 13 15.4 15.4 12 15.6 Z" fill="{GOLD_DARK}" opacity="0.35"/>'
          f'<path d="M6 5.5 C2.4 5.5 2.6 11.4 7 11.8 M18 5.5 C21.6 5.5 21.4 11.4 17 11.8" fill="none" '
          f'stroke="{SUN}" stroke-width="1.8" stroke-linecap="round"/>'
          f'<rect x="10.6" y="15.4" width="2.8" height="3.2" fill="{GOLD_DARK}"/>'
          f'<rect x="7.2" y="18.4" width="9.6" height="2.8" rx="1" fill="{SUN}"/>'
          f'<path d="M8.4 5.6 V8.8 C8.4 10.6 9.2 11.8 10.2 12.6" fill="none" stroke="#FFFFFF" stroke-width="1.1" '
          f'stroke-linecap="round" opacity="0.7"/>')
    # The form's steppers: a solid teal arrow each way.
    arrow = 'M15.5 4.5 L7 12 L15.5 19.5 C16.6 20.4 18 19.6 18 18.2 V5.8 C18 4.4 16.6 3.6 15.5 4.5 Z'
    asset('icons/arrow_left.svg', 24, 24, f'<path d="{arrow}" fill="{DARK_TEAL}"/>')
    asset('icons/arrow_right.svg', 24, 24, f'<path d="{arrow}" fill="{DARK_TEAL}" transform="matrix(-1 0 0 1 24 0)"/>')
    # The first rank's climb in the war result.
    asset('icons/small_arrow_up.svg', 12, 12,
          f'<path d="M6 1.5 L11 7.5 H7.8 V10.5 H4.2 V7.5 H1 Z" fill="{BRIGHT_GREEN}" stroke="#1E7F28" stroke-width="0.6" '
          f'stroke-linejoin="round"/>')
    # The war button's crossed swords, white blades on the green button.
    asset('icons/swords_svg.svg', 40, 40,
          sword(45, 20, 20, 34, blade='#FFFFFF', edge='#D5E6D8', guard=GOLD_LIGHT, grip='#5A3E2B')
          + sword(-45, 20, 20, 34, blade='#FFFFFF', edge='#D5E6D8', guard=GOLD_LIGHT, grip='#5A3E2B'))
    # Copy the tribe's tag: two sheets, one over the other.
    asset('icons/copy.svg', 24, 24,
          f'<rect x="8.5" y="8.5" width="12" height="12.5" rx="2.6" fill="none" stroke="{DARK_TEAL}" stroke-width="2"/>'
          f'<path d="M15.5 5.5 V5.4 C15.5 4 14.5 3 13.1 3 H6 C4.6 3 3.5 4 3.5 5.4 V13.5 C3.5 14.9 4.6 16 6 16 H6.2" '
          f'fill="none" stroke="{DARK_TEAL}" stroke-width="2" stroke-linecap="round"/>')
    # The voice message's button (tinted by the view).
    asset('icons/pause.svg', 24, 24,
          '<rect x="6" y="4.5" width="4.2" height="15" rx="1.6" fill="#000000"/>'
          '<rect x="13.8" y="4.5" width="4.2" height="15" rx="1.6" fill="#000000"/>')
    asset('icons/play_voice.svg', 24, 24,
          '<path d="M7.5 4.8 C7.5 3.7 8.7 3 9.7 3.6 L19.3 10.7 C20.2 11.3 20.2 12.7 19.3 13.3 L9.7 20.4 '
          'C8.7 21 7.5 20.3 7.5 19.2 Z" fill="#000000"/>')
    # The message options' "Reactions List": a raised thumb.
    asset('icons/like.svg', 24, 24,
          f'<path d="M7.5 10.5 L11.2 3.6 C12.6 3.6 13.8 4.8 13.5 6.4 L12.9 9.6 H18.6 C20 9.6 21 10.9 20.7 12.2 '
          f'L19.2 18.6 C19 19.6 18.1 20.4 17 20.4 H7.5 Z" fill="none" stroke="{CHARCOAL}" stroke-width="1.8" '
          f'stroke-linejoin="round"/>'
          f'<rect x="3" y="10.5" width="4.5" height="9.9" rx="1.2" fill="none" stroke="{CHARCOAL}" stroke-width="1.8"/>')
    # A "more" icon: three dots over each other.
    asset('icons/more_options.svg', 24, 24,
          ''.join(f'<circle cx="12" cy="{y}" r="2.1" fill="{CHARCOAL}"/>' for y in (5, 12, 19)))
    # The composer's hashtag button: a green "#".
    asset('icons/hashtag_icon.svg', 24, 24,
          '<path d="M9.6 3.5 L7.6 20.5 M16.4 3.5 L14.4 20.5 M4 8.8 H20.5 M3.5 15.2 H20" fill="none" '
          'stroke="#3FAB60" stroke-width="2.2" stroke-linecap="round"/>')


# ---- Pictures used as PNG ---------------------------------------------------------------

def room_icons():
    """The tribe room's line icons, drawn in black for the views to tint."""
    line = 'fill="none" stroke="#000000" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"'
    # Reply: an arrow turning back to the start over a rising tail.
    asset('icons/reply.svg', 24, 24, f'<path d="M9 6 3 12l6 6M3 12h11a7 7 0 0 1 7 7" {line}/>')
    # The mention button: an at sign.
    asset('icons/mention_at.svg', 24, 24,
          f'<g {line}><circle cx="12" cy="12" r="3.6"/>'
          f'<path d="M15.6 9v4.2a2.7 2.7 0 0 0 5.4 0V12a9 9 0 1 0-3.6 7.2"/></g>')
    # The send bar's send arrow: a paper dart flying to the right (mirrored in Arabic by the view).
    asset('icons/send_arrow.svg', 24, 24, '<path d="M3.4 20.4 21 12 3.4 3.6v6.5L15 12 3.4 13.9z" fill="#000000"/>')
    # The way down to the newest message: a rounded chevron pointing down.
    asset('icons/keyboard_arrow_down.svg', 24, 24, f'<path d="m7 9.5 5 5 5-5" {line}/>')
    # A member's online mark: a round dot.
    asset('icons/circle.svg', 24, 24, '<circle cx="12" cy="12" r="10" fill="#000000"/>')
    # The report reasons' radio marks: a ring, and the ring around a dot for the chosen one.
    ring = '<circle cx="12" cy="12" r="8.5" fill="none" stroke="#000000" stroke-width="2"/>'
    asset('icons/radio_button_unchecked.svg', 24, 24, ring)
    asset('icons/radio_button_checked.svg', 24, 24, ring + '<circle cx="12" cy="12" r="5" fill="#000000"/>')
    # A voice message that could not be played: an exclamation mark in a ring.
    asset('icons/error_outline.svg', 24, 24,
          f'<circle cx="12" cy="12" r="9" {line}/><path d="M12 7.5v5.5" {line}/>'
          '<circle cx="12" cy="16.6" r="1.25" fill="#000000"/>')


def png_icons():
    # The members' pill: three people in white (shown at 16, drawn at 48).
    person = lambda x, y, s, o: (f'<g opacity="{o}"><circle cx="{x}" cy="{y}" r="{3.2 * s}" fill="#FFFFFF"/>'
                                 f'<path d="M{x - 6 * s} {y + 11 * s} C{x - 6 * s} {y + 5 * s} {x + 6 * s} {y + 5 * s} '
                                 f'{x + 6 * s} {y + 11 * s} Z" fill="#FFFFFF"/></g>')
    source('icons/group_png', 48, 48, person(5.6, 9, 0.75, 0.75) + person(18.4, 9, 0.75, 0.75) + person(12, 7.6, 1, 1),
           '0 0 24 24')
    # The tribes' back button: a dark arrow to the right on a yellow disc (mirrored in English).
    source('icons/right_arrow', 120, 120,
           f'<circle cx="20" cy="20" r="19" fill="{SUN}"/>'
           f'<circle cx="20" cy="20" r="19" fill="none" stroke="{GOLD_DARK}" stroke-width="1.2" opacity="0.6"/>'
           f'<path d="M10.5 20 H28 M21.5 13 L28.5 20 L21.5 27" fill="none" stroke="{CHARCOAL}" stroke-width="3.4" '
           f'stroke-linecap="round" stroke-linejoin="round"/>', '0 0 40 40')
    # A done task and a ready tribe: a white tick on a green disc.
    source('icons/check_mark', 96, 96,
           f'<circle cx="16" cy="16" r="15" fill="{BRIGHT_GREEN}"/><circle cx="16" cy="16" r="12.6" fill="{LIME}" opacity="0.45"/>'
           '<path d="M9 16.4 L14 21.2 L23.2 11.4" fill="none" stroke="#FFFFFF" stroke-width="3.4" '
           'stroke-linecap="round" stroke-linejoin="round"/>', '0 0 32 32')
    # Points: a gold star with a light face.
    source('icons/gold_star', 72, 72,
           f'<polygon points="{star_points(12, 12.8, 11.4, 0.48)}" fill="{GOLD_DARK}" stroke="{GOLD_DARK}" '
           f'stroke-width="1.2" stroke-linejoin="round"/>'
           f'<polygon points="{star_points(12, 12.8, 9.6, 0.48)}" fill="{GOLD}"/>'
           f'<polygon points="{star_points(12, 12.8, 6, 0.48)}" fill="{GOLD_LIGHT}"/>', '0 0 24 24')
    # The duel's divider: "VS" in yellow and red over a spark.
    source('icons/versus', 120, 120,
           f'<polygon points="{star_points(30, 30, 28, 0.55, 8)}" fill="{CRIMSON}" opacity="0.9"/>'
           f'<polygon points="{star_points(30, 30, 21, 0.6, 8)}" fill="#E8502E"/>'
           f'<text x="30" y="39" font-family="sans-serif" font-size="26" font-weight="bold" font-style="italic" '
           f'text-anchor="middle" fill="{GOLD_LIGHT}" stroke="#5A1414" stroke-width="1.4" paint-order="stroke">VS</text>',
           '0 0 60 60')
    # The pinned bar: a red push pin, slanted.
    source('icons/tribe_pin', 48, 48,
           '<g transform="rotate(35 8 8)">'
           f'<rect x="4.6" y="1.2" width="6.8" height="2.2" rx="1" fill="{CRIMSON}"/>'
           '<path d="M5.6 3.2 H10.4 L11 7.8 C12.6 8.6 13.2 9.6 13.2 10.6 H2.8 C2.8 9.6 3.4 8.6 5 7.8 Z" fill="#E04848"/>'
           '<path d="M8 10.6 V15.4" stroke="#6B7780" stroke-width="1.3" stroke-linecap="round"/></g>', '0 0 16 16')


def tribe_header_bg():
    """The directory's title band, 360 x 72 drawn twice as large: tents, palms and dunes at
    the trailing end (left in Arabic; the view mirrors it in English), faint enough for the
    light and the dark band. The dunes follow the band's rounded bottom corner (radius 24)."""
    body = [f'<g opacity="0.32">',
            f'<path d="M0 46 C40 40 80 50 120 58 C160 66 200 62 240 64 C260 66 280 70 300 72 H24 A24 24 0 0 1 0 48 Z" fill="{DARK_TEAL}"/>',
            f'<path d="M0 48 C30 60 110 58 170 66 C200 69 220 70 250 72 H24 A24 24 0 0 1 0 48 Z" fill="{TEAL}"/>',
            # two tents
            f'<path d="M40 58 L62 30 L84 58 Z" fill="{DARK_TEAL}"/><path d="M62 30 L66 58 H58 Z" fill="#FFFFFF" opacity="0.5"/>',
            f'<path d="M88 60 L104 40 L120 60 Z" fill="{TEAL}"/>',
            # a flag on its pole
            f'<path d="M62 30 V14" stroke="{DARK_TEAL}" stroke-width="1.6"/><path d="M62 14 L76 18 L62 22 Z" fill="{SUN}"/>',
            # a palm
            f'<path d="M150 62 C150 50 152 40 156 30" fill="none" stroke="{DARK_TEAL}" stroke-width="3" stroke-linecap="round"/>']
    for a in (-150, -110, -70, -30, 10):
        r = math.radians(a)
        ex, ey = 156 + 16 * math.cos(r), 30 + 16 * math.sin(r) + 5
        body.append(f'<path d="M156 30 Q{156 + 9 * math.cos(r):.1f} {30 + 9 * math.sin(r) - 4:.1f} {ex:.1f} {ey:.1f}" '
                    f'fill="none" stroke="{DARK_TEAL}" stroke-width="2.4" stroke-linecap="round"/>')
    # stars over the camp
    for x, y, r in ((20, 14, 3), (110, 12, 2.4), (190, 20, 2.6), (230, 10, 2)):
        body.append(f'<polygon points="{star_points(x, y, r)}" fill="{SUN}"/>')
    body.append('</g>')
    source('images/tribe_header_bg', 720, 144, '\n'.join(body), '0 0 360 72')


def battle_score_bg():
    """The war header's ground, the screen's width by 0.4 of its height: a night field split
    between the two camps, with rays from the middle."""
    rays = []
    for k in range(16):
        a0 = math.radians(k * 22.5)
        a1 = math.radians(k * 22.5 + 9)
        rays.append(f'<path d="M180 130 L{180 + 420 * math.cos(a0):.1f} {130 + 420 * math.sin(a0):.1f} '
                    f'L{180 + 420 * math.cos(a1):.1f} {130 + 420 * math.sin(a1):.1f} Z"/>')
    body = (
        '<defs><linearGradient id="night" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#0E3B4A"/><stop offset="1" stop-color="#0B2430"/></linearGradient>'
        '<radialGradient id="glow" cx="0.5" cy="0.47" r="0.5">'
        '<stop offset="0" stop-color="#FFD34D" stop-opacity="0.55"/><stop offset="1" stop-color="#FFD34D" stop-opacity="0"/>'
        '</radialGradient></defs>'
        '<rect width="360" height="276" fill="url(#night)"/>'
        f'<path d="M0 0 H200 L160 276 H0 Z" fill="{DARK_TEAL}" opacity="0.35"/>'
        f'<path d="M200 0 H360 V276 H160 Z" fill="{CRIMSON}" opacity="0.28"/>'
        f'<g fill="#FFFFFF" opacity="0.06">{"".join(rays)}</g>'
        '<ellipse cx="180" cy="130" rx="170" ry="120" fill="url(#glow)"/>'
        f'<path d="M0 236 C60 220 120 226 180 236 C240 246 300 240 360 228 V276 H0 Z" fill="#081A22" opacity="0.8"/>'
        + ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" opacity="0.5"/>'
                  for x, y, r in ((24, 30, 1.2), (70, 80, 1), (120, 20, 1.4), (250, 24, 1.1), (310, 70, 1.3),
                                  (336, 20, 1), (40, 150, 1), (320, 160, 1.2))))
    source('images/battle_score_bg', 720, 552, body, '0 0 360 276')


def battle_score():
    """The scoreboard both tribes' badges and names sit on: a gold-edged plate, the user's
    camp in teal at one end and the opponent's in red at the other, a flash between them; a
    round frame for each badge and a band under it for the name."""
    body = (
        '<defs><linearGradient id="plate" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#27465E"/><stop offset="1" stop-color="#10263A"/></linearGradient></defs>'
        f'<rect x="4" y="10" width="320" height="124" rx="18" fill="{GOLD_DARK}"/>'
        '<rect x="8" y="14" width="312" height="116" rx="15" fill="url(#plate)"/>'
        f'<path d="M23 14 H156 L144 130 H23 A15 15 0 0 1 8 115 V29 A15 15 0 0 1 23 14 Z" fill="{DARK_TEAL}" opacity="0.55"/>'
        f'<path d="M172 14 H305 A15 15 0 0 1 320 29 V115 A15 15 0 0 1 305 130 H184 Z" fill="{CRIMSON}" opacity="0.5"/>'
        '<rect x="18" y="98" width="120" height="24" rx="12" fill="#0B1C2A" opacity="0.6"/>'
        '<rect x="190" y="98" width="120" height="24" rx="12" fill="#0B1C2A" opacity="0.6"/>'
        f'<path d="M170 2 L150 66 H166 L156 138 L184 56 H168 L178 2 Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="1.5" '
        'stroke-linejoin="round"/>'
        f'<circle cx="78" cy="54" r="32" fill="#0B1C2A" stroke="{GOLD}" stroke-width="3"/>'
        f'<circle cx="250" cy="54" r="32" fill="#0B1C2A" stroke="{GOLD}" stroke-width="3"/>'
        + ''.join(f'<polygon points="{star_points(x, y, 4)}" fill="{GOLD_LIGHT}"/>'
                  for x, y in ((128, 30), (200, 30), (26, 30), (302, 30))))
    source('images/battle_score', 656, 280, body, '0 0 328 140')


def single_swords():
    # The duel's two swords, one raised to each side.
    source('images/left_sword', 160, 160, sword(-40, 40, 40, 74), '0 0 80 80')
    source('images/right_word', 160, 160, sword(40, 40, 40, 74), '0 0 80 80')


def vs_tribes():
    """The announcement's picture: two camps split by a flash, a frame for each badge."""
    body = (
        f'<path d="M14 8 H160 L136 112 H14 A10 10 0 0 1 4 102 V18 A10 10 0 0 1 14 8 Z" fill="{DARK_TEAL}"/>'
        f'<path d="M168 8 H286 A10 10 0 0 1 296 18 V102 A10 10 0 0 1 286 112 H144 Z" fill="{CRIMSON}"/>'
        '<path d="M14 8 H160 L152 44 H4 V18 A10 10 0 0 1 14 8 Z" fill="#FFFFFF" opacity="0.12"/>'
        '<path d="M168 8 H286 A10 10 0 0 1 296 18 V44 H160 Z" fill="#FFFFFF" opacity="0.12"/>'
        f'<path d="M164 2 L144 58 H158 L140 118 L176 50 H160 L172 2 Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="1.5" '
        'stroke-linejoin="round"/>'
        '<rect x="40" y="22" width="56" height="56" rx="10" fill="#FFFFFF" opacity="0.25"/>'
        '<rect x="204" y="22" width="56" height="56" rx="10" fill="#FFFFFF" opacity="0.25"/>')
    source('images/vs_tribes', 600, 240, body, '0 0 300 120')


def winner():
    """The winning tribe's card: a gold cup between two laurel branches."""
    leaves = []
    for side in (-1, 1):
        for k in range(6):
            # From under the cup up along its side, each leaf along the branch.
            a = math.radians(100 + 22 * k) if side < 0 else math.radians(80 - 22 * k)
            x, y = 60 + 46 * math.cos(a), 58 + 40 * math.sin(a)
            rot = math.degrees(a) + 90
            leaves.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="4" ry="9" transform="rotate({rot:.0f} {x:.1f} {y:.1f})" '
                          f'fill="{BRIGHT_GREEN}"/>')
    body = (''.join(leaves)
            + f'<path d="M36 22 H84 V44 C84 62 74 72 60 73 C46 72 36 62 36 44 Z" fill="{GOLD}"/>'
            f'<path d="M60 22 H84 V44 C84 62 74 72 60 73 Z" fill="{GOLD_DARK}" opacity="0.35"/>'
            f'<path d="M36 28 C22 28 22 52 40 54 M84 28 C98 28 98 52 80 54" fill="none" stroke="{GOLD}" stroke-width="5" '
            'stroke-linecap="round"/>'
            f'<rect x="55" y="72" width="10" height="14" fill="{GOLD_DARK}"/>'
            f'<rect x="42" y="86" width="36" height="10" rx="3" fill="{GOLD}"/>'
            f'<rect x="36" y="96" width="48" height="10" rx="3" fill="{WOOD}"/>'
            f'<polygon points="{star_points(60, 42, 11)}" fill="#FFFFFF" opacity="0.9"/>'
            + ''.join(f'<polygon points="{star_points(x, y, r)}" fill="{GOLD_LIGHT}"/>'
                      for x, y, r in ((22, 14, 5), (100, 12, 4), (106, 84, 3.4), (14, 84, 3))))
    source('images/winner', 240, 240, body, '0 0 120 120')


def rows_bg():
    """Rows of soft teal bands: the announcement's title ground and the duel's backdrop."""
    rows = []
    for k in range(8):
        y = 6 + k * 15
        rows.append(f'<rect x="{-20 + (k % 2) * 14}" y="{y}" width="{400 - (k % 3) * 30}" height="8" rx="4" '
                    f'fill="{DARK_TEAL if k % 2 else TEAL}" opacity="{0.10 + 0.04 * (k % 3):.2f}"/>')
    asset('images/rows_bg.svg', 360, 120, ''.join(rows))


def promise_pictures():
    # Sent for review: a written sheet going off on a paper plane, a teal tick on it.
    asset('images/create_promise_success.svg', 240, 180,
          f'<ellipse cx="120" cy="160" rx="84" ry="10" fill="{DARK_TEAL}" opacity="0.15"/>'
          '<rect x="62" y="28" width="100" height="124" rx="10" fill="#FFFFFF" stroke="#A5CFD1" stroke-width="3"/>'
          + ''.join(f'<rect x="78" y="{y}" width="{w}" height="7" rx="3.5" fill="#CCE9EB"/>'
                    for y, w in ((50, 68), (66, 56), (82, 64), (98, 44)))
          + f'<circle cx="158" cy="124" r="28" fill="{DARK_TEAL}"/>'
          '<path d="M145 124 L154 133 L171 115" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" '
          'stroke-linejoin="round"/>'
          f'<path d="M176 34 L222 18 L204 62 L194 48 Z" fill="{TEAL}"/><path d="M194 48 L222 18 L190 58 Z" fill="{DARK_TEAL}"/>'
          f'<path d="M170 56 C156 62 150 70 148 80" fill="none" stroke="{TEAL}" stroke-width="2.5" stroke-dasharray="5 5" '
          'stroke-linecap="round"/>'
          + ''.join(f'<polygon points="{star_points(x, y, r)}" fill="{SUN}"/>' for x, y, r in ((40, 50, 7), (30, 112, 5), (210, 96, 5))))
    # Nothing waiting: an empty tray with an hourglass over it.
    asset('images/empty_pending_promises.svg', 240, 180,
          f'<ellipse cx="120" cy="160" rx="90" ry="10" fill="{DARK_TEAL}" opacity="0.15"/>'
          '<path d="M40 104 L64 64 H176 L200 104 V146 C200 152 196 156 190 156 H50 C44 156 40 152 40 146 Z" '
          'fill="#E3F3F2" stroke="#A5CFD1" stroke-width="3" stroke-linejoin="round"/>'
          '<path d="M40 104 H88 C88 116 100 124 120 124 C140 124 152 116 152 104 H200" fill="none" stroke="#A5CFD1" '
          'stroke-width="3" stroke-linejoin="round"/>'
          f'<g transform="translate(120 52)"><rect x="-22" y="-40" width="44" height="7" rx="3.5" fill="{DARK_TEAL}"/>'
          f'<rect x="-22" y="33" width="44" height="7" rx="3.5" fill="{DARK_TEAL}"/>'
          '<path d="M-17 -33 H17 C17 -14 4 -6 4 0 C4 6 17 14 17 33 H-17 C-17 14 -4 6 -4 0 C-4 -6 -17 -14 -17 -33 Z" '
          'fill="#FFFFFF" stroke="#A5CFD1" stroke-width="2.5"/>'
          f'<path d="M-10 -22 H10 C8 -14 2 -10 0 -6 C-2 -10 -8 -14 -10 -22 Z" fill="{SUN}"/>'
          f'<path d="M0 2 V20 M-10 28 C-6 22 6 22 10 28 Z" stroke="{SUN}" stroke-width="2" fill="{SUN}"/></g>')


# ---- Lottie animations ------------------------------------------------------------------

def timer_animation():
    """A stopwatch whose hand goes once round and whose face beats as a second ends."""
    beat = animated([(0, [100, 100, 100]), (27, [100, 100, 100]), (30, [106, 106, 100]), (34, [100, 100, 100]),
                     (57, [100, 100, 100]), (60, [106, 106, 100])])
    ticks = [group(rect(round(62 * math.cos(math.radians(a)), 2), round(62 * math.sin(math.radians(a)), 2),
                        10 if a % 90 == 0 else 6, 10 if a % 90 == 0 else 6, 3), fill(DARK_TEAL))
             for a in range(0, 360, 30)]
    write_lottie('timer_animation', [
        layer(1, 'cap', [group(ellipse(0, 0, 14, 14), fill(CHARCOAL))], position=(100, 110)),
        layer(2, 'hand', [group(rect(0, -26, 7, 54, 3.5), fill(CRIMSON))], position=(100, 110),
              rotation=animated([(0, 0), (60, 360)])),
        layer(3, 'ticks', ticks, position=(100, 110)),
        layer(4, 'face', [group(ellipse(0, 0, 148, 148), fill('#FFFFFF')),
                          group(ellipse(0, 0, 164, 164), fill(DARK_TEAL)),
                          group(rect(0, -90, 26, 16, 4), fill(DARK_TEAL)),
                          group(rect(0, -100, 40, 12, 6), fill(TEAL)),
                          group(rect(58, -72, 16, 10, 4), fill(TEAL))],
              position=(100, 110), scale=beat),
    ])


def cup_animation():
    """The duel's prize: a gold cup that rises and settles, stars twinkling round it."""
    cup_shapes = [
        group(rect(0, 50, 16, 20, 2), fill(GOLD_DARK)),
        group(rect(0, 64, 56, 12, 4), fill(GOLD)),
        group(rect(0, 76, 70, 12, 4), fill(WOOD)),
        group(path([[-44, -48], [44, -48], [44, -10], [0, 42], [-44, -10]],
                   curves=[([0, 0], [0, 0]), ([0, 0], [0, 0]), ([0, -10], [0, 0]), ([30, 0], [-30, 0]),
                           ([0, 0], [0, -10])]), fill(GOLD)),
        group(ellipse(-54, -22, 30, 40), stroke(GOLD, 8)),
        group(ellipse(54, -22, 30, 40), stroke(GOLD, 8)),
    ]
    star_path = []
    for i in range(8):
        rad = 12 if i % 2 == 0 else 4
        a = math.pi / 4 * i - math.pi / 2
        star_path.append([round(rad * math.cos(a), 2), round(rad * math.sin(a), 2)])
    twinkle = lambda offset: animated([(0, [0, 0, 100]), (offset, [0, 0, 100]), (offset + 10, [120, 120, 100]),
                                       (offset + 20, [0, 0, 100]), (60, [0, 0, 100])])
    write_lottie('cup', [
        layer(1, 'shine', [group(path([[-30, -40], [-18, -40], [-22, 0], [-30, -10]]), fill('#FFFFFF', 0.55))],
              position=(100, 100), scale=animated([(0, [100, 100, 100]), (60, [100, 100, 100])])),
        layer(2, 'star1', [group(path(star_path), fill(GOLD_LIGHT))], position=(40, 48), scale=twinkle(6)),
        layer(3, 'star2', [group(path(star_path), fill(GOLD_LIGHT))], position=(164, 60), scale=twinkle(22)),
        layer(4, 'star3', [group(path(star_path), fill(GOLD_LIGHT))], position=(152, 150), scale=twinkle(36)),
        layer(5, 'cup', cup_shapes, position=(100, 100),
              scale=animated([(0, [60, 60, 100]), (14, [108, 108, 100]), (22, [96, 96, 100]), (30, [100, 100, 100]),
                              (60, [100, 100, 100])])),
        layer(6, 'glow', [group(ellipse(0, 0, 170, 170), fill(GOLD, 0.25))], position=(100, 100),
              scale=animated([(0, [80, 80, 100]), (30, [105, 105, 100]), (60, [80, 80, 100])])),
    ])


# ---- Animated GIF pictures --------------------------------------------------------------

def search_loading_gif():
    """Searching for an opponent: radar rings going out and a magnifier going round."""
    frames = []
    n = 16
    for i in range(n):
        c = Canvas(120, [TEAL, DARK_TEAL, '#FFFFFF', GOLD, '#BDEFF2'])
        for k in range(3):
            r = 14 + ((i / n + k / 3) % 1) * 44
            if r > 16:
                outer, inner = r, r - 3
                c.paint(5, lambda x, y, o=outer, q=inner: q * q <= (x - 60) ** 2 + (y - 60) ** 2 <= o * o,
                        (60 - outer, 60 - outer, 60 + outer, 60 + outer))
        c.circle(60, 60, 10, 1)
        a = 2 * math.pi * i / n
        mx, my = 60 + 22 * math.cos(a), 60 + 22 * math.sin(a)
        c.line([(mx + 11, my + 11), (mx + 24, my + 24)], 7, 4)
        c.circle(mx, my, 16, 2)
        c.circle(mx, my, 11, 3)
        frames.append(c)
    write_gif(os.path.join(ROOT, 'gifs', 'search_loading.gif'), frames, delay_cs=7)


def sword_polygon(cx, cy, length, angle):
    half = length / 2
    w = length * 0.06
    pts = [(-w, half * 0.35), (-w, -half * 0.78), (0, -half), (w, -half * 0.78), (w, half * 0.35)]
    return rotate_points(pts, cx, cy, angle), half, w


def rotate_points(points, cx, cy, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in points]


def draw_sword(canvas, cx, cy, length, angle):
    blade, half, w = sword_polygon(cx, cy, length, angle)
    canvas.polygon(blade, 1)
    canvas.polygon(rotate_points([(0, -half), (w, -half * 0.78), (w, half * 0.35), (0, half * 0.35)], cx, cy, angle), 2)
    guard = rotate_points([(-w * 3.4, half * 0.35), (w * 3.4, half * 0.35)], cx, cy, angle)
    canvas.line(guard, w * 1.4, 3)
    grip = rotate_points([(0, half * 0.35), (0, half * 0.8)], cx, cy, angle)
    canvas.line(grip, w * 1.6, 4)
    pommel = rotate_points([(0, half * 0.86)], cx, cy, angle)[0]
    canvas.circle(pommel[0], pommel[1], w * 1.1, 3)


def swords_gif():
    """The war announced: two swords swing in, clash with a spark, and part a little."""
    frames = []
    n = 16
    for i in range(n):
        c = Canvas(120, [STEEL, STEEL_DARK, GOLD, WOOD, '#FFD34D', '#FFF3B0'])
        t = i / n
        swing = 30 + 15 * (1 - math.cos(2 * math.pi * t)) / 2
        draw_sword(c, 60, 64, 100, -swing)
        draw_sword(c, 60, 64, 100, swing)
        if i in (7, 8, 9):
            r = (14, 20, 12)[i - 7]
            pts = [(60 + (r if k % 2 == 0 else r * 0.4) * math.cos(math.pi / 4 * k - math.pi / 2),
                    40 + (r if k % 2 == 0 else r * 0.4) * math.sin(math.pi / 4 * k - math.pi / 2)) for k in range(8)]
            c.polygon(pts, 5)
            c.circle(60, 40, r * 0.3, 6)
        frames.append(c)
    write_gif(os.path.join(ROOT, 'gifs', 'swords.gif'), frames, delay_cs=6)


def render(renderer):
    with tempfile.TemporaryDirectory() as folder:
        for rel in PNG_PICTURES:
            os.makedirs(os.path.join(folder, os.path.dirname(rel)), exist_ok=True)
            shutil.copy(os.path.join(SRC, rel + '.svg'), os.path.join(folder, rel + '.svg'))
        subprocess.run([renderer, folder, ROOT, os.path.join(ROOT, 'fonts')], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
    if shutil.which('pngquant'):
        subprocess.run(['pngquant', '--force', '--skip-if-larger', '--strip', '--ext', '.png', '--quality', '70-95']
                       + [os.path.join(ROOT, rel + '.png') for rel in PNG_PICTURES], check=False)


def main():
    room_icons()
    icons()
    png_icons()
    tribe_header_bg()
    battle_score_bg()
    battle_score()
    single_swords()
    vs_tribes()
    winner()
    rows_bg()
    promise_pictures()
    timer_animation()
    cup_animation()
    search_loading_gif()
    swords_gif()
    if len(sys.argv) == 3 and sys.argv[1] == '--render':
        render(sys.argv[2])


if __name__ == '__main__':
    main()
