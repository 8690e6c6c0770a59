#!/usr/bin/env python3
"""Draws the local back end's content pictures as SVG in the app's flat style: the onboarding
slides (one per language, with their caption), the article and book covers, the app manual's
icons, the tribe badges and the thumbnails of the seeded videos (JPEG, as the video service's).

    python3 backend/tools/draw_content_pictures.py        # writes the SVG files
    QT_QPA_PLATFORM=offscreen /tmp/svg_to_png backend/assets/sources backend/assets assets/fonts
    pngquant --force --ext .png --speed 1 256 backend/assets/*/*.png   # smaller files

(scripts/svg_to_png.cpp says how to build /tmp/svg_to_png; the captions need the application's
font, hence its third argument.) The sources live under backend/assets/sources/<kind>/<name>.svg
and are rendered to backend/assets/<kind>/<name>.png, which the back end serves under /static
(src/rest/content_pictures.js)."""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.join(HERE, '..', 'assets', 'sources')

TEAL = '#1BC5CF'
DEEP = '#0E7C86'
NIGHT = '#0B3C5D'
SUN = '#FFBB2F'
RED = '#DB5C5C'
SKIN = '#F3C9A4'
WHITE = '#FFFFFF'
INK = '#2F3B4C'
LEAF = '#4CAF50'
FONT = 'Almarai'


def write(rel, body, width, height, scale=2):
    path = os.path.join(SRC, rel + '.svg')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * scale}" height="{height * scale}" '
                f'viewBox="0 0 {width} {height}">\n{body}\n</svg>\n')


def gradient(name, top, bottom, x2=0, y2=1):
    return (f'<defs><linearGradient id="{name}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient></defs>')


def person(x, y, scale=1.0, body=DEEP, skin=SKIN, legs=INK):
    """A standing figure whose feet are at (x, y); 150 units tall at scale 1."""
    return (f'<g transform="translate({x} {y}) scale({scale})">'
            f'<circle cx="0" cy="-128" r="20" fill="{skin}"/>'
            f'<path d="M-24 -102 H24 C30 -102 34 -98 34 -92 L38 -40 H-38 L-34 -92 C-34 -98 -30 -102 -24 -102 Z" fill="{body}"/>'
            f'<rect x="-26" y="-42" width="20" height="42" rx="8" fill="{legs}"/>'
            f'<rect x="6" y="-42" width="20" height="42" rx="8" fill="{legs}"/></g>')


def star(cx, cy, r, fill, points=5, inner=0.45):
    pts = []
    for i in range(points * 2):
        rad = r if i % 2 == 0 else r * inner
        a = math.pi / points * i - math.pi / 2
        pts.append(f'{cx + rad * math.cos(a):.1f},{cy + rad * math.sin(a):.1f}')
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"/>'


def arc(cx, cy, r, start, end):
    """An SVG arc path from angle start to end (degrees, clockwise from the top)."""
    a0, a1 = math.radians(start - 90), math.radians(end - 90)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    large = 1 if end - start > 180 else 0
    return f'M{x0:.1f} {y0:.1f} A{r} {r} 0 {large} 1 {x1:.1f} {y1:.1f}'


def sprout(x, y, scale=1.0, color=LEAF):
    return (f'<g transform="translate({x} {y}) scale({scale})">'
            f'<path d="M0 0 C0 -20 2 -36 0 -52" fill="none" stroke="{color}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M0 -30 C-26 -30 -36 -50 -38 -62 C-18 -62 -4 -52 0 -30 Z" fill="{color}"/>'
            f'<path d="M0 -44 C22 -46 34 -64 36 -78 C16 -78 2 -66 0 -44 Z" fill="{color}"/></g>')


def mountains(base, color_far, color_near, width=360, near_opacity=1.0, height=1.0):
    def up(d):
        return base - d * height
    return (f'<path d="M0 {up(0)} L{width * 0.28} {up(150)} L{width * 0.5} {up(70)} L{width * 0.72} {up(190)} '
            f'L{width} {up(60)} V{base + 400} H0 Z" fill="{color_far}"/>'
            f'<path d="M0 {up(-20)} L{width * 0.2} {up(40)} L{width * 0.45} {up(-10)} L{width * 0.8} {up(70)} '
            f'L{width} {up(0)} V{base + 400} H0 Z" fill="{color_near}" fill-opacity="{near_opacity}"/>')


def flag(x, y, color=RED, pole=INK):
    return (f'<rect x="{x - 2}" y="{y - 70}" width="5" height="70" rx="2" fill="{pole}"/>'
            f'<path d="M{x + 3} {y - 70} H{x + 44} L{x + 34} {y - 57} L{x + 44} {y - 44} H{x + 3} Z" fill="{color}"/>')


