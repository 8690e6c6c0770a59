#!/usr/bin/env python3
"""Draws the pictures and icons of the first pages (splash, unlock, drawer), the counter's
follow-up and start banner, the battle tours and the forum, in the flat style of the
counter's pictures:

    python3 scripts/draw_app_pictures.py      # writes the SVG files (icons and sources)
    QT_QPA_PLATFORM=offscreen /tmp/svg_to_png /tmp/app_pictures assets assets/fonts   # see below

Pictures used as PNG are written as sources to assets/sources/<path>.svg, each at two or three
times the size it is shown at, and rendered to assets/<path>.png (render only these: the
script also copies them to /tmp/app_pictures/, the folder given to svg_to_png above, which
is built as drawing_common says; then
`pngquant --force --ext .png --strip` them). Icons used as SVG are written to their asset
path directly.

PNG pictures (source size / shown size):
  images/splash_backgroud          720 x 1380 / the screen    the splash page's sky and waves
  images/splash_logo               540 x 540 / half the width the round product mark
  images/tamsel_logo_wide          480 x 240 / 80 x 40        the mark and the name, in white
  icons/green_wave, icons/red_wave 248 x 192 / 124 x 96       the follow-up answers' backgrounds
  images/failure                   216 x 216 / 72 x 72        a cracked shield (a failed tour)
  images/counter_rocket            288 x 360 / 96 x 120       the start banner's rocket
  images/start_banner_background   660 x 300 / width x 150    the start banner's teal ground
  images/lock                      300 x 300 / 150 x 150      a closed padlock
  images/posts_limit               356 x 278 / 178 x 139      a full stack of posts and a stop mark
  images/graph                     240 x 120 / the value box  a faint rising chart"""
import math
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drawing_common import (AMBER, DARK_TEAL, GREEN, INK, MID_GREY, ORANGE, RED, ROOT, SRC, TEAL,  # noqa: E402
                            WHITE, icon, svg, write_text)

RENDER = '/tmp/app_pictures'


# ---- The product mark ------------------------------------------------------------------
# A rising sun over calm water: a fresh start, one day at a time. Drawn in a 120 box.

def mark(ground, ink):
    return (f'<circle cx="60" cy="60" r="58" fill="{ground}"/>'
            f'<path d="M30 72 A30 30 0 0 1 90 72 Z" fill="{ink}"/>'
            f'<path d="M22 82 H98" stroke="{ink}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M34 94 H86" stroke="{ink}" stroke-width="5" stroke-linecap="round" stroke-opacity="0.6"/>'
            f'<path d="M48 105 H72" stroke="{ink}" stroke-width="4" stroke-linecap="round" stroke-opacity="0.35"/>'
            f'<path d="M60 26 V35 M37 35 L42 42 M83 35 L78 42" stroke="{ink}" stroke-width="4" stroke-linecap="round"/>')


def splash_background():
    return svg(720, 1380, f'''<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#E8FAFB"/><stop offset="0.55" stop-color="#C4F0F3"/><stop offset="1" stop-color="#8EE0E6"/>
</linearGradient></defs>
<rect width="360" height="690" fill="url(#sky)"/>
<circle cx="300" cy="90" r="140" fill="{TEAL}" fill-opacity="0.08"/>
<circle cx="40" cy="210" r="90" fill="{TEAL}" fill-opacity="0.06"/>
<path d="M0 560 C90 520 170 600 260 565 C310 545 340 550 360 556 V690 H0 Z" fill="{TEAL}" fill-opacity="0.22"/>
<path d="M0 610 C80 585 160 640 250 615 C300 600 335 605 360 612 V690 H0 Z" fill="{TEAL}" fill-opacity="0.35"/>''',
               (360, 690))


def splash_logo():
    return svg(540, 540, f'''<circle cx="60" cy="60" r="60" fill="{TEAL}" fill-opacity="0.12"/>
<g transform="translate(6 6) scale(0.9)">{mark(WHITE, TEAL)}</g>
<circle cx="60" cy="60" r="49" fill="none" stroke="{TEAL}" stroke-width="3"/>''', (120, 120))


