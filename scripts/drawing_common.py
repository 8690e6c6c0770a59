"""What the picture scripts (scripts/draw_*.py) share: the assets folder, one palette, the SVG
writer, the Lottie writer and its shape helpers, and the GIF encoder. Import it from a script in
this folder:

    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from drawing_common import ROOT, TEAL, svg, write_text, write_lottie  # noqa: E402

SVG files meant as PNG assets are written under assets/sources/<path>.svg and rendered to
assets/<path>.png by scripts/svg_to_png.cpp, which no build target makes; build it once:

    g++ -std=c++20 -fPIC scripts/svg_to_png.cpp -o /tmp/svg_to_png $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
    QT_QPA_PLATFORM=offscreen /tmp/svg_to_png <folder of sources> assets assets/fonts

It renders every SVG under the first folder, so give it a folder that holds only the pictures
to render (each script says which).

The Lottie files use only what Qt Lottie 6.4 plays: shape layers with groups of ellipses,
rectangles and paths, fills, strokes and keyframed transforms. A property's last keyframe
holds only its time (`{"t": 60}`), the form Qt Lottie reads the property's last frame from:
given a value there too, Qt Lottie keeps the property at its first keyframe's value for the
whole animation, so nothing moves (and what fades or grows in is never seen)."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets')
SRC = os.path.join(ROOT, 'sources')

# ---- The palette -------------------------------------------------------------------------
# One name per colour. TEAL is the application's primary colour and DARK_TEAL its strong
# accent (the palette roles `brandAccent` and `brandAccentStrong`).

TEAL = '#1BC5CF'
DARK_TEAL = '#159EA6'
DEEP_TEAL = '#19848A'
NIGHT_TEAL = '#0E7C86'
PALE_TEAL = '#E5FEFF'
MIST = '#E7F9FA'
TEAL_INK = '#22545A'
AMBER = '#F9B62C'
DARK_AMBER = '#C98A0E'
OCHRE = '#D98E04'
PALE_GOLD = '#FFE08A'
GOLD = '#F6BF26'
GOLD_LIGHT = '#FFE383'
GOLD_DARK = '#C98A0B'
SUN = '#FFBB2F'
DULL = '#C9B58A'
DULL_DARK = '#9C8A62'
ORANGE = '#F76300'
RED = '#BB2727'
CRIMSON = '#BF3036'
CORAL = '#DB5C5C'
SOFT_RED = '#F6DADA'
GREEN = '#25942D'
LIGHT_GREEN = '#7BD67F'
BRIGHT_GREEN = '#2DB539'
LIME = '#52E85D'
GREY = '#9BAAAB'
MID_GREY = '#8C8C8C'
LIGHT_GREY = '#E1E5E5'
PAPER_LINE = '#C9D6DC'
INK = '#3C4A52'
SLATE = '#2F3B4C'
CHARCOAL = '#3D3D3D'
STEEL = '#DCE3E8'
STEEL_DARK = '#9AA7B1'
WOOD = '#7A4A2A'
SKIN = '#F3C9A4'
BLUE_BLACK = '#263238'
WHITE = '#FFFFFF'


# ---- SVG ---------------------------------------------------------------------------------

def svg(width, height, body, view=None):
    """An SVG document of width x height; `view` is the view box's size (w, h) or its whole
    text ("x y w h"), the picture's own size by default."""
    if view is None:
        view = (width, height)
    if not isinstance(view, str):
        view = f'0 0 {view[0]} {view[1]}'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}">\n'
            f'{body}\n</svg>\n')


def icon(body, size=24):
    """A square SVG icon of `size` units."""
    return svg(size, size, body)


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


# ---- Lottie --------------------------------------------------------------------------------

FRAMES = 60
EASE_IN = {'x': [0.45], 'y': [1]}
EASE_OUT = {'x': [0.55], 'y': [0]}