# ---- Onboarding slides: 360 x 600 points, caption at the bottom ------------------------

SLIDE_W, SLIDE_H = 360, 600

SLIDES = {
    1: {
        'colours': ('#E3F8F9', '#9FE3E8'),
        'caption': {
            'en': ('Count your clean days', 'A counter, levels and shields for every step'),
            'ar': ('احسب أيامك النظيفة', 'عداد ومستويات ودروع ترافق كل خطوة'),
        },
    },
    2: {
        'colours': ('#EEEEFB', '#C3C5EE'),
        'caption': {
            'en': ('Grow with your tribe', 'A community that walks the road with you'),
            'ar': ('تعافَ مع قبيلتك', 'مجتمع يسير معك في الطريق'),
        },
    },
    3: {
        'colours': ('#FFF3E0', '#FFD59A'),
        'caption': {
            'en': ('Win the daily battle', 'Help at hand whenever the urge comes'),
            'ar': ('انتصر في معركتك اليومية', 'عون قريب كلما اشتدت الرغبة'),
        },
    },
}


def slide_counter():
    days = ''.join(
        f'<circle cx="{84 + i * 32}" cy="330" r="11" fill="{DEEP if i < 5 else WHITE}"/>'
        + (f'<path d="M{79 + i * 32} 330 l4 4 l7 -8" fill="none" stroke="{WHITE}" stroke-width="3" '
           f'stroke-linecap="round" stroke-linejoin="round"/>' if i < 5 else '')
        for i in range(7))
    return (f'<circle cx="180" cy="170" r="112" fill="{WHITE}"/>'
            f'<circle cx="180" cy="170" r="92" fill="none" stroke="{TEAL}" stroke-opacity="0.2" stroke-width="18"/>'
            f'<path d="{arc(180, 170, 92, 0, 265)}" fill="none" stroke="{TEAL}" stroke-width="18" stroke-linecap="round"/>'
            f'{star(180 + 92 * math.cos(math.radians(175)), 170 + 92 * math.sin(math.radians(175)), 16, SUN)}'
            f'<ellipse cx="180" cy="214" rx="40" ry="9" fill="#8D6E63" opacity="0.35"/>'
            f'{sprout(180, 212, 1.35)}'
            f'{days}')


def slide_tribe():
    people = (person(92, 330, 0.72, '#7B61FF') + person(268, 330, 0.72, RED)
              + person(134, 346, 0.86, TEAL) + person(226, 346, 0.86, SUN)
              + person(180, 362, 1.0, DEEP))
    return (f'<circle cx="180" cy="190" r="132" fill="{WHITE}" opacity="0.7"/>'
            f'<path d="M180 92 C160 68 124 80 130 108 C136 132 180 150 180 150 C180 150 224 132 230 108 '
            f'C236 80 200 68 180 92 Z" fill="{RED}"/>'
            f'{people}')


