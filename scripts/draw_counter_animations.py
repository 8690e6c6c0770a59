#!/usr/bin/env python3
"""Draws the recovery counter's small animations in one flat style: the Lottie files of the
counter's information page and dialogs (assets/lottie/*.json) and the two animated GIF
pictures of the daily follow-up (rasterised and encoded here).

    python3 scripts/draw_counter_animations.py

The Lottie files use only what Qt Lottie plays: shape layers with groups of ellipses,
rectangles and paths, fills, strokes and keyframed transforms."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets')
FRAMES = 60
EASE_IN = {'x': [0.45], 'y': [1]}
EASE_OUT = {'x': [0.55], 'y': [0]}


def rgb(hex_colour, alpha=1.0):
    h = hex_colour.lstrip('#')
    return [round(int(h[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [alpha]


def static(value):
    return {'a': 0, 'k': value}


def animated(keys):
    """keys: list of (frame, value); value a number or a list."""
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
            out.append({'t': t, 's': s})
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


def pulse(low=92, high=106):
    return animated([(0, [low, low, 100]), (30, [high, high, 100]), (60, [low, low, 100])])


def write_lottie(name, layers):
    # Lottie draws the first layer on top: callers list the front layer first.
    doc = {'v': '5.7.4', 'fr': 30, 'ip': 0, 'op': FRAMES, 'w': 200, 'h': 200, 'nm': name, 'ddd': 0,
           'assets': [], 'layers': layers}
    with open(os.path.join(ROOT, 'lottie', name + '.json'), 'w', encoding='utf-8') as f:
        json.dump(doc, f, separators=(',', ':'))
        f.write('\n')


def check_mark(colour, width):
    return group(path([[-30, 2], [-8, 24], [32, -20]], closed=False), stroke(colour, width))


def info():
    write_lottie('info', [
        layer(1, 'letter', [group(ellipse(0, -30, 16, 16), fill('#FFFFFF')),
                            group(rect(0, 14, 14, 52, 7), fill('#FFFFFF'))], scale=pulse()),
        layer(2, 'disc', [group(ellipse(0, 0, 130, 130), fill('#159EA6'))], scale=pulse()),
        layer(3, 'halo', [group(ellipse(0, 0, 170, 170), fill('#159EA6', 0.25))],
              scale=animated([(0, [80, 80, 100]), (40, [110, 110, 100]), (60, [80, 80, 100])])),
    ])


def arc_points(radius, start_deg, end_deg, steps):
    pts = []
    for i in range(steps + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / steps)
        pts.append([round(radius * math.cos(a), 2), round(radius * math.sin(a), 2)])
    return pts


def reset():
    arc = arc_points(52, -60, 230, 24)
    tip = arc[-1]
    head = [[tip[0] - 14, tip[1] - 2], [tip[0] + 6, tip[1] - 16], [tip[0] + 8, tip[1] + 8]]
    write_lottie('reset', [
        layer(1, 'arrow', [group(path(arc, closed=False), stroke('#159EA6', 12)),
                           group(path(head), fill('#159EA6'))],
              rotation=animated([(0, 0), (45, -360), (60, -360)])),
        layer(2, 'disc', [group(ellipse(0, 0, 150, 150), fill('#159EA6', 0.15))]),
    ])


def done(name, colour):
    write_lottie(name, [
        layer(1, 'check', [check_mark('#FFFFFF', 14)],
              scale=animated([(0, [0, 0, 100]), (18, [0, 0, 100]), (30, [110, 110, 100]), (38, [100, 100, 100]),
                              (60, [100, 100, 100])])),
        layer(2, 'disc', [group(ellipse(0, 0, 120, 120), fill(colour))],
              scale=animated([(0, [0, 0, 100]), (16, [108, 108, 100]), (24, [100, 100, 100]), (60, [100, 100, 100])])),
        layer(3, 'ring', [group(ellipse(0, 0, 120, 120), stroke(colour, 6))],
              scale=animated([(0, [100, 100, 100]), (40, [150, 150, 100]), (60, [150, 150, 100])]),
              opacity=animated([(0, 100), (40, 0), (60, 0)])),
    ])


def bow_and_arrow():
    arrow = [group(rect(-10, 0, 80, 6, 3), fill('#5A3E2B')),
             group(path([[30, -12], [52, 0], [30, 12]]), fill('#7A7F85')),
             group(path([[-50, -10], [-36, 0], [-50, 10], [-44, 0]]), fill('#E94B3C'))]
    write_lottie('bow_and_arrow', [
        layer(1, 'arrow', arrow, position=(60, 100),
              opacity=animated([(0, 0), (6, 100), (60, 100)])),
        layer(2, 'target', [group(ellipse(0, 0, 24, 24), fill('#E94B3C')),
                            group(ellipse(0, 0, 56, 56), fill('#FFFFFF')),
                            group(ellipse(0, 0, 88, 88), fill('#E94B3C')),
                            group(ellipse(0, 0, 120, 120), fill('#FFFFFF')),
                            group(ellipse(0, 0, 150, 150), fill('#E94B3C'))],
              position=(120, 100),
              scale=animated([(0, [100, 100, 100]), (20, [100, 100, 100]), (26, [92, 92, 100]),
                              (34, [100, 100, 100]), (60, [100, 100, 100])])),
    ])
    # The arrow flies from the left into the bull's eye, then stays.
    doc_path = os.path.join(ROOT, 'lottie', 'bow_and_arrow.json')
    with open(doc_path, encoding='utf-8') as f:
        doc = json.load(f)
    doc['layers'][0]['ks']['p'] = animated([(0, [-40, 100, 0]), (20, [76, 100, 0]), (60, [76, 100, 0])])
    with open(doc_path, 'w', encoding='utf-8') as f:
        json.dump(doc, f, separators=(',', ':'))
        f.write('\n')


def flame(width, height, colour):
    w, h = width / 2, height
    points = [[0, -h * 0.6], [w, h * 0.15], [0, h * 0.4], [-w, h * 0.15]]
    curves = [([-w * 0.2, h * 0.2], [w * 0.2, h * 0.2]),
              ([0, -h * 0.35], [0, h * 0.14]),
              ([w * 0.55, 0], [-w * 0.55, 0]),
              ([0, h * 0.14], [0, -h * 0.35])]
    return group(path(points, curves=curves), fill(colour))


def fire():
    flicker = lambda a, b: animated([(0, [100, a, 100]), (15, [96, b, 100]), (30, [102, a, 100]),
                                     (45, [97, b, 100]), (60, [100, a, 100])])
    write_lottie('fire', [
        layer(1, 'core', [flame(44, 70, '#FFE27A')], position=(100, 122), scale=flicker(100, 88)),
        layer(2, 'middle', [flame(80, 120, '#FFA62B')], position=(100, 116), scale=flicker(96, 106)),
        layer(3, 'outer', [flame(112, 160, '#E8502E')], position=(100, 110), scale=flicker(100, 92)),
    ])


def sword():
    return [group(path([[-6, -70], [0, -84], [6, -70], [6, 30], [-6, 30]]), fill('#C9D1D9')),
            group(rect(0, 34, 44, 10, 5), fill('#D79A3F')),
            group(rect(0, 56, 10, 34, 4), fill('#5A3E2B')),
            group(ellipse(0, 76, 14, 14), fill('#D79A3F'))]


def cross_swords():
    swing = lambda sign: animated([(0, sign * 45), (12, sign * 30), (20, sign * 48), (26, sign * 45), (60, sign * 45)])
    write_lottie('cross-swords', [
        layer(1, 'right', sword(), rotation=swing(1)),
        layer(2, 'left', sword(), rotation=swing(-1)),
        layer(3, 'spark', [group(ellipse(0, -10, 36, 36), fill('#FFD34D', 0.8))], position=(100, 90),
              scale=animated([(0, [0, 0, 100]), (18, [0, 0, 100]), (22, [140, 140, 100]), (32, [0, 0, 100]),
                              (60, [0, 0, 100])])),
    ])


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
    with open(target, 'wb') as f:
        f.write(data)


def question_gif():
    frames = []
    for i in range(16):
        c = Canvas(120, ['#159EA6', '#FFFFFF'])
        cy = 60 - 6 * math.sin(2 * math.pi * i / 16)
        c.circle(60, cy, 50, 1)
        curve = bezier((42, cy - 14), (42, cy - 40), (78, cy - 40), (78, cy - 16)) + \
            bezier((78, cy - 16), (78, cy - 2), (60, cy - 4), (60, cy + 12))[1:]
        c.line(curve, 11, 2)
        c.circle(60, cy + 28, 7, 2)
        frames.append(c)
    write_gif(os.path.join(ROOT, 'images', 'question.gif'), frames)


def flame_outline(cx, base, w, h):
    top = (cx, base - h)
    right = (cx + w * 0.8, base - h * 0.18)
    left = (cx - w * 0.8, base - h * 0.18)
    return (bezier(top, (cx + w * 0.2, base - h * 0.7), (cx + w, base - h * 0.45), right)
            + bezier(right, (cx + w * 0.7, base), (cx - w * 0.7, base), left)[1:]
            + bezier(left, (cx - w, base - h * 0.45), (cx - w * 0.2, base - h * 0.7), top)[1:-1])


def fire_gif():
    frames = []
    for i in range(12):
        f = 1 + 0.08 * math.sin(2 * math.pi * i / 12)
        g = 1 - 0.08 * math.sin(2 * math.pi * i / 12 + 1)
        c = Canvas(120, ['#E8502E', '#FFA62B', '#FFE27A'])
        c.polygon(flame_outline(60, 114, 42, 100 * f), 1)
        c.polygon(flame_outline(60, 112, 30, 72 * g), 2)
        c.polygon(flame_outline(60, 110, 16, 42 * f), 3)
        frames.append(c)
    write_gif(os.path.join(ROOT, 'gifs', 'fire.gif'), frames)


def main():
    os.makedirs(os.path.join(ROOT, 'lottie'), exist_ok=True)
    os.makedirs(os.path.join(ROOT, 'gifs'), exist_ok=True)
    info()
    reset()
    done('done', '#1BB53C')
    done('success', '#159EA6')
    bow_and_arrow()
    fire()
    cross_swords()
    question_gif()
    fire_gif()


if __name__ == '__main__':
    main()
