#!/usr/bin/env python3
"""Draws the recovery counter's pictures as SVG in one flat style: achievements (medals,
cups, shields), the twelve counter shapes (preview, light and dark counter masks), the
battle tour icons and the counter's small icons and images.

    python3 scripts/draw_counter_pictures.py        # writes assets/sources/**/*.svg
    QT_QPA_PLATFORM=offscreen /tmp/svg_to_png assets/sources assets   # renders the PNG files (see below)

SVG files meant as PNG assets live under assets/sources/<path>.svg and are rendered to
assets/<path>.png by svg_to_png, built as drawing_common says (it renders every source, so
check that only this script's pictures changed); icons used as SVG are written to their
asset path directly."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drawing_common import PAPER_LINE, ROOT, SRC, svg, write_text  # noqa: E402


def write(path, body, size=256, view=256):
    write_text(path, svg(size, size, body, (view, view)))


def source(rel, body, size=256, view=256):
    write(os.path.join(SRC, rel + '.svg'), body, size, view)


# ---- Achievements ----------------------------------------------------------------------

def star(cx, cy, r, fill, points=5, inner=0.45):
    import math
    pts = []
    for i in range(points * 2):
        rad = r if i % 2 == 0 else r * inner
        a = math.pi / points * i - math.pi / 2
        pts.append(f'{cx + rad * math.cos(a):.1f},{cy + rad * math.sin(a):.1f}')
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"/>'


def medal(days, main, light, ribbon):
    return f'''<path d="M84 18 L118 110 L98 118 L62 30 Z" fill="{ribbon}"/>
<path d="M172 18 L138 110 L158 118 L194 30 Z" fill="{ribbon}" opacity="0.85"/>
<circle cx="128" cy="160" r="78" fill="{main}"/>
<circle cx="128" cy="160" r="62" fill="{light}"/>
<circle cx="128" cy="160" r="62" fill="none" stroke="{main}" stroke-width="4" stroke-dasharray="6 6"/>
{star(128, 142, 22, main)}
<text x="128" y="205" font-family="sans-serif" font-size="30" font-weight="bold" text-anchor="middle" fill="{main}">{days}</text>'''


def cup(days, main, light):
    return f'''<path d="M70 40 H186 V92 C186 140 160 164 128 168 C96 164 70 140 70 92 Z" fill="{main}"/>
<path d="M86 52 H170 V92 C170 128 152 148 128 152 C104 148 86 128 86 92 Z" fill="{light}"/>
<path d="M70 56 C32 56 34 118 84 124" fill="none" stroke="{main}" stroke-width="12" stroke-linecap="round"/>
<path d="M186 56 C224 56 222 118 172 124" fill="none" stroke="{main}" stroke-width="12" stroke-linecap="round"/>
<rect x="116" y="166" width="24" height="30" fill="{main}"/>
<rect x="80" y="196" width="96" height="22" rx="6" fill="{main}"/>
<rect x="66" y="216" width="124" height="18" rx="6" fill="{light}" stroke="{main}" stroke-width="4"/>
<text x="128" y="118" font-family="sans-serif" font-size="38" font-weight="bold" text-anchor="middle" fill="{main}">{days}</text>'''


def shield(days, main, light, accent):
    return f'''<path d="M128 16 L216 48 V120 C216 176 178 218 128 240 C78 218 40 176 40 120 V48 Z" fill="{main}"/>
<path d="M128 36 L198 61 V120 C198 166 168 200 128 218 C88 200 58 166 58 120 V61 Z" fill="{light}"/>
<path d="M128 36 L198 61 V120 C198 166 168 200 128 218 Z" fill="{main}" opacity="0.12"/>
{star(128, 100, 30, accent)}
<text x="128" y="178" font-family="sans-serif" font-size="40" font-weight="bold" text-anchor="middle" fill="{main}">{days}</text>'''


ACHIEVEMENTS = [
    ('shields/shield0', 'medal', 0, ('#159EA6', '#E5FEFF', '#1BC5CF')),
    ('shields/shield3', 'medal', 3, ('#E9A81B', '#FFF6DE', '#F2C14E')),
    ('shields/shield7', 'medal', 7, ('#50A85C', '#E8F8EA', '#7BCB86')),
    ('shields/shield14', 'medal', 14, ('#8743A4', '#F4E9FA', '#B27BCB')),
    ('shields/shield21', 'medal', 21, ('#2C6FBB', '#E5EFFF', '#5C95D6')),
    ('shields/cup30', 'cup', 30, ('#A8652B', '#F6E3D2')),
    ('shields/shield50', 'medal', 50, ('#D79A3F', '#FFF3DD', '#F0C070')),
    ('shields/cup60', 'cup', 60, ('#8C9AA5', '#EEF2F5')),
    ('shields/shield75', 'medal', 75, ('#16B5BE', '#E2FAFB', '#5AD4DA')),
    ('shields/cup90', 'cup', 90, ('#D4A017', '#FFF5D6')),
    ('shields/shield100', 'shield', 100, ('#1452BD', '#E5EFFF', '#F2C14E')),
    ('shields/shield150', 'medal', 150, ('#5B4BB7', '#EEEBFB', '#8F83DA')),
    ('shields/cup180', 'cup', 180, ('#3FA9C9', '#E6F7FC')),
    ('shields/shield200', 'shield', 200, ('#1B8A5A', '#E3F6EC', '#F2C14E')),
    ('shields/cup270', 'cup', 270, ('#E0521B', '#FFE9DE')),
    ('shields/shield300', 'shield', 300, ('#7B2FA8', '#F4E6FB', '#F2C14E')),
    ('shields/cup365', 'cup', 365, ('#3CB6D8', '#E8FAFF')),
    ('shields/shield400', 'shield', 400, ('#B8860B', '#FFF6DA', '#FFFFFF')),
    ('shields/shield500', 'shield', 500, ('#2B2D42', '#EDEEF3', '#E9A81B')),
]


# ---- Counter shapes --------------------------------------------------------------------
# Each silhouette is one path in a 256 box; the counter mask is the box minus the
# silhouette (the fill shows through it), with an outline.

SHAPES = {
    'ninety': 'M40 70 C40 40 110 40 110 70 V118 C110 150 40 150 40 118 Z M62 80 V108 C62 122 88 122 88 108 V80 C88 66 62 66 62 80 Z '
              'M110 150 C110 200 40 200 40 170 H62 C62 184 88 184 88 160 V140 H110 Z '
              'M146 70 C146 40 216 40 216 70 V186 C216 216 146 216 146 186 Z M168 80 V176 C168 190 194 190 194 176 V80 C194 66 168 66 168 80 Z',
    'mind': 'M150 36 C92 30 54 70 58 120 L38 160 H62 V194 C62 206 72 214 84 214 H112 V236 H186 V176 C212 156 224 124 218 96 C210 60 184 40 150 36 Z',
    'organ': 'M128 44 C104 28 70 36 64 62 C38 66 28 96 40 116 C24 136 34 168 60 172 C66 198 96 210 118 196 L128 212 L138 196 '
             'C160 210 190 198 196 172 C222 168 232 136 216 116 C228 96 218 66 192 62 C186 36 152 28 128 44 Z',
    'plant': 'M118 116 H138 V212 H118 Z M116 130 C116 92 88 72 44 72 C44 110 70 132 116 130 Z '
             'M140 114 C140 70 170 46 214 46 C214 88 186 114 140 114 Z M88 212 H168 L158 240 H98 Z',
    'rose': 'M128 40 C158 40 178 62 176 90 C206 92 222 122 206 146 C224 170 204 202 176 198 C172 226 140 238 128 214 '
            'C116 238 84 226 80 198 C52 202 32 170 50 146 C34 122 50 92 80 90 C78 62 98 40 128 40 Z',
    'cup': 'M66 36 H190 V96 C190 140 166 164 140 170 V200 H170 V228 H86 V200 H116 V170 C90 164 66 140 66 96 Z',
    'battery': 'M104 24 H152 V44 H184 C194 44 200 50 200 60 V220 C200 230 194 236 184 236 H72 C62 236 56 230 56 220 V60 C56 50 62 44 72 44 H104 Z',
    'gift': 'M40 96 H216 V136 H204 V230 H52 V136 H40 Z M128 96 C110 60 70 52 70 78 C70 96 104 96 128 96 C152 96 186 96 186 78 C186 52 146 60 128 96 Z',
    'clock': 'M128 28 C183 28 228 73 228 128 C228 183 183 228 128 228 C73 228 28 183 28 128 C28 73 73 28 128 28 Z',
    'fire': 'M128 20 C150 64 200 92 200 156 C200 200 168 236 128 236 C88 236 56 200 56 156 C56 120 74 100 92 82 C94 110 104 122 118 128 C110 90 112 56 128 20 Z',
    'bulb': 'M128 20 C176 20 208 56 208 100 C208 134 186 152 172 172 V196 H84 V172 C70 152 48 134 48 100 C48 56 80 20 128 20 Z M92 206 H164 V222 C164 232 156 238 146 238 H110 C100 238 92 232 92 222 Z',
    'rocket': 'M128 16 C168 48 184 100 178 160 L210 196 V226 L174 208 H82 L46 226 V196 L78 160 C72 100 88 48 128 16 Z',
}

SHAPE_COLORS = {
    'ninety': '#1BC5CF', 'mind': '#E9A81B', 'organ': '#8743A4', 'plant': '#50CD89', 'rose': '#E48EBB', 'cup': '#EEE43C',
    'battery': '#4BD259', 'gift': '#2C496F', 'clock': '#D79A3F', 'fire': '#D68C56', 'bulb': '#DB5C5C', 'rocket': '#16B5BE',
}

# Silhouettes drawn as strokes (open paths) rather than areas.
STROKED = set()

BACKGROUNDS = {'light': '#F7F9FA', 'dark': '#0F1C24'}
OUTLINES = {'light': PAPER_LINE, 'dark': '#2B3C46'}


def silhouette(stem, fill, stroke=None, stroke_width=0):
    d = SHAPES[stem]
    if stem in STROKED:
        return (f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>')
    extra = f' stroke="{stroke}" stroke-width="{stroke_width}"' if stroke else ''
    return f'<path d="{d}" fill="{fill}" fill-rule="evenodd"{extra}/>'


def counter_mask(stem, mode):
    # The background with the silhouette cut out (even-odd), so the fill shows through it;
    # drawn with plain paths only, as SVG Tiny renderers have no masks or clip paths.
    bg = BACKGROUNDS[mode]
    line = OUTLINES[mode]
    return f"""<path d="M0 0 H256 V256 H0 Z {SHAPES[stem]}" fill="{bg}" fill-rule="evenodd"/>