def slide_battle():
    return (f'<circle cx="250" cy="110" r="46" fill="{SUN}"/>'
            f'<g opacity="0.5" stroke="{SUN}" stroke-width="6" stroke-linecap="round">'
            + ''.join(f'<path d="M{250 + 60 * math.cos(math.radians(a)):.1f} {110 + 60 * math.sin(math.radians(a)):.1f} '
                      f'L{250 + 76 * math.cos(math.radians(a)):.1f} {110 + 76 * math.sin(math.radians(a)):.1f}"/>'
                      for a in range(0, 360, 45))
            + '</g>'
            f'{mountains(360, "#F2994A", "#D9822B")}'
            f'<path d="M60 380 C120 350 110 300 170 290 C210 283 230 250 259 172" fill="none" stroke="{WHITE}" '
            f'stroke-width="6" stroke-dasharray="2 12" stroke-linecap="round"/>'
            f'{flag(259, 172)}'
            f'<path d="M64 230 L110 248 V290 C110 316 88 334 64 344 C40 334 18 316 18 290 V248 Z" fill="{DEEP}"/>'
            f'<path d="M46 292 l13 13 l24 -28" fill="none" stroke="{WHITE}" stroke-width="8" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


SLIDE_DRAWINGS = {1: slide_counter, 2: slide_tribe, 3: slide_battle}


def slides():
    for number, slide in SLIDES.items():
        top, bottom = slide['colours']
        for lang, (title, line) in slide['caption'].items():
            body = (gradient('bg', top, bottom)
                    + f'<rect width="{SLIDE_W}" height="{SLIDE_H}" fill="url(#bg)"/>'
                    + f'<g transform="translate(0 30)">{SLIDE_DRAWINGS[number]()}</g>'
                    + f'<rect x="0" y="440" width="{SLIDE_W}" height="160" fill="{WHITE}" opacity="0.55"/>'
                    + f'<text x="180" y="496" font-family="{FONT}" font-size="26" font-weight="bold" '
                      f'text-anchor="middle" fill="{INK}">{title}</text>'
                    + f'<text x="180" y="536" font-family="{FONT}" font-size="16" '
                      f'text-anchor="middle" fill="{INK}" fill-opacity="0.8">{line}</text>')
            write(f'slides/{number}-{lang}', body, SLIDE_W, SLIDE_H)


# ---- Article pictures: 320 x 180, one drawing per category in three palettes -----------

# background top, background bottom, accent
PALETTES = [
    ('#E3F8F9', '#B5EBEF', TEAL),
    ('#FFF3E0', '#FFE0B2', '#F2994A'),
    ('#EDE7F6', '#D1C4E9', '#7B61FF'),
]


def article_mind(accent):
    lobes = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}"/>' for x, y, r, c in [
        (132, 78, 34, accent), (170, 66, 36, accent), (200, 90, 32, accent), (150, 108, 32, accent),
        (186, 114, 26, accent)])
    return (f'{lobes}'
            f'<path d="M130 80 C146 64 156 94 172 78 C186 64 196 96 206 88 M140 110 C156 100 170 122 188 108" '
            f'fill="none" stroke="{WHITE}" stroke-width="5" stroke-linecap="round"/>'
            f'<circle cx="238" cy="128" r="26" fill="{WHITE}" stroke="{INK}" stroke-width="8"/>'
            f'<path d="M256 146 L280 170" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>')


def article_habits(accent):
    rows = ''.join(
        f'<rect x="124" y="{52 + i * 32}" width="20" height="20" rx="5" fill="{accent}"/>'
        f'<path d="M128 {62 + i * 32} l5 5 l9 -10" fill="none" stroke="{WHITE}" stroke-width="3.5" '
        f'stroke-linecap="round" stroke-linejoin="round"/>'
        f'<rect x="154" y="{56 + i * 32}" width="{74 - i * 14}" height="10" rx="5" fill="{INK}" opacity="0.35"/>'
        for i in range(3))
    return (f'<circle cx="70" cy="64" r="30" fill="{SUN}"/>'
            f'<rect x="108" y="30" width="140" height="138" rx="12" fill="{WHITE}"/>'
            f'<rect x="150" y="22" width="56" height="16" rx="8" fill="{INK}"/>'
            f'{rows}'
            f'<path d="M262 132 H296 V150 C296 160 288 168 278 168 C268 168 262 160 262 150 Z" fill="{accent}"/>'
            f'<path d="M296 138 C308 138 308 154 296 154" fill="none" stroke="{accent}" stroke-width="5"/>')


def article_relations(accent):
    return (f'{person(110, 170, 0.9, accent)}{person(210, 170, 0.9, INK, legs=DEEP)}'
            f'<path d="M160 62 C150 48 128 54 132 72 C136 88 160 100 160 100 C160 100 184 88 188 72 '
            f'C192 54 170 48 160 62 Z" fill="{RED}"/>')


def article_hope(accent):
    return (f'<circle cx="236" cy="58" r="26" fill="{SUN}"/>'
            f'{mountains(170, accent, INK, 320, 0.7, 0.55)}'
            f'{flag(230, 78)}'
            f'{sprout(74, 176, 0.9)}')


ARTICLE_DRAWINGS = {11: article_mind, 12: article_habits, 13: article_relations, 14: article_hope}


def articles():
    for category, draw in ARTICLE_DRAWINGS.items():
        for variant, (top, bottom, accent) in enumerate(PALETTES):
            body = (gradient('bg', top, bottom, 1, 1)
                    + '<rect width="320" height="180" fill="url(#bg)"/>'
                    + f'<circle cx="28" cy="170" r="60" fill="{WHITE}" opacity="0.35"/>'
                    + draw(accent))
            write(f'articles/{category}-{variant}', body, 320, 180)


# ---- Book covers: 240 x 320, one drawing per category in three colours ------------------

BOOK_COLOURS = {
    21: ['#2E5E4E', '#1F6F8B', '#3E7C59'],
    22: ['#6B4226', '#8E3B46', '#5C4B8A'],
    23: ['#3C4F76', '#0E7C86', '#7A4E2D'],
}


