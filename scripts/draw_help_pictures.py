#!/usr/bin/env python3
"""Draws the pictures of the help flow as SVG in the app's flat style: the treasure box, one
picture per distraction task, and the quotation mark of the quote story.

    python3 scripts/draw_help_pictures.py          # writes the SVG files
    QT_QPA_PLATFORM=offscreen /tmp/svg_to_png assets/sources assets   # renders assets/help_images/*.png

Task pictures live under assets/sources/help_images/<name>.svg and are rendered to
assets/help_images/<name>.png by svg_to_png, built as drawing_common says (it renders every
source, so check that only these pictures changed); the quotation mark is used as SVG
directly."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drawing_common import CORAL, NIGHT_TEAL, ROOT, SKIN, SLATE, SUN, TEAL, WHITE, svg, write_text  # noqa: E402
from drawing_common import SRC as SOURCES  # noqa: E402

SRC = os.path.join(SOURCES, 'help_images')


def write(path, body, size=256):
    write_text(path, svg(size, size, body, (256, 256)))


def picture(name, body, tint=TEAL):
    backdrop = f'<circle cx="128" cy="128" r="124" fill="{tint}" opacity="0.12"/>'
    write(os.path.join(SRC, name + '.svg'), backdrop + '\n' + body)


def person(x, y, scale=1.0, color=NIGHT_TEAL):
    return (f'<g transform="translate({x} {y}) scale({scale})">'
            f'<circle cx="0" cy="-70" r="18" fill="{SKIN}"/>'
            f'<path d="M-22 -46 H22 L28 20 H-28 Z" fill="{color}"/>'
            f'<rect x="-24" y="18" width="18" height="58" rx="8" fill="{SLATE}"/>'
            f'<rect x="6" y="18" width="18" height="58" rx="8" fill="{SLATE}"/></g>')


PICTURES = {
    'plank': f'''<rect x="30" y="190" width="196" height="10" rx="5" fill="{NIGHT_TEAL}" opacity="0.4"/>
<circle cx="70" cy="128" r="18" fill="{SKIN}"/>
<path d="M86 132 L206 170 L202 184 L82 148 Z" fill="{TEAL}"/>
<rect x="66" y="146" width="14" height="44" rx="7" fill="{SKIN}"/>
<rect x="196" y="170" width="14" height="22" rx="6" fill="{SLATE}"/>
<text x="178" y="112" font-family="sans-serif" font-size="34" font-weight="bold" text-anchor="middle" fill="{NIGHT_TEAL}">30s</text>''',
    'breathing': f'''<circle cx="128" cy="128" r="84" fill="none" stroke="{TEAL}" stroke-width="10" opacity="0.35"/>
<circle cx="128" cy="128" r="58" fill="none" stroke="{TEAL}" stroke-width="10" opacity="0.6"/>
<circle cx="128" cy="128" r="30" fill="{TEAL}"/>
<path d="M60 76 C90 60 100 96 130 80 C160 64 170 100 200 84" fill="none" stroke="{NIGHT_TEAL}" stroke-width="8" stroke-linecap="round"/>''',
    'stopwatch': f'''<rect x="112" y="28" width="32" height="20" rx="6" fill="{NIGHT_TEAL}"/>
<circle cx="128" cy="140" r="84" fill="{WHITE}" stroke="{TEAL}" stroke-width="14"/>
<path d="M128 140 V84" stroke="{SLATE}" stroke-width="10" stroke-linecap="round"/>
<path d="M128 140 L166 162" stroke="{CORAL}" stroke-width="8" stroke-linecap="round"/>
<circle cx="128" cy="140" r="9" fill="{SLATE}"/>''',
    'closet': f'''<rect x="58" y="36" width="140" height="186" rx="10" fill="{TEAL}"/>
<rect x="70" y="48" width="54" height="162" rx="6" fill="{WHITE}" opacity="0.9"/>
<rect x="132" y="48" width="54" height="162" rx="6" fill="{WHITE}" opacity="0.9"/>
<circle cx="116" cy="130" r="6" fill="{NIGHT_TEAL}"/><circle cx="140" cy="130" r="6" fill="{NIGHT_TEAL}"/>
<rect x="70" y="222" width="18" height="12" fill="{NIGHT_TEAL}"/><rect x="168" y="222" width="18" height="12" fill="{NIGHT_TEAL}"/>''',
    'drink_water': f'''<path d="M78 56 H178 L162 214 C161 222 154 228 146 228 H110 C102 228 95 222 94 214 Z" fill="{WHITE}" stroke="{TEAL}" stroke-width="10"/>
<path d="M90 112 H166 L158 212 C157 216 154 218 150 218 H106 C102 218 99 216 98 212 Z" fill="{TEAL}" opacity="0.7"/>
<circle cx="118" cy="150" r="7" fill="{WHITE}"/><circle cx="140" cy="180" r="5" fill="{WHITE}"/>''',
    'countdown': f'''<text x="128" y="118" font-family="sans-serif" font-size="70" font-weight="bold" text-anchor="middle" fill="{TEAL}">100</text>
<path d="M96 138 V176 L80 160 M96 176 L112 160" fill="none" stroke="{NIGHT_TEAL}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>
<text x="168" y="200" font-family="sans-serif" font-size="50" font-weight="bold" text-anchor="middle" fill="{NIGHT_TEAL}">93</text>''',
    'training': f'''<rect x="30" y="206" width="196" height="8" rx="4" fill="{NIGHT_TEAL}" opacity="0.4"/>
<circle cx="142" cy="58" r="18" fill="{SKIN}"/>
<path d="M132 80 L110 140" stroke="{TEAL}" stroke-width="26" stroke-linecap="round"/>
<path d="M126 96 L160 118 L180 104" fill="none" stroke="{SKIN}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M126 96 L96 112 L80 98" fill="none" stroke="{SKIN}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M110 140 L146 168 L140 204" fill="none" stroke="{SLATE}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M110 140 L84 176 L56 176" fill="none" stroke="{SLATE}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>''',
    'windows': f'''<rect x="50" y="42" width="156" height="172" rx="8" fill="{NIGHT_TEAL}"/>
<rect x="62" y="54" width="62" height="70" fill="#BDEFF3"/><rect x="132" y="54" width="62" height="70" fill="#BDEFF3"/>
<rect x="62" y="132" width="62" height="70" fill="#BDEFF3"/><rect x="132" y="132" width="62" height="70" fill="#BDEFF3"/>
<circle cx="168" cy="84" r="16" fill="{SUN}"/>
<path d="M62 202 C82 168 104 168 124 202 Z" fill="#4CAF50"/><path d="M132 202 C150 176 176 172 194 202 Z" fill="#4CAF50"/>''',
    'ice_cube': f'''<path d="M128 40 L206 82 V170 L128 214 L50 170 V82 Z" fill="#BDEFF3" stroke="{TEAL}" stroke-width="8" stroke-linejoin="round"/>
<path d="M50 82 L128 124 L206 82 M128 124 V214" fill="none" stroke="{TEAL}" stroke-width="8" stroke-linejoin="round"/>
<path d="M80 96 L104 108" stroke="{WHITE}" stroke-width="8" stroke-linecap="round"/>
<path d="M224 200 C224 212 208 212 208 200 C208 192 216 184 216 184 C216 184 224 192 224 200 Z" fill="{TEAL}"/>''',
    'man': f'''<circle cx="128" cy="96" r="44" fill="{SKIN}"/>
<path d="M84 88 C84 50 172 50 172 88 C160 70 96 70 84 88 Z" fill="{SLATE}"/>
<circle cx="112" cy="96" r="5" fill="{SLATE}"/><circle cx="144" cy="96" r="5" fill="{SLATE}"/>
<path d="M114 118 C122 126 134 126 142 118" fill="none" stroke="{SLATE}" stroke-width="5" stroke-linecap="round"/>
<path d="M56 226 C56 170 200 170 200 226 Z" fill="{TEAL}"/>''',
    'comment': f'''<path d="M44 60 H212 C220 60 226 66 226 74 V160 C226 168 220 174 212 174 H110 L70 208 V174 H44 C36 174 30 168 30 160 V74 C30 66 36 60 44 60 Z" fill="{TEAL}"/>
<rect x="56" y="90" width="144" height="12" rx="6" fill="{WHITE}"/>
<rect x="56" y="118" width="104" height="12" rx="6" fill="{WHITE}"/>
<rect x="56" y="146" width="124" height="10" rx="5" fill="{WHITE}" opacity="0.7"/>''',
    'breakfast': f'''<ellipse cx="128" cy="150" rx="98" ry="64" fill="{WHITE}" stroke="{TEAL}" stroke-width="8"/>
<ellipse cx="104" cy="142" rx="38" ry="30" fill="{WHITE}" stroke="#F2E4C9" stroke-width="4"/>
<circle cx="104" cy="142" r="15" fill="{SUN}"/>
<rect x="148" y="120" width="52" height="18" rx="9" fill="#C97B4A"/>
<rect x="150" y="148" width="48" height="18" rx="9" fill="#C97B4A"/>''',
    'colors': f'''<circle cx="96" cy="100" r="44" fill="{CORAL}" opacity="0.85"/>
<circle cx="160" cy="100" r="44" fill="{SUN}" opacity="0.85"/>
<circle cx="128" cy="156" r="44" fill="{TEAL}" opacity="0.85"/>''',
    'relationship': f'''{person(92, 150, 0.9, TEAL)}{person(164, 150, 0.9, NIGHT_TEAL)}
<path d="M128 40 C128 28 146 28 146 40 C146 52 128 62 128 62 C128 62 110 52 110 40 C110 28 128 28 128 40 Z" fill="{CORAL}"/>''',
    'dhad': f'''<rect x="40" y="56" width="176" height="144" rx="16" fill="{TEAL}"/>
<text x="128" y="158" font-family="sans-serif" font-size="92" font-weight="bold" text-anchor="middle" fill="{WHITE}">أ ي</text>
<path d="M80 214 H176" stroke="{NIGHT_TEAL}" stroke-width="8" stroke-linecap="round"/>''',
    'map': f'''<path d="M40 70 L96 50 L160 70 L216 50 V190 L160 210 L96 190 L40 210 Z" fill="#BDEFF3" stroke="{TEAL}" stroke-width="8" stroke-linejoin="round"/>
<path d="M96 50 V190 M160 70 V210" stroke="{TEAL}" stroke-width="6"/>
<path d="M60 170 C90 140 110 160 128 130 C146 100 170 120 196 90" fill="none" stroke="{CORAL}" stroke-width="6" stroke-dasharray="10 8" stroke-linecap="round"/>
<circle cx="196" cy="90" r="10" fill="{CORAL}"/>''',
    'earth': f'''<circle cx="128" cy="128" r="90" fill="{TEAL}"/>
<path d="M70 86 C92 70 118 84 112 104 C106 124 80 118 78 140 C76 158 60 150 52 132 C50 112 56 96 70 86 Z" fill="#4CAF50"/>
<path d="M150 58 C176 62 196 84 204 110 C186 118 172 104 160 118 C150 130 160 150 146 160 C132 150 134 128 126 112 C118 92 132 66 150 58 Z" fill="#4CAF50"/>
<path d="M130 184 C150 176 170 186 176 196 C160 210 140 214 124 212 C120 200 122 190 130 184 Z" fill="#4CAF50"/>''',
    'counting': f'''<rect x="36" y="52" width="184" height="152" rx="14" fill="{WHITE}" stroke="{TEAL}" stroke-width="8"/>
<text x="84" y="116" font-family="sans-serif" font-size="44" font-weight="bold" text-anchor="middle" fill="{NIGHT_TEAL}">1</text>
<text x="128" y="116" font-family="sans-serif" font-size="44" font-weight="bold" text-anchor="middle" fill="{NIGHT_TEAL}">2</text>
<text x="172" y="116" font-family="sans-serif" font-size="44" font-weight="bold" text-anchor="middle" fill="{CORAL}" opacity="0.5">3</text>
<path d="M154 86 L190 120" stroke="{CORAL}" stroke-width="8" stroke-linecap="round"/>
<text x="84" y="180" font-family="sans-serif" font-size="44" font-weight="bold" text-anchor="middle" fill="{NIGHT_TEAL}">4</text>
<text x="128" y="180" font-family="sans-serif" font-size="44" font-weight="bold" text-anchor="middle" fill="{NIGHT_TEAL}">5</text>''',
    'phone_book': f'''<rect x="60" y="36" width="136" height="184" rx="12" fill="{TEAL}"/>
<rect x="74" y="50" width="108" height="156" rx="6" fill="{WHITE}"/>
<circle cx="104" cy="86" r="14" fill="{NIGHT_TEAL}"/><rect x="126" y="78" width="44" height="8" rx="4" fill="{NIGHT_TEAL}"/>
<rect x="126" y="92" width="30" height="6" rx="3" fill="{NIGHT_TEAL}" opacity="0.5"/>
<circle cx="104" cy="140" r="14" fill="{NIGHT_TEAL}"/><rect x="126" y="132" width="44" height="8" rx="4" fill="{NIGHT_TEAL}"/>
<rect x="126" y="146" width="30" height="6" rx="3" fill="{NIGHT_TEAL}" opacity="0.5"/>
<rect x="52" y="64" width="16" height="10" rx="3" fill="{NIGHT_TEAL}"/><rect x="52" y="120" width="16" height="10" rx="3" fill="{NIGHT_TEAL}"/>
<rect x="52" y="176" width="16" height="10" rx="3" fill="{NIGHT_TEAL}"/>''',
    'wild_animals': f'''<path d="M40 196 C60 150 120 148 136 196 Z" fill="#C97B4A"/>
<circle cx="64" cy="150" r="10" fill="#C97B4A"/>
<path d="M150 200 C160 176 206 176 220 196 C206 212 166 214 150 200 Z" fill="{TEAL}"/>
<path d="M148 188 L136 176 V212 Z" fill="{TEAL}"/>
<path d="M96 70 C110 56 124 70 128 80 C132 70 146 56 160 70" fill="none" stroke="{NIGHT_TEAL}" stroke-width="8" stroke-linecap="round"/>
<path d="M150 100 C160 92 170 100 172 106 C174 100 184 92 194 100" fill="none" stroke="{NIGHT_TEAL}" stroke-width="6" stroke-linecap="round"/>''',
    'walking_man': f'''<path d="M30 214 H110 V186 H150 V158 H190 V130 H226" fill="none" stroke="{NIGHT_TEAL}" stroke-width="8" stroke-linejoin="round" opacity="0.5"/>
<circle cx="118" cy="52" r="16" fill="{SKIN}"/>
<path d="M116 72 L110 122" stroke="{TEAL}" stroke-width="24" stroke-linecap="round"/>
<path d="M114 84 L136 108 M114 84 L96 110" stroke="{SKIN}" stroke-width="9" stroke-linecap="round"/>
<path d="M110 122 L132 146 L134 176 M110 122 L98 152 L82 170" fill="none" stroke="{SLATE}" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>''',
    'cooking': f'''<path d="M58 112 H198 V182 C198 200 184 212 166 212 H90 C72 212 58 200 58 182 Z" fill="{TEAL}"/>
<rect x="48" y="100" width="160" height="16" rx="8" fill="{NIGHT_TEAL}"/>
<rect x="26" y="124" width="32" height="12" rx="6" fill="{NIGHT_TEAL}"/><rect x="198" y="124" width="32" height="12" rx="6" fill="{NIGHT_TEAL}"/>
<path d="M100 84 C92 70 108 60 100 44 M128 84 C120 70 136 60 128 44 M156 84 C148 70 164 60 156 44" fill="none" stroke="{NIGHT_TEAL}" stroke-width="6" stroke-linecap="round" opacity="0.6"/>''',
    'phone_call': f'''<rect x="76" y="36" width="104" height="184" rx="18" fill="{SLATE}"/>
<rect x="86" y="56" width="84" height="136" rx="6" fill="#BDEFF3"/>
<circle cx="128" cy="206" r="7" fill="{WHITE}"/>
<circle cx="128" cy="112" r="30" fill="{TEAL}"/>
<path d="M116 98 C112 110 124 126 138 128 L142 120 L134 114 L130 118 C124 116 120 112 120 106 L124 102 L118 94 Z" fill="{WHITE}"/>
<path d="M194 76 C206 86 206 104 194 114 M206 62 C226 80 226 110 206 128" fill="none" stroke="{TEAL}" stroke-width="7" stroke-linecap="round"/>''',
    'alphabets': f'''{person(88, 150, 0.95, TEAL)}{person(168, 166, 0.7, SUN)}
<rect x="104" y="176" width="48" height="40" rx="6" fill="{CORAL}"/>
<text x="128" y="206" font-family="sans-serif" font-size="26" font-weight="bold" text-anchor="middle" fill="{WHITE}">ABC</text>''',
    'tea_cup': f'''<path d="M60 100 H176 V150 C176 184 150 206 118 206 C86 206 60 184 60 150 Z" fill="{TEAL}"/>
<path d="M176 116 C208 116 208 164 172 164" fill="none" stroke="{TEAL}" stroke-width="12"/>
<rect x="44" y="206" width="148" height="12" rx="6" fill="{NIGHT_TEAL}"/>
<path d="M96 84 C88 70 104 62 96 48 M132 84 C124 70 140 62 132 48" fill="none" stroke="{NIGHT_TEAL}" stroke-width="6" stroke-linecap="round" opacity="0.6"/>
<path d="M120 140 C120 124 142 118 148 112 C150 132 138 146 120 140 Z" fill="#4CAF50"/>''',
}


def treasure_box():
    gold = SUN
    wood = '#A0582C'
    dark_wood = '#7A3E1C'
    return f'''<circle cx="128" cy="128" r="124" fill="{gold}" opacity="0.15"/>
<path d="M44 112 C44 64 212 64 212 112 Z" fill="{wood}"/>
<path d="M44 112 C44 64 212 64 212 112" fill="none" stroke="{dark_wood}" stroke-width="6"/>
<rect x="40" y="110" width="176" height="96" rx="8" fill="{wood}"/>
<rect x="40" y="110" width="176" height="16" fill="{dark_wood}"/>
<rect x="64" y="74" width="16" height="132" fill="{gold}"/>
<rect x="176" y="74" width="16" height="132" fill="{gold}"/>
<rect x="104" y="104" width="48" height="56" rx="8" fill="{gold}"/>
<circle cx="128" cy="126" r="8" fill="{dark_wood}"/>
<path d="M124 128 H132 L134 146 H122 Z" fill="{dark_wood}"/>
<path d="M214 54 L220 68 L234 74 L220 80 L214 94 L208 80 L194 74 L208 68 Z" fill="{gold}"/>
<path d="M40 40 L44 50 L54 54 L44 58 L40 68 L36 58 L26 54 L36 50 Z" fill="{gold}"/>'''


def quotation():
    return f'''<circle cx="128" cy="128" r="124" fill="{WHITE}" opacity="0.18"/>
<path d="M60 168 C60 120 78 92 112 78 L118 92 C98 104 92 118 92 132 H116 V180 H60 Z" fill="{WHITE}"/>
<path d="M140 168 C140 120 158 92 192 78 L198 92 C178 104 172 118 172 132 H196 V180 H140 Z" fill="{WHITE}"/>'''


def main():
    for name, body in PICTURES.items():
        picture(name, body)
    write(os.path.join(SRC, 'treasure_box.svg'), treasure_box(), size=512)
    write(os.path.join(ROOT, 'images', 'quotation_image.svg'), quotation())


if __name__ == '__main__':
    main()