<path d="{SHAPES[stem]}" fill="none" stroke="{line}" stroke-width="4" stroke-linejoin="round"/>"""


def preview(stem):
    color = SHAPE_COLORS[stem]
    return f"""<circle cx="128" cy="128" r="124" fill="{color}" opacity="0.12"/>
<g transform="translate(24 24) scale(0.8125)">{silhouette(stem, color)}</g>"""


# ---- Icons (SVG assets, tinted by the views) --------------------------------------------

def line_icon(body):
    return f'<g fill="none" stroke="#000000" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">{body}</g>'


ICONS = {
    'icons/settings': line_icon('<circle cx="12" cy="12" r="3"/><path d="M12 2v3M12 19v3M2 12h3M19 12h3M4.9 4.9l2.1 2.1M17 17l2.1 2.1M4.9 19.1 7 17M17 7l2.1-2.1"/>'),
    'icons/history': line_icon('<path d="M3 12a9 9 0 1 0 3-6.7"/><path d="M3 4v5h5"/><path d="M12 7v5l3 2"/>'),
    'icons/decorations': line_icon('<circle cx="12" cy="15" r="6"/><path d="M8 3l4 6 4-6"/><path d="M12 12l1 2h2l-1.5 1.5.5 2-2-1-2 1 .5-2L9 14h2z"/>'),
    'icons/statistcs': line_icon('<path d="M4 20V10M10 20V4M16 20v-7M22 20H2"/>'),
    'icons/counter_info': line_icon('<circle cx="12" cy="12" r="10"/><path d="M12 11v6M12 7h.01"/>'),
    'icons/change_shape': line_icon('<rect x="3" y="3" width="8" height="8" rx="1"/><circle cx="17" cy="7" r="4"/><path d="M7 13l4 8H3z"/><path d="M13 13h8v8h-8z"/>'),
    'icons/counter_start_date': line_icon('<rect x="3" y="5" width="18" height="16" rx="2"/><path d="M3 10h18M8 3v4M16 3v4M12 14v3l2 1"/>'),
    'icons/reset_counter': line_icon('<path d="M20 12a8 8 0 1 1-2.3-5.7"/><path d="M20 4v5h-5"/>'),
    'icons/prize': line_icon('<path d="M7 4h10v5a5 5 0 0 1-10 0z"/><path d="M7 6H4a3 3 0 0 0 3 4M17 6h3a3 3 0 0 1-3 4M12 14v4M8 21h8"/>'),
    'icons/close': line_icon('<path d="M6 6l12 12M18 6 6 18"/>'),
    'icons/chain': line_icon('<path d="M10 14a4 4 0 0 0 5.7 0l3-3a4 4 0 0 0-5.7-5.7l-1 1"/><path d="M14 10a4 4 0 0 0-5.7 0l-3 3a4 4 0 0 0 5.7 5.7l1-1"/>'),
    'icons/share': line_icon('<circle cx="18" cy="5" r="3"/><circle cx="6" cy="12" r="3"/><circle cx="18" cy="19" r="3"/><path d="M8.6 13.5l6.8 4M15.4 6.5l-6.8 4"/>'),
    'icons/count_slip': line_icon('<circle cx="12" cy="12" r="10"/><path d="M12 7v6M12 17h.01"/>'),
    'icons/outlined_cup': line_icon('<path d="M7 4h10v5a5 5 0 0 1-10 0z"/><path d="M12 14v4M8 21h8"/>'),
    'icons/alert_triangle': line_icon('<path d="M12 3 2 20h20z"/><path d="M12 10v4M12 17h.01"/>'),
    'icons/completed_check': line_icon('<circle cx="12" cy="12" r="10"/><path d="M7 12l3 3 7-7"/>'),
    # Battle tours.
    'icons/battle/first_step': line_icon('<path d="M7 20c-2 0-3-2-3-4s1-5 3-5 3 2 3 4-1 5-3 5zM17 13c-2 0-3-2-3-4s1-5 3-5 3 2 3 4-1 5-3 5z"/>'),
    'icons/battle/will_test': line_icon('<path d="M12 2l3 6 6 1-4.5 4.5L18 20l-6-3-6 3 1.5-6.5L3 9l6-1z"/>'),
    'icons/battle/brain_test': line_icon('<path d="M12 4a4 4 0 0 0-7 3 4 4 0 0 0 0 7 4 4 0 0 0 7 3zM12 4a4 4 0 0 1 7 3 4 4 0 0 1 0 7 4 4 0 0 1-7 3zM12 4v16"/>'),
    'icons/battle/stars': line_icon('<path d="M8 3l1.5 3.5L13 8l-3.5 1.5L8 13 6.5 9.5 3 8l3.5-1.5zM16 11l1.2 2.8L20 15l-2.8 1.2L16 19l-1.2-2.8L12 15l2.8-1.2z"/>'),
    'icons/battle/crown': line_icon('<path d="M3 18h18M4 8l4 4 4-7 4 7 4-4-2 10H6z"/>'),
    'icons/battle/energy': line_icon('<path d="M13 2 4 14h7l-1 8 9-12h-7z"/>'),
    'icons/battle/transform': line_icon('<path d="M4 12a8 8 0 0 1 14-5.3M20 12a8 8 0 0 1-14 5.3"/><path d="M18 3v4h-4M6 21v-4h4"/>'),
    'icons/battle/victory': line_icon('<path d="M5 3h14v5a7 7 0 0 1-14 0z"/><path d="M12 15v4M8 21h8M9 7l2 2 4-4"/>'),
}

# ---- Images (rendered to PNG) -----------------------------------------------------------

IMAGES = {
    'images/counter_rocket_large': f'''<circle cx="128" cy="128" r="112" fill="#E5FEFF"/>
{silhouette('rocket', '#16B5BE')}
<circle cx="128" cy="92" r="20" fill="#E5FEFF"/><path d="M110 212 L128 250 L146 212 Z" fill="#E9A81B"/>''',
    'images/swords': '<g stroke="#159EA6" stroke-width="16" stroke-linecap="round"><path d="M48 48 L200 200M208 48 L56 200"/></g>'
                     '<g stroke="#E9A81B" stroke-width="16" stroke-linecap="round"><path d="M36 180 L76 220M220 180 L180 220"/></g>',
    'icons/swords': '<g stroke="#159EA6" stroke-width="16" stroke-linecap="round"><path d="M48 48 L200 200M208 48 L56 200"/></g>',
    'icons/check_ok': '<circle cx="128" cy="128" r="110" fill="#0AA06E"/><path d="M76 132 L112 168 L184 92" fill="none" stroke="white" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>',
    'icons/cross': '<circle cx="128" cy="128" r="110" fill="#BB2727"/><path d="M88 88 L168 168M168 88 L88 168" stroke="white" stroke-width="22" stroke-linecap="round"/>',
    'icons/star': star(128, 132, 112, '#F2C14E'),
    'images/crown': '<path d="M24 200 L40 72 L92 128 L128 48 L164 128 L216 72 L232 200 Z" fill="#E9A81B"/><rect x="24" y="200" width="208" height="28" rx="6" fill="#D79A3F"/>',
    'images/counter_value_pattern': ''.join(f'<circle cx="{x}" cy="{y}" r="3" fill="#1BC5CF" opacity="0.35"/>'
                                            for x in range(8, 256, 24) for y in range(8, 256, 24)),
    'images/tamsel_champions_bg': '<rect width="256" height="256" fill="#E5FEFF"/><path d="M0 200 C80 150 176 250 256 190 V256 H0 Z" fill="#1BC5CF" opacity="0.35"/>'
                                  '<path d="M0 220 C90 180 170 260 256 215 V256 H0 Z" fill="#159EA6" opacity="0.4"/>',
    'images/certificate_sample': '<rect width="256" height="256" fill="#FBF7EC"/><rect x="10" y="10" width="236" height="236" rx="10" fill="none" stroke="#159EA6" stroke-width="6"/>'
                                 '<circle cx="128" cy="110" r="44" fill="#E9A81B"/><circle cx="128" cy="110" r="30" fill="#F6D36B"/>'
                                 '<rect x="60" y="180" width="136" height="10" rx="5" fill="#1F3B4D" opacity="0.5"/><rect x="84" y="200" width="88" height="8" rx="4" fill="#1F3B4D" opacity="0.3"/>',
}


def main():
    for rel, kind, days, colors in ACHIEVEMENTS:
        body = {'medal': medal, 'cup': cup, 'shield': shield}[kind](days, *colors)
        source(rel, body)
    for stem in SHAPES:
        source(f'images/{stem}', preview(stem))
        for mode in ('light', 'dark'):
            source(f'counter/{stem}_{mode}', counter_mask(stem, mode))
    for rel, body in IMAGES.items():
        source(rel, body)
    for rel, body in ICONS.items():
        write(os.path.join(ROOT, rel + '.svg'), body, 24, 24)


if __name__ == '__main__':
    main()