def rgb(hex_colour, alpha=1.0):
    h = hex_colour.lstrip('#')
    return [round(int(h[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [alpha]


def static(value):
    return {'a': 0, 'k': value}


def animated(keys):
    """keys: list of (frame, value); value a number or a list. Each keyframe eases to the next
    one's value; the last one only marks the time of the last value."""
    out = []
    for n, (t, v) in enumerate(keys):
        s = v if isinstance(v, list) else [v]
        if n + 1 < len(keys):
            e = keys[n + 1][1]
            e = e if isinstance(e, list) else [e]
            dims = len(s)
            out.append({'t': t, 's': s, 'e': e,
                        'i': {'x': EASE_IN['x'] * dims, 'y': EASE_IN['y'] * dims},
                        'o': {'x': EASE_OUT['x'] * dims, 'y': EASE_OUT['y'] * dims}})
        else:
            out.append({'t': t})
    return {'a': 1, 'k': out}


def transform_item():
    return {'ty': 'tr', 'p': static([0, 0]), 'a': static([0, 0]), 's': static([100, 100]),
            'r': static(0), 'o': static(100)}


def fill(colour, alpha=1.0):
    return {'ty': 'fl', 'c': static(rgb(colour, alpha)), 'o': static(100), 'r': 1}


def stroke(colour, width):
    return {'ty': 'st', 'c': static(rgb(colour)), 'o': static(100), 'w': static(width), 'lc': 2, 'lj': 2}


def ellipse(x, y, w, h):
    return {'ty': 'el', 'p': static([x, y]), 's': static([w, h]), 'd': 1}


def rect(x, y, w, h, radius=0):
    return {'ty': 'rc', 'p': static([x, y]), 's': static([w, h]), 'r': static(radius), 'd': 1}


def path(points, closed=True, curves=None):
    """points: list of [x, y]; curves: optional list of (in, out) tangents per point."""
    ins = [c[0] for c in curves] if curves else [[0, 0]] * len(points)
    outs = [c[1] for c in curves] if curves else [[0, 0]] * len(points)
    return {'ty': 'sh', 'ks': static({'i': ins, 'o': outs, 'v': points, 'c': closed})}


def group(*items):
    return {'ty': 'gr', 'it': list(items) + [transform_item()]}


def layer(index, name, shapes, position=(100, 100), rotation=None, scale=None, opacity=None):
    return {'ddd': 0, 'ind': index, 'ty': 4, 'nm': name, 'sr': 1,
            'ks': {'o': opacity or static(100), 'r': rotation or static(0),
                   'p': static([position[0], position[1], 0]), 'a': static([0, 0, 0]),
                   's': scale or static([100, 100, 100])},
            'ao': 0, 'shapes': shapes, 'ip': 0, 'op': FRAMES, 'st': 0, 'bm': 0}


def arc_points(radius, start_deg, end_deg, steps):
    pts = []
    for i in range(steps + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / steps)
        pts.append([round(radius * math.cos(a), 2), round(radius * math.sin(a), 2)])
    return pts


def write_lottie(name, layers, width=200, height=200, frames=FRAMES):
    """Writes assets/lottie/<name>.json at 30 frames a second, `frames` long. Lottie draws the
    first layer on top: callers list the front layer first."""
    for each in layers:
        each['op'] = frames
    doc = {'v': '5.7.4', 'fr': 30, 'ip': 0, 'op': frames, 'w': width, 'h': height, 'nm': name, 'ddd': 0,
           'assets': [], 'layers': layers}
    write_text(os.path.join(ROOT, 'lottie', name + '.json'), json.dumps(doc, separators=(',', ':')) + '\n')


# ---- Animated GIF pictures (drawn and encoded here, no image library needed) ------------

class Canvas:
    """A palette picture: index 0 is transparent."""

    def __init__(self, size, palette):
        self.size = size
        self.palette = palette
        self.pixels = bytearray(size * size)

    def paint(self, index, inside, box):
        x0, y0, x1, y1 = (max(0, int(v)) for v in box)
        for y in range(y0, min(self.size, int(y1) + 1)):
            for x in range(x0, min(self.size, int(x1) + 1)):
                if inside(x + 0.5, y + 0.5):
                    self.pixels[y * self.size + x] = index

    def circle(self, cx, cy, r, index):
        self.paint(index, lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r))

    def polygon(self, points, index):
        def inside(x, y):
            hit = False
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                    hit = not hit
            return hit
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.paint(index, inside, (min(xs), min(ys), max(xs), max(ys)))

    def line(self, points, width, index):
        half = width / 2

        def near(x, y):
            for (ax, ay), (bx, by) in zip(points, points[1:]):
                dx, dy = bx - ax, by - ay
                t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
                if (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= half * half:
                    return True
            return False
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.paint(index, near, (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half))


def bezier(p0, p1, p2, p3, steps=12):
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def lzw(indexes, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    table = {bytes([i]): i for i in range(clear)}
    code_size, next_code = min_code_size + 1, end + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += code_size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    emit(clear)
    word = b''
    for value in indexes:
        candidate = word + bytes([value])
        if candidate in table:
            word = candidate
            continue
        emit(table[word])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << code_size) and code_size < 12:
                code_size += 1
        else:
            emit(clear)
            table = {bytes([i]): i for i in range(clear)}
            code_size, next_code = min_code_size + 1, end + 1
        word = bytes([value])
    if word:
        emit(table[word])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def write_gif(target, canvases, delay_cs=6):
    size, palette = canvases[0].size, canvases[0].palette
    colours = [(0, 0, 0)] + [tuple(int(c.lstrip('#')[i:i + 2], 16) for i in (0, 2, 4)) for c in palette]
    colours += [(0, 0, 0)] * (16 - len(colours))
    data = bytearray(b'GIF89a')
    data += size.to_bytes(2, 'little') * 2 + bytes([0xF3, 0, 0])
    for c in colours:
        data += bytes(c)
    data += b'\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00'
    for canvas in canvases:
        data += bytes([0x21, 0xF9, 4, 0x09]) + delay_cs.to_bytes(2, 'little') + bytes([0, 0])
        data += b'\x2C' + bytes(4) + size.to_bytes(2, 'little') * 2 + bytes([0])
        data.append(4)
        encoded = lzw(canvas.pixels, 4)
        for i in range(0, len(encoded), 255):
            chunk = encoded[i:i + 255]
            data += bytes([len(chunk)]) + chunk
        data.append(0)
    data.append(0x3B)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, 'wb') as f:
        f.write(data)
