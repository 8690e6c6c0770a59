#!/usr/bin/env python3
"""Draws the pictures of the library's screens and of the administration pages in the flat
style of the counter's pictures:

    python3 scripts/draw_admin_and_library_pictures.py
    mkdir -p /tmp/advertisement/images && cp assets/sources/images/advertisement_badge.svg /tmp/advertisement/images/
    QT_QPA_PLATFORM=offscreen /tmp/svg_to_png /tmp/advertisement assets   # svg_to_png: see drawing_common

assets/icons/download_progress.svg     a book whose page an arrow comes down to (the download dialog)
assets/icons/list.svg                  three bulleted lines (a library category's book count)
assets/icons/arrow_forward.svg         an arrow with its shaft, pointing forward (the library's
                                       "View More")
assets/lottie/wifi.json                a wireless signal whose waves light up one by one (a book
                                       that cannot be opened without a connection)
assets/icons/calendar_field_icon.svg   a calendar page (the form's date field)
assets/icons/promises_time_icon.svg    a clock face (the form's time field)
assets/icons/send_notification.svg    a paper plane (an announcement's Send entry)
assets/icons/timer_stop.svg            a stopwatch holding a stop square (the set-aside requests)
assets/icons/close_outline.svg         a cross in a ring (a report's Ignore)
assets/icons/delete_outline.svg        an outlined bin (a report's Delete)
assets/icons/mute_outline.svg          a speaker with a cross (a report's Mute)
assets/sources/images/advertisement_badge.svg  a megaphone in a ring, white on the pop-up's
                                       coloured circle; rendered to assets/images/advertisement_badge.png
                                       at 100 x 100"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drawing_common import (DEEP_TEAL, GREY, ROOT, SRC, TEAL, WHITE, animated, ellipse, fill, group,  # noqa: E402
                            layer, path, stroke, svg, write_lottie, write_text)


def write(path_, body, size, view):
    write_text(path_, svg(size, size, body, (view, view)))


def line_icon(name, body, stroke_colour, width=1.8, size=24):
    """An outlined icon of 24 units: round joins and ends, drawn in one colour."""
    write(os.path.join(ROOT, 'icons', name + '.svg'),
          f'<g fill="none" stroke="{stroke_colour}" stroke-width="{width}" stroke-linecap="round" '
          f'stroke-linejoin="round">{body}</g>', size=size, view=24)


def small_icons():
    line_icon('list', '<path d="M9 6h11M9 12h11M9 18h11"/>'
         f'<circle cx="4.5" cy="6" r="1.3" fill="{DEEP_TEAL}" stroke="none"/>'
         f'<circle cx="4.5" cy="12" r="1.3" fill="{DEEP_TEAL}" stroke="none"/>'
         f'<circle cx="4.5" cy="18" r="1.3" fill="{DEEP_TEAL}" stroke="none"/>', DEEP_TEAL)
    line_icon('arrow_forward', '<path d="M4.5 12h15M13.5 6l6 6-6 6"/>', '#000000', 2.2)
    line_icon('calendar_field_icon', '<rect x="3.5" y="5" width="17" height="15.5" rx="2.5"/>'
         '<path d="M3.5 10h17M8 3v4M16 3v4"/>'
         f'<g fill="{TEAL}" stroke="none"><circle cx="8" cy="13.8" r="1.1"/><circle cx="12" cy="13.8" r="1.1"/>'
         '<circle cx="16" cy="13.8" r="1.1"/><circle cx="8" cy="17.3" r="1.1"/><circle cx="12" cy="17.3" r="1.1"/></g>',
         TEAL)
    line_icon('promises_time_icon', '<circle cx="12" cy="12" r="8.5"/><path d="M12 7.5V12l3 2"/>'
         '<path d="M12 3.5v1.2M20.5 12h-1.2M12 20.5v-1.2M3.5 12h1.2" stroke-width="1.4"/>', TEAL)
    line_icon('send_notification', '<path d="M20.5 3.5 3.5 10.5l7 3 3 7Z"/><path d="m10.5 13.5 4.5-4.5"/>', '#000000', 1.6)
    line_icon('timer_stop', '<circle cx="12" cy="13.5" r="7.5"/><path d="M10 3h4M12 3v3M18.2 6.8l1.3-1.3"/>'
         f'<rect x="9.5" y="11" width="5" height="5" rx="1" fill="{WHITE}" stroke="none"/>', WHITE)
    line_icon('close_outline', '<circle cx="12" cy="12" r="8.5"/><path d="m9 9 6 6M15 9l-6 6"/>', GREY, 1.6)
    line_icon('delete_outline', '<path d="M4.5 6.5h15M9.5 6.5V4.5h5v2M6.5 6.5l.9 12.6a1.5 1.5 0 0 0 1.5 1.4h6.2'
         'a1.5 1.5 0 0 0 1.5-1.4l.9-12.6M10 10.5v6M14 10.5v6"/>', GREY, 1.6)
    line_icon('mute_outline', '<path d="M4 9.5h3.5L12 5.5v13l-4.5-4H4Z"/><path d="m15.5 9.5 5 5M20.5 9.5l-5 5"/>', GREY, 1.6)


def download_progress():
    # An open book with an arrow coming down onto its pages, on a soft disc.
    write(os.path.join(ROOT, 'icons', 'download_progress.svg'), f'''<circle cx="60" cy="60" r="56" fill="{TEAL}" opacity="0.12"/>
<path d="M20 44 C34 38 48 40 60 48 C72 40 86 38 100 44 V92 C86 86 72 86 60 94 C48 86 34 86 20 92 Z" fill="{WHITE}" stroke="{TEAL}" stroke-width="4" stroke-linejoin="round"/>
<path d="M60 48 V94" stroke="{TEAL}" stroke-width="4"/>
<path d="M30 56 C38 53 44 54 50 57 M30 66 C38 63 44 64 50 67 M30 76 C38 73 44 74 50 77" fill="none" stroke="{GREY}" stroke-width="3" stroke-linecap="round"/>
<path d="M70 57 C76 54 82 53 90 56 M70 67 C76 64 82 63 90 66 M70 77 C76 74 82 73 90 76" fill="none" stroke="{GREY}" stroke-width="3" stroke-linecap="round"/>
<circle cx="60" cy="28" r="20" fill="{TEAL}"/>
<path d="M60 17 V38 M51 30 L60 39 L69 30" fill="none" stroke="{WHITE}" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>''',
          size=120, view=120)


def advertisement_badge():
    # White on the pop-up's coloured circle: a ring and a megaphone calling out.
    write(os.path.join(SRC, 'images', 'advertisement_badge.svg'), f'''<circle cx="50" cy="50" r="44" fill="none" stroke="{WHITE}" stroke-width="3" opacity="0.6"/>
<path d="M26 44 H36 L62 29 V71 L36 56 H26 Z" fill="{WHITE}" stroke="{WHITE}" stroke-width="3" stroke-linejoin="round"/>
<path d="M36 56 L41 72 H49 L45 58" fill="{WHITE}" stroke="{WHITE}" stroke-width="3" stroke-linejoin="round"/>
<path d="M70 42 C74 46 74 54 70 58 M76 36 C83 43 83 57 76 64" fill="none" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>''',
          size=100, view=100)


def wifi():
    # The signal stands faint; its waves light up one by one from the dot outwards, then fade
    # together and start again.
    def wave(radius):
        # A quarter circle's arc either side of the top, as a cubic curve per half.
        k = radius * 0.5523
        return path([[-radius * 0.707, -radius * 0.707 + 40], [0, -radius + 40], [radius * 0.707, -radius * 0.707 + 40]],
                    closed=False,
                    curves=[([0, 0], [k * 0.5, -k * 0.5]), ([-k * 0.75, 0], [k * 0.75, 0]), ([-k * 0.5, -k * 0.5], [0, 0])])

    def lighting(start):
        return animated([(0, 30), (start, 30), (start + 8, 100), (48, 100), (56, 30), (60, 30)])

    write_lottie('wifi', [
        layer(1, 'far wave', [group(wave(84), stroke(TEAL, 12))], position=(100, 110), opacity=lighting(24)),
        layer(2, 'middle wave', [group(wave(56), stroke(TEAL, 12))], position=(100, 110), opacity=lighting(16)),
        layer(3, 'near wave', [group(wave(28), stroke(TEAL, 12))], position=(100, 110), opacity=lighting(8)),
        layer(4, 'dot', [group(ellipse(0, 40, 18, 18), fill(TEAL))], position=(100, 110)),
        layer(5, 'disc', [group(ellipse(0, 0, 180, 180), fill(TEAL, 0.12))], position=(100, 100)),
    ])


if __name__ == '__main__':
    small_icons()
    download_progress()
    advertisement_badge()
    wifi()