def logo_wide():
    # The mark on the left, a thin rule and the name, all in white for the teal grounds.
    return svg(480, 240, f'''<g transform="translate(4 20)">{mark(WHITE, TEAL)}</g>
<rect x="136" y="44" width="4" height="72" rx="2" fill="{WHITE}" fill-opacity="0.6"/>
<text x="154" y="99" font-family="Almarai" font-size="46" font-weight="bold" fill="{WHITE}">Tamsel</text>''',
               (320, 160))


# ---- Counter, home and battle tours -----------------------------------------------------

def wave(top, bottom):
    return svg(248, 192, f'''<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>
<rect width="124" height="96" rx="16" fill="url(#g)"/>
<path d="M0 60 C20 46 40 72 64 60 S104 44 124 56 V80 Q124 96 108 96 H16 Q0 96 0 80 Z" fill="{WHITE}" fill-opacity="0.16"/>
<path d="M0 74 C24 62 44 86 70 74 S108 62 124 72 V80 Q124 96 108 96 H16 Q0 96 0 80 Z" fill="{WHITE}" fill-opacity="0.14"/>
<path d="M0 30 C22 16 40 38 64 28 S102 14 124 24" fill="none" stroke="{WHITE}" stroke-opacity="0.18" stroke-width="3"/>''',
               (124, 96))


def failure():
    return svg(216, 216, f'''<circle cx="60" cy="60" r="56" fill="{RED}" fill-opacity="0.10"/>
<circle cx="60" cy="60" r="44" fill="{RED}" fill-opacity="0.14"/>
<path d="M60 22 L88 32 V56 C88 74 76 88 60 96 C44 88 32 74 32 56 V32 Z" fill="{WHITE}" stroke="{RED}" stroke-width="4" stroke-linejoin="round"/>
<path d="M60 24 L54 44 L64 54 L55 70 L62 94" fill="none" stroke="{RED}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>
<circle cx="92" cy="88" r="15" fill="{RED}"/>
<path d="M86 82 L98 94 M98 82 L86 94" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>''', (120, 120))


def counter_rocket():
    return svg(288, 360, f'''<path d="M48 118 C36 104 38 92 42 84 H54 C58 92 60 104 48 118 Z" fill="{AMBER}"/>
<path d="M48 108 C42 100 43 93 45 88 H51 C53 93 54 100 48 108 Z" fill="{ORANGE}"/>
<path d="M30 62 L16 84 L18 92 L34 82 Z" fill="{RED}"/>
<path d="M66 62 L80 84 L78 92 L62 82 Z" fill="{RED}"/>
<path d="M48 4 C66 18 70 44 66 84 H30 C26 44 30 18 48 4 Z" fill="{WHITE}"/>
<path d="M48 4 C58 12 63 24 65 38 H31 C33 24 38 12 48 4 Z" fill="#E0504A"/>
<path d="M48 84 V4 C66 18 70 44 66 84 Z" fill="#000000" fill-opacity="0.06"/>
<rect x="40" y="84" width="16" height="6" rx="2" fill="#5B6770"/>
<circle cx="48" cy="54" r="10" fill="{TEAL}" stroke="#5B6770" stroke-width="3"/>
<circle cx="45" cy="51" r="3" fill="{WHITE}" fill-opacity="0.7"/>''', (96, 120))


def start_banner_background():
    return svg(660, 300, f'''<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0">
<stop offset="0" stop-color="{DARK_TEAL}"/><stop offset="1" stop-color="{TEAL}"/></linearGradient></defs>
<rect width="330" height="150" fill="url(#g)"/>
<g fill="{WHITE}">
<circle cx="300" cy="18" r="62" fill-opacity="0.07"/><circle cx="300" cy="18" r="38" fill-opacity="0.07"/>
<circle cx="36" cy="150" r="70" fill-opacity="0.06"/><circle cx="196" cy="132" r="26" fill-opacity="0.05"/>
</g>
<path d="M0 104 C60 84 110 126 170 106 S270 80 330 98" fill="none" stroke="{WHITE}" stroke-opacity="0.10" stroke-width="6"/>
<path d="M0 122 C70 102 120 142 180 124 S280 100 330 116" fill="none" stroke="{WHITE}" stroke-opacity="0.08" stroke-width="4"/>
<g fill="{WHITE}" fill-opacity="0.35">
<circle cx="150" cy="20" r="2"/><circle cx="232" cy="54" r="1.6"/><circle cx="118" cy="62" r="1.4"/>
<circle cx="262" cy="110" r="2"/><circle cx="84" cy="28" r="1.6"/><circle cx="210" cy="16" r="1.2"/>
</g>''', (330, 150))