def book_compass():
    return (f'<circle cx="120" cy="150" r="62" fill="{WHITE}" opacity="0.92"/>'
            f'<circle cx="120" cy="150" r="52" fill="none" stroke="{INK}" stroke-width="3" opacity="0.4"/>'
            f'<path d="M120 100 L134 150 L120 200 L106 150 Z" fill="{RED}"/>'
            f'<path d="M120 150 L134 150 L120 200 L106 150 Z" fill="{INK}"/>'
            f'<circle cx="120" cy="150" r="7" fill="{WHITE}" stroke="{INK}" stroke-width="3"/>')


def book_mind():
    return (f'<path d="M96 214 V192 C70 180 62 156 66 130 C72 92 104 76 134 80 C166 84 184 110 180 138 '
            f'L192 160 L178 164 V184 C178 194 170 198 160 196 L146 194 V214 Z" fill="{WHITE}" opacity="0.92"/>'
            f'<circle cx="118" cy="128" r="18" fill="none" stroke="{SUN}" stroke-width="8"/>'
            + ''.join(f'<rect x="114" y="102" width="8" height="12" fill="{SUN}" '
                      f'transform="rotate({a} 118 128)"/>' for a in range(0, 360, 45))
            + f'<circle cx="118" cy="128" r="6" fill="{SUN}"/>')


def book_home():
    return (f'<path d="M60 152 L120 100 L180 152 V212 H60 Z" fill="{WHITE}" opacity="0.92"/>'
            f'<path d="M48 156 L120 94 L192 156" fill="none" stroke="{SUN}" stroke-width="10" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M120 150 C112 140 98 144 100 156 C102 166 120 176 120 176 C120 176 138 166 140 156 '
            f'C142 144 128 140 120 150 Z" fill="{RED}"/>'
            f'<rect x="108" y="186" width="24" height="26" rx="3" fill="{INK}" opacity="0.6"/>')


BOOK_DRAWINGS = {21: book_compass, 22: book_mind, 23: book_home}


def books():
    for category, draw in BOOK_DRAWINGS.items():
        for variant, colour in enumerate(BOOK_COLOURS[category]):
            body = (gradient('bg', colour, NIGHT, 0.4, 1.2)
                    + '<rect width="240" height="320" fill="url(#bg)"/>'
                    + '<rect x="0" y="0" width="16" height="320" fill="#000000" opacity="0.22"/>'
                    + f'<rect x="30" y="26" width="188" height="268" fill="none" stroke="{WHITE}" '
                      'stroke-opacity="0.5" stroke-width="2"/>'
                    + star(124, 56, 10, SUN)
                    + draw()
                    + f'<path d="M64 256 H184" stroke="{WHITE}" stroke-opacity="0.6" stroke-width="2"/>'
                    + f'<circle cx="124" cy="256" r="5" fill="{SUN}"/>')
            write(f'books/{category}-{variant}', body, 240, 320)


# ---- The app manual's icons: 48 x 48 ----------------------------------------------------

def icons():
    disc = f'<circle cx="24" cy="24" r="23" fill="{TEAL}"/>'
    drawings = {
        'counter': (f'<rect x="20" y="6" width="8" height="5" rx="2" fill="{WHITE}"/>'
                    f'<circle cx="24" cy="26" r="13" fill="{WHITE}"/>'
                    f'<path d="M24 26 V18" stroke="{DEEP}" stroke-width="3" stroke-linecap="round"/>'
                    f'<path d="M24 26 L30 29" stroke="{RED}" stroke-width="2.5" stroke-linecap="round"/>'
                    f'<circle cx="24" cy="26" r="2.2" fill="{DEEP}"/>'),
        'tribe': (f'<circle cx="14" cy="19" r="4.5" fill="{WHITE}" opacity="0.85"/>'
                  f'<circle cx="34" cy="19" r="4.5" fill="{WHITE}" opacity="0.85"/>'
                  f'<path d="M6 34 C6 27 22 27 22 34 Z M26 34 C26 27 42 27 42 34 Z" fill="{WHITE}" opacity="0.85"/>'
                  f'<circle cx="24" cy="17" r="6" fill="{WHITE}"/>'
                  f'<path d="M13 38 C13 27 35 27 35 38 Z" fill="{WHITE}"/>'),
        'help': (f'<circle cx="24" cy="24" r="14" fill="none" stroke="{WHITE}" stroke-width="8"/>'
                 + ''.join(f'<path d="{arc(24, 24, 14, a - 16, a + 16)}" fill="none" stroke="{RED}" stroke-width="8"/>'
                           for a in (45, 135, 225, 315))),
    }
    for name, drawing in drawings.items():
        write(f'icons/{name}', disc + drawing, 48, 48)


