#!/usr/bin/env python3
"""Draws the small icons of the challenges pages:

  icons/add_plus     24 x 24   the "New Challenge" pill's plus (white, tinted by the view)
  icons/power_bolt   24 x 24   the "difficult challenge" badge's lightning bolt (gold)

    python3 scripts/draw_challenge_icons.py   # writes the SVG files under assets/
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drawing_common import ROOT, icon, write_text  # noqa: E402


ICONS = {
    'icons/add_plus': icon('<path d="M12 5v14M5 12h14" fill="none" stroke="#FFFFFF" stroke-width="2.4" '
                           'stroke-linecap="round"/>'),
    'icons/power_bolt': icon('<path d="M13.6 2.5 5.2 13.4h5.6l-1.4 8.1 8.4-10.9h-5.6z" fill="#F5B400" '
                             'stroke="#C98F00" stroke-width="0.8" stroke-linejoin="round"/>'),
}

if __name__ == '__main__':
    for name, text in ICONS.items():
        write_text(os.path.join(ROOT, name + '.svg'), text)