# ---- Forum ------------------------------------------------------------------------------

def lock():
    return svg(300, 300, f'''<circle cx="75" cy="75" r="72" fill="{TEAL}" fill-opacity="0.10"/>
<path d="M48 66 V46 A27 27 0 0 1 102 46 V66" fill="none" stroke="#7A8A93" stroke-width="12" stroke-linecap="round"/>
<path d="M48 66 V46 A27 27 0 0 1 75 19" fill="none" stroke="{WHITE}" stroke-opacity="0.35" stroke-width="4" stroke-linecap="round"/>
<rect x="30" y="62" width="90" height="70" rx="14" fill="{AMBER}"/>
<rect x="30" y="62" width="45" height="70" rx="14" fill="{WHITE}" fill-opacity="0.18"/>
<circle cx="75" cy="90" r="9" fill="{INK}"/>
<path d="M75 94 V112" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>''', (150, 150))


def posts_limit():
    def card(x, y, shade):
        return (f'<rect x="{x}" y="{y}" width="92" height="58" rx="9" fill="{shade}" stroke="#C9D6DC" stroke-width="2"/>'
                f'<circle cx="{x + 14}" cy="{y + 14}" r="6" fill="{TEAL}"/>'
                f'<rect x="{x + 25}" y="{y + 10}" width="40" height="7" rx="3.5" fill="{TEAL}" fill-opacity="0.5"/>'
                f'<rect x="{x + 10}" y="{y + 28}" width="70" height="6" rx="3" fill="#C9D6DC"/>'
                f'<rect x="{x + 10}" y="{y + 40}" width="50" height="6" rx="3" fill="#C9D6DC"/>')
    octagon = ' '.join(f'{134 + 24 * math.cos(math.radians(22.5 + 45 * k)):.1f},'
                       f'{95 + 24 * math.sin(math.radians(22.5 + 45 * k)):.1f}' for k in range(8))
    return svg(356, 278, f'''<ellipse cx="89" cy="128" rx="74" ry="8" fill="#000000" fill-opacity="0.07"/>
{card(30, 58, '#F3F7F8')}{card(38, 38, '#F8FBFB')}{card(46, 18, WHITE)}
<polygon points="{octagon}" fill="{RED}" stroke="{WHITE}" stroke-width="4"/>
<rect x="120" y="90" width="28" height="10" rx="3" fill="{WHITE}"/>''', (178, 139))


def graph():
    points = [(0, 50), (14, 44), (28, 46), (42, 34), (56, 38), (70, 24), (84, 28), (98, 14), (120, 8)]
    line = ' '.join(f'{x},{y}' for x, y in points)
    return svg(240, 120, f'''<polygon points="0,60 {line} 120,60" fill="{TEAL}" fill-opacity="0.10"/>
<polyline points="{line}" fill="none" stroke="{TEAL}" stroke-opacity="0.35" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round"/>''',
               (120, 60))


# ---- Icons (SVG assets) -----------------------------------------------------------------

def incognito(ink):
    # A hat over round glasses, the forum's sign of an anonymous author, in a 24 box.
    return (f'<path d="M4 11.5 H20" stroke="{ink}" stroke-width="1.8" stroke-linecap="round"/>'
            f'<path d="M6.5 11 L8.3 5.6 C8.5 5 9.1 4.8 9.6 5.1 L12 6.2 L14.4 5.1 C14.9 4.8 15.5 5 15.7 5.6 L17.5 11 Z" fill="{ink}"/>'
            f'<circle cx="8.5" cy="16" r="2.6" fill="none" stroke="{ink}" stroke-width="1.8"/>'
            f'<circle cx="15.5" cy="16" r="2.6" fill="none" stroke="{ink}" stroke-width="1.8"/>'
            f'<path d="M11.1 15.6 C11.7 15.1 12.3 15.1 12.9 15.6" fill="none" stroke="{ink}" stroke-width="1.5" stroke-linecap="round"/>')