# ---- Tribe badges: 96 x 96, a shield in the badge's two colours with its emblem ---------

BADGES = [
    ('#1AC5CF', '#0B6F75', 'star'), ('#46D852', '#1F7A28', 'leaf'), ('#FFBB2F', '#A66A00', 'sun'),
    ('#E85252', '#8A1F1F', 'mountain'), ('#7B61FF', '#3B2A99', 'crescent'), ('#2F80ED', '#133E7A', 'wave'),
    ('#F2994A', '#8F4B0C', 'tower'), ('#9BAAAB', '#4B5359', 'check'),
]


def emblem(kind):
    w = WHITE
    return {
        'star': star(48, 46, 20, w),
        'leaf': (f'<path d="M34 62 C30 40 44 26 66 26 C68 50 54 62 34 62 Z" fill="{w}"/>'
                 f'<path d="M34 64 C42 52 50 44 60 34" fill="none" stroke="#000000" stroke-opacity="0.25" stroke-width="3" stroke-linecap="round"/>'),
        'sun': (f'<circle cx="48" cy="46" r="11" fill="{w}"/>'
                + ''.join(f'<rect x="46" y="22" width="4" height="8" rx="2" fill="{w}" transform="rotate({a} 48 46)"/>'
                          for a in range(0, 360, 45))),
        'mountain': (f'<path d="M26 62 L42 36 L50 48 L56 40 L70 62 Z" fill="{w}"/>'
                     f'<path d="M42 36 L47 44 L42 46 L37 44 Z" fill="#000000" fill-opacity="0.2"/>'),
        'crescent': (f'<path d="M54 26 C40 28 32 38 32 48 C32 60 44 68 56 66 C44 62 40 54 40 46 C40 38 46 30 54 26 Z" fill="{w}"/>'
                     + star(60, 42, 7, w)),
        'wave': ''.join(f'<path d="M26 {40 + i * 10} C32 {34 + i * 10} 38 {34 + i * 10} 44 {40 + i * 10} '
                        f'C50 {46 + i * 10} 56 {46 + i * 10} 62 {40 + i * 10} C66 {36 + i * 10} 68 {36 + i * 10} 70 {38 + i * 10}" '
                        f'fill="none" stroke="{w}" stroke-width="5" stroke-linecap="round"/>' for i in range(3)),
        'tower': (f'<path d="M36 64 V36 H40 V30 H45 V36 H51 V30 H56 V36 H60 V64 Z" fill="{w}"/>'
                  f'<rect x="44" y="50" width="8" height="14" rx="4" fill="#000000" fill-opacity="0.25"/>'),
        'check': (f'<path d="M32 46 L44 58 L66 34" fill="none" stroke="{w}" stroke-width="9" '
                  f'stroke-linecap="round" stroke-linejoin="round"/>'),
    }[kind]


def badges():
    for number, (light, dark, kind) in enumerate(BADGES, start=1):
        body = (gradient('bg', light, dark)
                + '<path d="M48 6 L86 18 V46 C86 68 70 84 48 92 C26 84 10 68 10 46 V18 Z" fill="url(#bg)" '
                  f'stroke="{dark}" stroke-width="4" stroke-linejoin="round"/>'
                + '<path d="M48 12 L80 22 V46 C80 52 79 57 77 62 C62 50 36 34 16 30 V22 Z" fill="#FFFFFF" opacity="0.14"/>'
                + emblem(kind))
        write(f'tribe-icons/{number}', body, 96, 96)


# ---- Video thumbnails: 320 x 240 (shown at 480 x 360, the video service's "0.jpg"), the
# article drawings in their three palettes on a darker ground ----------------------------

THUMBNAIL_MOTIFS = {'mind': article_mind, 'habits': article_habits, 'relations': article_relations,
                    'hope': article_hope}


def thumbnails():
    for name, draw in THUMBNAIL_MOTIFS.items():
        for variant, (top, bottom, accent) in enumerate(PALETTES):
            body = (gradient('bg', top, bottom, 1, 1)
                    + '<rect width="320" height="240" fill="url(#bg)"/>'
                    + f'<circle cx="290" cy="30" r="70" fill="{WHITE}" opacity="0.35"/>'
                    + f'<g transform="translate(0 44)">{draw(accent)}</g>')
            write(f'video-thumbnails/{name}-{variant}.jpg', body, 320, 240, scale=1.5)


def main():
    thumbnails()
    slides()
    articles()
    books()
    icons()
    badges()


if __name__ == '__main__':
    main()
