#!/usr/bin/env python3
"""Draws the local back end's wallpapers (assets/pictures/NN.jpg): a vertical gradient
with soft circles and one short motivational line in Arabic and English.

Needs Pillow with libraqm (Debian: python3-pil, libraqm0) for the Arabic shaping:
    /usr/bin/python3 tools/make_pictures.py
"""
import os
import random

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'assets', 'pictures')
FONT = os.path.join(HERE, '..', '..', 'assets', 'fonts', 'almarai', 'Almarai-Bold.ttf')
WIDTH, HEIGHT = 360, 640

# top colour, bottom colour, Arabic line, English line
PICTURES = [
    ('#1BC5CF', '#0B3C5D', 'كل يوم نظيف انتصار', 'Every clean day is a victory'),
    ('#F6A04D', '#8E2DE2', 'ابدأ من جديد، الآن', 'Start again, right now'),
    ('#43C6AC', '#191654', 'أنت أقوى من رغبتك', 'You are stronger than the urge'),
    ('#FF758C', '#3A1C71', 'خطوة صغيرة كل يوم', 'One small step every day'),
    ('#56CCF2', '#2F80ED', 'الحرية تستحق', 'Freedom is worth it'),
    ('#F2C94C', '#B0413E', 'لا تستسلم', 'Do not give up'),
    ('#11998E', '#38EF7D', 'قلبك يستحق الطهارة', 'Your heart deserves purity'),
    ('#FC5C7D', '#6A82FB', 'الرغبة موجة وستمضي', 'The urge is a wave: it passes'),
    ('#0F2027', '#2C5364', 'اصبر، فالفجر قريب', 'Be patient: dawn is near'),
    ('#DA4453', '#89216B', 'أنت لست وحدك', 'You are not alone'),
    ('#00B4DB', '#0083B0', 'غيّر عادتك تتغير حياتك', 'Change a habit, change a life'),
    ('#8360C3', '#2EBF91', 'اليوم هو البداية', 'Today is the beginning'),
]


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


def gradient(top, bottom):
    image = Image.new('RGB', (WIDTH, HEIGHT))
    draw = ImageDraw.Draw(image)
    a, b = rgb(top), rgb(bottom)
    for y in range(HEIGHT):
        t = y / (HEIGHT - 1)
        draw.line([(0, y), (WIDTH, y)], fill=tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3)))
    return image


def circles(image, seed):
    rng = random.Random(seed)
    layer = Image.new('RGBA', image.size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(layer)
    for _ in range(7):
        r = rng.randint(40, 150)
        x, y = rng.randint(-40, WIDTH + 40), rng.randint(-40, HEIGHT + 40)
        draw.ellipse([x - r, y - r, x + r, y + r], fill=(255, 255, 255, rng.randint(18, 45)))
    layer = layer.filter(ImageFilter.GaussianBlur(6))
    return Image.alpha_composite(image.convert('RGBA'), layer)


def centred(draw, y, text, font, **kwargs):
    box = draw.textbbox((0, 0), text, font=font, **kwargs)
    x = (WIDTH - (box[2] - box[0])) / 2 - box[0]
    draw.text((x + 2, y + 2), text, font=font, fill=(0, 0, 0, 90), **kwargs)
    draw.text((x, y), text, font=font, fill=(255, 255, 255, 255), **kwargs)


def main():
    os.makedirs(OUT, exist_ok=True)
    arabic = ImageFont.truetype(FONT, 30, layout_engine=ImageFont.Layout.RAQM)
    english = ImageFont.truetype(FONT, 19)
    for number, (top, bottom, ar, en) in enumerate(PICTURES, start=1):
        image = circles(gradient(top, bottom), number)
        draw = ImageDraw.Draw(image)
        centred(draw, HEIGHT * 0.79, ar, arabic, direction='rtl', language='ar')
        centred(draw, HEIGHT * 0.79 + 46, en, english)
        image.convert('RGB').save(os.path.join(OUT, '%02d.jpg' % number), 'JPEG', quality=80, optimize=True)


if __name__ == '__main__':
    main()