HEART = ('M12 20.6l-1.3-1.2C6 15.1 3 12.4 3 8.9 3 6.1 5.1 4 7.8 4c1.6 0 3.1.7 4.2 1.9C13.1 4.7 14.6 4 16.2 4 '
         '18.9 4 21 6.1 21 8.9c0 3.5-3 6.2-7.7 10.5L12 20.6z')


def line_icon(body, colour=TEAL, width=1.8):
    return icon(f'<g fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
                f'stroke-linejoin="round">{body}</g>')


PICTURE = '<rect x="3" y="4" width="18" height="16" rx="3"/><circle cx="9" cy="9.5" r="1.8"/><path d="M3.5 17.5 9 12.5l3.5 3 3-2.5 5 4"/>'

ICONS = {
    # Likes: the full heart (red) and the outline (neutral, white in dark mode by tint).
    'icons/heart_fill': icon(f'<path d="{HEART}" fill="#FF0000"/>'),
    'icons/heart_line': icon(f'<path d="{HEART}" fill="none" stroke="#5E6B73" stroke-width="1.8" stroke-linejoin="round"/>'),
    # Anonymous authors: a grey disc with the hat and glasses.
    'icons/anonymous': icon(f'<circle cx="12" cy="12" r="12" fill="#DDE3E6"/>'
                            f'<g transform="translate(2.4 2.6) scale(0.8)">{incognito("#5E6B73")}</g>'),
    # The comment composer's anonymous switch thumb, on (teal) and off (grey).
    'icons/anonymous_switch_on': icon(f'<circle cx="12" cy="12" r="12" fill="{TEAL}"/>'
                                      f'<g transform="translate(3 3) scale(0.75)">{incognito(WHITE)}</g>'),
    'icons/anonymous_switch_off': icon(f'<circle cx="12" cy="12" r="12" fill="{MID_GREY}"/>'
                                       f'<g transform="translate(3 3) scale(0.75)">{incognito(WHITE)}</g>'),
    # The post composer's anonymous row.
    'icons/anonymous_post': icon(f'<circle cx="12" cy="12" r="12" fill="{TEAL}" fill-opacity="0.15"/>'
                                 f'<g transform="translate(3 3) scale(0.75)">{incognito(DARK_TEAL)}</g>'),
    'icons/comment_image': line_icon(PICTURE),
    'icons/image': line_icon(PICTURE),
    'icons/record': line_icon('<rect x="9" y="3" width="6" height="11" rx="3"/><path d="M5.5 11a6.5 6.5 0 0 0 13 0M12 17.5V21M9 21h6"/>'),
    'icons/pause_record': icon(f'<circle cx="12" cy="12" r="10" fill="none" stroke="{AMBER}" stroke-width="1.8"/>'
                               f'<rect x="8.5" y="7.5" width="2.4" height="9" rx="1.2" fill="{AMBER}"/>'
                               f'<rect x="13.1" y="7.5" width="2.4" height="9" rx="1.2" fill="{AMBER}"/>'),
    'icons/play_record': icon(f'<circle cx="12" cy="12" r="10" fill="none" stroke="{GREEN}" stroke-width="1.8"/>'
                              f'<path d="M10 7.8v8.4a.6.6 0 0 0 .9.5l6.3-4.2a.6.6 0 0 0 0-1l-6.3-4.2a.6.6 0 0 0-.9.5z" fill="{GREEN}"/>'),
    # A paper plane, white, for the round send buttons.
    'icons/send': icon(f'<path d="M21.2 2.8 2.9 10.2c-.7.3-.7 1.3 0 1.6l6.4 2.6 2.6 6.4c.3.7 1.3.7 1.6 0z" fill="{WHITE}"/>'
                       f'<path d="m9.6 14.4 5.6-5.6" stroke="{TEAL}" stroke-width="1.4" stroke-linecap="round"/>'),
    # The member page's statistics.
    'icons/posts': line_icon('<rect x="4" y="3" width="16" height="18" rx="3"/><path d="M8 8h8M8 12h8M8 16h5"/>'),
    'icons/comments': line_icon('<path d="M4 5h11a2 2 0 0 1 2 2v6a2 2 0 0 1-2 2H9l-4 3v-3H4a2 2 0 0 1-2-2V7a2 2 0 0 1 2-2z"/>'
                                '<path d="M17 9h3a2 2 0 0 1 2 2v5a2 2 0 0 1-2 2h-1v3l-3.5-3H12"/>'),
    'icons/reactions': line_icon('<path d="M12 19.5l-1-.9C6.8 14.8 4 12.4 4 9.3 4 6.9 5.9 5 8.2 5c1.4 0 2.8.7 3.8 1.8"/>'
                                 '<path d="M17 4v6M14 7h6"/><path d="M12 19.5l1-.9c2.3-2.1 4.3-3.9 5.3-5.6"/>'),
    'icons/acquired': line_icon('<path d="M12 13.5l-.8-.7C8.3 10.3 6.5 8.7 6.5 6.6 6.5 5 7.8 3.7 9.4 3.7c.9 0 1.9.5 2.6 1.2.7-.7 1.7-1.2 2.6-1.2 1.6 0 2.9 1.3 2.9 2.9 0 2.1-1.8 3.7-4.7 6.2z"/>'
                                '<path d="M2.5 15.5h3l4 2.5h5a1.5 1.5 0 0 0 0-3H11"/><path d="M14.5 17.5l4.8-2.6a1.5 1.5 0 0 1 1.7 2.4L15 21.5H8l-5.5-2"/>'),
}

IMAGES_SVG = {
    # The report sheet's "sent": a shield with a tick, small sparkles around it.
    'images/report_success': svg(120, 120, f'''<circle cx="60" cy="60" r="56" fill="{TEAL}" fill-opacity="0.12"/>
<path d="M60 20 L90 31 V56 C90 76 77 91 60 99 C43 91 30 76 30 56 V31 Z" fill="{TEAL}"/>
<path d="M60 20 L90 31 V56 C90 76 77 91 60 99 Z" fill="{DARK_TEAL}" fill-opacity="0.35"/>
<path d="M45 58 L56 69 L76 47" fill="none" stroke="{WHITE}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M100 24 l2.5 6 6 2.5 -6 2.5 -2.5 6 -2.5 -6 -6 -2.5 6 -2.5z" fill="{AMBER}"/>
<path d="M18 84 l1.8 4.2 4.2 1.8 -4.2 1.8 -1.8 4.2 -1.8 -4.2 -4.2 -1.8 4.2 -1.8z" fill="{AMBER}"/>
<circle cx="22" cy="30" r="3" fill="{TEAL}"/><circle cx="101" cy="88" r="2.5" fill="{TEAL}"/>'''),
}

SOURCES = {
    'images/splash_backgroud': splash_background,
    'images/splash_logo': splash_logo,
    'images/tamsel_logo_wide': logo_wide,
    'icons/green_wave': lambda: wave('#2FD159', '#12993A'),
    'icons/red_wave': lambda: wave('#E0504A', '#A51F1F'),
    'images/failure': failure,
    'images/counter_rocket': counter_rocket,
    'images/start_banner_background': start_banner_background,
    'images/lock': lock,
    'images/posts_limit': posts_limit,
    'images/graph': graph,
}


def main():
    shutil.rmtree(RENDER, ignore_errors=True)
    for rel, draw in SOURCES.items():
        text = draw()
        write_text(os.path.join(SRC, rel + '.svg'), text)
        write_text(os.path.join(RENDER, rel + '.svg'), text)
    for rel, text in {**ICONS, **IMAGES_SVG}.items():
        write_text(os.path.join(ROOT, rel + '.svg'), text)


if __name__ == '__main__':
    main()
