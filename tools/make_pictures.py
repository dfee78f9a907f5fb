#!/usr/bin/env python3
"""Draws every picture that GUX Wizard and its installation data need and writes
them as BMP, ICO and CUR files.

Standard library only, so it runs on a bare Debian with just `python3`.
The output is the same bytes on every run: no clocks, no system random numbers,
no iteration over sets. Run it from anywhere:

    python3 tools/make_pictures.py

Pictures are drawn as coverage masks (polygons with 4x vertical and exact
horizontal anti-aliasing, or pixel-font lettering) composited with flat,
linear or radial paints onto an RGBA canvas.

The 16 x 16 pictures in resources/ go into image lists created with
ILC_COLOR4, which reduces them to the 16 standard VGA colours; they are
therefore drawn as crisp pixel art in exactly those colours.
"""

import math
import struct
import sys
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

# ---------------------------------------------------------------------------
# Colour helpers


def mix(a, b, t):
    """Linear blend of two colours; t = 0 gives a, t = 1 gives b."""
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def lighten(c, t):
    return mix(c, WHITE, t)


def darken(c, t):
    return mix(c, BLACK, t)


# ---------------------------------------------------------------------------
# Paints: a constant colour or a function (x, y) -> colour. A colour is
# (r, g, b) or (r, g, b, alpha) with alpha in 0..1.


def _at_stops(stops, t):
    if t <= stops[0][0]:
        return stops[0][1]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 0.0)
    return stops[-1][1]


def _normalise_stops(stops):
    width = max(len(c) for _, c in stops)
    return [(t, tuple(c) + (1.0,) * (width - len(c))) for t, c in stops]


def linear(x0, y0, x1, y1, stops):
    """Gradient along the line from (x0, y0) to (x1, y1); stops are (t, colour)."""
    stops = _normalise_stops(stops)
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1.0

    def paint(x, y):
        t = ((x + 0.5 - x0) * dx + (y + 0.5 - y0) * dy) / length2
        return _at_stops(stops, t)

    return paint


def vertical(y0, y1, stops):
    return linear(0, y0, 0, y1, stops)


def radial(cx, cy, r, stops, ry=None):
    stops = _normalise_stops(stops)
    ry = ry or r

    def paint(x, y):
        ux, uy = (x + 0.5 - cx) / r, (y + 0.5 - cy) / ry
        return _at_stops(stops, math.sqrt(ux * ux + uy * uy))

    return paint


# ---------------------------------------------------------------------------
# Canvas: straight (not premultiplied) RGBA, channels as floats 0..255 and
# alpha 0..1.


class Canvas:
    def __init__(self, width, height, color=(0, 0, 0), alpha=1.0):
        self.w, self.h = width, height
        n = width * height
        self.r = [float(color[0])] * n
        self.g = [float(color[1])] * n
        self.b = [float(color[2])] * n
        self.a = [float(alpha)] * n

    def fill(self, paint):
        """Paints every pixel opaquely (backgrounds)."""
        for y in range(self.h):
            for x in range(self.w):
                c = paint(x, y) if callable(paint) else paint
                i = y * self.w + x
                self.r[i], self.g[i], self.b[i], self.a[i] = c[0], c[1], c[2], 1.0

    def composite(self, cov, paint, opacity=1.0):
        """Draws `paint` over the canvas through the coverage mask `cov`."""
        w = self.w
        for i, c in cov.items():
            if c <= 0.0:
                continue
            if c > 1.0:
                c = 1.0
            p = paint(i % w, i // w) if callable(paint) else paint
            sa = c * opacity * (p[3] if len(p) > 3 else 1.0)
            if sa <= 0.0:
                continue
            da = self.a[i]
            keep = da * (1.0 - sa)
            oa = sa + keep
            self.r[i] = (p[0] * sa + self.r[i] * keep) / oa
            self.g[i] = (p[1] * sa + self.g[i] * keep) / oa
            self.b[i] = (p[2] * sa + self.b[i] * keep) / oa
            self.a[i] = oa

    def draw(self, contours, paint, opacity=1.0):
        self.composite(polygon_cov(self.w, self.h, contours), paint, opacity)

    def set(self, x, y, color):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = y * self.w + x
            self.r[i], self.g[i], self.b[i], self.a[i] = color[0], color[1], color[2], 1.0

    def rect(self, x0, y0, x1, y1, color):
        """Opaque filled rectangle, corners inclusive (pixel art)."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, color)

    def frame(self, x0, y0, x1, y1, color):
        self.rect(x0, y0, x1, y0, color)
        self.rect(x0, y1, x1, y1, color)
        self.rect(x0, y0, x0, y1, color)
        self.rect(x1, y0, x1, y1, color)

    def pixel(self, x, y):
        i = y * self.w + x
        return (self.r[i], self.g[i], self.b[i], self.a[i])

    def blit(self, other, dx, dy):
        """Draws another canvas over this one at (dx, dy)."""
        for y in range(other.h):
            for x in range(other.w):
                r, g, b, a = other.pixel(x, y)
                tx, ty = x + dx, y + dy
                if a > 0 and 0 <= tx < self.w and 0 <= ty < self.h:
                    self.composite({ty * self.w + tx: 1.0}, (r, g, b, a))

    def map_pixels(self, fn):
        for i in range(self.w * self.h):
            self.r[i], self.g[i], self.b[i] = fn((self.r[i], self.g[i], self.b[i]))


# ---------------------------------------------------------------------------
# Coverage masks: dict pixel index -> coverage 0..1.


def _add_span(cov, w, row, xa, xb, weight):
    if xa < 0.0:
        xa = 0.0
    if xb > w:
        xb = float(w)
    if xb <= xa:
        return
    first = int(math.floor(xa))
    last = int(math.ceil(xb)) - 1
    base = row * w
    for ix in range(first, last + 1):
        overlap = min(xb, ix + 1.0) - max(xa, float(ix))
        if overlap > 0.0:
            cov[base + ix] = cov.get(base + ix, 0.0) + overlap * weight


def polygon_cov(w, h, contours, sub=4):
    """Even-odd fill of one or more closed contours, anti-aliased."""
    edges = []
    ys = []
    for pts in contours:
        n = len(pts)
        for k in range(n):
            x0, y0 = pts[k]
            x1, y1 = pts[(k + 1) % n]
            ys.append(y0)
            if y0 != y1:
                edges.append((x0, y0, x1, y1) if y0 < y1 else (x1, y1, x0, y0))
    cov = {}
    if not edges:
        return cov
    top = max(0, int(math.floor(min(ys))))
    bottom = min(h, int(math.ceil(max(ys))))
    weight = 1.0 / sub
    for row in range(top, bottom):
        for s in range(sub):
            sy = row + (s + 0.5) * weight
            xs = sorted(x0 + (sy - y0) * (x1 - x0) / (y1 - y0) for x0, y0, x1, y1 in edges if y0 <= sy < y1)
            for k in range(0, len(xs) - 1, 2):
                _add_span(cov, w, row, xs[k], xs[k + 1], weight)
    return cov


def cov_shift(cov, w, h, dx, dy):
    out = {}
    for i, c in cov.items():
        x, y = i % w + dx, i // w + dy
        if 0 <= x < w and 0 <= y < h:
            out[y * w + x] = c
    return out


def cov_dilate(cov, w, h, radius=1):
    out = {}
    for i, c in cov.items():
        x0, y0 = i % w, i // w
        for dy in range(-radius, radius + 1):
            for dx in range(-radius, radius + 1):
                x, y = x0 + dx, y0 + dy
                if 0 <= x < w and 0 <= y < h:
                    j = y * w + x
                    if out.get(j, 0.0) < c:
                        out[j] = c
    return out


def cov_erode(cov, w, h):
    out = {}
    for i, c in cov.items():
        x, y = i % w, i // w
        m = c
        for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
            v = cov.get(ny * w + nx, 0.0) if 0 <= nx < w and 0 <= ny < h else 0.0
            m = min(m, v)
        if m > 0.0:
            out[i] = m
    return out


def cov_union(*masks):
    out = {}
    for m in masks:
        for i, c in m.items():
            if out.get(i, 0.0) < c:
                out[i] = min(c, 1.0)
    return out


def cov_blur(cov, w, h, radius):
    """Box blur, used for soft shadows and glows."""
    horizontal = {}
    k = 1.0 / (2 * radius + 1)
    for i, c in cov.items():
        x, y = i % w, i // w
        for dx in range(-radius, radius + 1):
            if 0 <= x + dx < w:
                j = i + dx
                horizontal[j] = horizontal.get(j, 0.0) + c * k
    out = {}
    for i, c in horizontal.items():
        y = i // w
        for dy in range(-radius, radius + 1):
            if 0 <= y + dy < h:
                j = i + dy * w
                out[j] = out.get(j, 0.0) + c * k
    return out


# ---------------------------------------------------------------------------
# Shapes: each returns one contour (a list of points).


def rect_pts(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def ellipse_pts(cx, cy, rx, ry=None, n=None):
    ry = rx if ry is None else ry
    n = n or max(24, int((rx + ry) * 2))
    return [(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n)) for k in range(n)]


def rounded_rect_pts(x0, y0, x1, y1, r, seg=8):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    pts = []
    for cx, cy, start in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for k in range(seg + 1):
            a = math.radians(start + 90 * k / seg)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def line_pts(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]


def star_pts(cx, cy, r_out, r_in, points=5, turn=-90.0):
    pts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(turn + 180.0 * k / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def wave_pts(w, y_base, amplitude, period, phase, bottom, step=4):
    """A band from a sine curve down to `bottom`."""
    pts = [(0.0, float(bottom))]
    for x in range(0, w + step, step):
        pts.append((float(x), y_base + amplitude * math.sin(2 * math.pi * x / period + phase)))
    pts.append((float(w), float(bottom)))
    return pts


def ridge_pts(w, bottom, heights):
    """Mountain silhouette through the given (x, y) points, closed at `bottom`."""
    return [(0.0, float(bottom))] + [(float(x), float(y)) for x, y in heights] + [(float(w), float(bottom))]


# ---------------------------------------------------------------------------
# Pixel fonts. Rows 0..6 hold capitals and ascenders, 7..8 descenders.

FONT5_SOURCE = {
    "A": ".###. #...# #...# ##### #...# #...# #...#",
    "B": "####. #...# #...# ####. #...# #...# ####.",
    "C": ".###. #...# #.... #.... #.... #...# .###.",
    "D": "####. #...# #...# #...# #...# #...# ####.",
    "E": "##### #.... #.... ####. #.... #.... #####",
    "F": "##### #.... #.... ####. #.... #.... #....",
    "G": ".###. #...# #.... #.### #...# #...# .####",
    "H": "#...# #...# #...# ##### #...# #...# #...#",
    "I": "### .#. .#. .#. .#. .#. ###",
    "J": "..### ...#. ...#. ...#. #..#. #..#. .##..",
    "K": "#...# #..#. #.#.. ##... #.#.. #..#. #...#",
    "L": "#.... #.... #.... #.... #.... #.... #####",
    "M": "#...# ##.## #.#.# #.#.# #...# #...# #...#",
    "N": "#...# ##..# #.#.# #..## #...# #...# #...#",
    "O": ".###. #...# #...# #...# #...# #...# .###.",
    "P": "####. #...# #...# ####. #.... #.... #....",
    "Q": ".###. #...# #...# #...# #.#.# #..#. .##.#",
    "R": "####. #...# #...# ####. #.#.. #..#. #...#",
    "S": ".#### #.... #.... .###. ....# ....# ####.",
    "T": "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..",
    "U": "#...# #...# #...# #...# #...# #...# .###.",
    "V": "#...# #...# #...# #...# #...# .#.#. ..#..",
    "W": "#...# #...# #...# #.#.# #.#.# #.#.# .#.#.",
    "X": "#...# #...# .#.#. ..#.. .#.#. #...# #...#",
    "Y": "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#..",
    "Z": "##### ....# ...#. ..#.. .#... #.... #####",
    "a": "..... ..... .###. ....# .#### #...# .####",
    "b": "#.... #.... ####. #...# #...# #...# ####.",
    "c": ".... .... .### #... #... #... .###",
    "d": "....# ....# .#### #...# #...# #...# .####",
    "e": "..... ..... .###. #...# ##### #.... .###.",
    "f": "..## .#.. #### .#.. .#.. .#.. .#..",
    "g": "..... ..... .#### #...# #...# #...# .#### ....# .###.",
    "h": "#.... #.... ####. #...# #...# #...# #...#",
    "i": "# . # # # # #",
    "j": "..# ... ..# ..# ..# ..# ..# #.# .#.",
    "k": "#... #... #..# #.#. ##.. #.#. #..#",
    "l": "# # # # # # #",
    "m": "..... ..... ##.#. #.#.# #.#.# #.#.# #.#.#",
    "n": "..... ..... ####. #...# #...# #...# #...#",
    "o": "..... ..... .###. #...# #...# #...# .###.",
    "p": "..... ..... ####. #...# #...# #...# ####. #.... #....",
    "q": "..... ..... .#### #...# #...# #...# .#### ....# ....#",
    "r": ".... .... #.## ##.. #... #... #...",
    "s": "..... ..... .#### #.... .###. ....# ####.",
    "t": ".#.. .#.. #### .#.. .#.. .#.. ..##",
    "u": "..... ..... #...# #...# #...# #...# .####",
    "v": "..... ..... #...# #...# #...# .#.#. ..#..",
    "w": "..... ..... #...# #...# #.#.# #.#.# .#.#.",
    "x": "..... ..... #...# .#.#. ..#.. .#.#. #...#",
    "y": "..... ..... #...# #...# #...# #...# .#### ....# .###.",
    "z": "..... ..... ##### ...#. ..#.. .#... #####",
    "0": ".###. #...# #..## #.#.# ##..# #...# .###.",
    "1": ".#. ##. .#. .#. .#. .#. ###",
    "2": ".###. #...# ....# ...#. ..#.. .#... #####",
    "3": "####. ....# ....# .###. ....# ....# ####.",
    "4": "...#. ..##. .#.#. #..#. ##### ...#. ...#.",
    "5": "##### #.... ####. ....# ....# #...# .###.",
    "6": ".###. #.... #.... ####. #...# #...# .###.",
    "7": "##### ....# ...#. ..#.. .#... .#... .#...",
    "8": ".###. #...# #...# .###. #...# #...# .###.",
    "9": ".###. #...# #...# .#### ....# ....# .###.",
    ".": ". . . . . . #",
    ",": ". . . . . . # #",
    "-": "... ... ... ### ... ... ...",
    "!": "# # # # # . #",
    " ": "... ... ... ... ... ... ...",
}

# A 3 x 5 font for lettering inside 16 x 16 pictures.
FONT3_SOURCE = {
    "A": ".#. #.# ### #.# #.#",
    "G": ".## #.. #.# #.# .##",
    "K": "#.# #.# ##. #.# #.#",
    "O": ".##. #..# #..# #..# .##.",
    "U": "#.# #.# #.# #.# ###",
    "X": "#.# #.# .#. #.# #.#",
    "a": "##. ..# ### #.# ###",
    "b": "#.. #.. ### #.# ###",
    " ": ". . . . .",
}


def _parse_font(source):
    font = {}
    for ch, picture in source.items():
        rows = picture.split()
        width = len(rows[0])
        if any(len(r) != width for r in rows):
            raise ValueError("glyph %r has ragged rows" % ch)
        font[ch] = rows
    return font


FONT5 = _parse_font(FONT5_SOURCE)
FONT3 = _parse_font(FONT3_SOURCE)


def text_width(text, scale=1, font=FONT5, bold=0):
    cols = sum(len(font[ch][0]) for ch in text) + max(0, len(text) - 1)
    return cols * scale + bold


def text_cov(w, h, x, y, text, scale=1, font=FONT5, bold=0):
    """Mask of `text` with its top-left at (x, y); each font pixel is a
    scale x scale block, widened to the right by `bold` pixels."""
    cov = {}
    pen = x
    for ch in text:
        rows = font[ch]
        for ry, row in enumerate(rows):
            for rx, bit in enumerate(row):
                if bit != "#":
                    continue
                for py in range(y + ry * scale, y + (ry + 1) * scale):
                    if 0 <= py < h:
                        for px in range(pen + rx * scale, pen + (rx + 1) * scale + bold):
                            if 0 <= px < w:
                                cov[py * w + px] = 1.0
        pen += (len(rows[0]) + 1) * scale
    return cov


def draw_text(canvas, x, y, text, paint, scale=1, font=FONT5, bold=0, shadow=None, outline=None):
    """Lettering with an optional drop shadow (dx, dy, colour, blur) and outline colour."""
    w, h = canvas.w, canvas.h
    mask = text_cov(w, h, x, y, text, scale, font, bold)
    if shadow:
        dx, dy, colour, blur = shadow
        soft = cov_shift(mask, w, h, dx, dy)
        if blur:
            soft = cov_blur(soft, w, h, blur)
        canvas.composite(soft, colour)
    if outline:
        canvas.composite(cov_dilate(mask, w, h, 1), outline)
    canvas.composite(mask, paint)


# ---------------------------------------------------------------------------
# File writers.


def _byte(v):
    v = int(v + 0.5)
    return 0 if v < 0 else 255 if v > 255 else v


def flatten(canvas, background=WHITE):
    """Opaque 8-bit RGB pixels, top row first, alpha laid over `background`."""
    out = []
    for i in range(canvas.w * canvas.h):
        a = canvas.a[i]
        out.append(
            (
                _byte(canvas.r[i] * a + background[0] * (1 - a)),
                _byte(canvas.g[i] * a + background[1] * (1 - a)),
                _byte(canvas.b[i] * a + background[2] * (1 - a)),
            )
        )
    return out


def _bmp_headers(width, height, bits, image_size, palette_entries):
    offset = 14 + 40 + 4 * palette_entries
    file_header = struct.pack("<2sIHHI", b"BM", offset + image_size, 0, 0, offset)
    # 2835 pixels per metre = 72 dpi.
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 2835, 2835, palette_entries, 0)
    return file_header + info_header


def bmp24_bytes(canvas, background=WHITE):
    pixels = flatten(canvas, background)
    w, h = canvas.w, canvas.h
    pad = b"\0" * ((4 - (w * 3) % 4) % 4)
    rows = []
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for r, g, b in pixels[y * w : (y + 1) * w]:
            row += bytes((b, g, r))
        rows.append(bytes(row) + pad)
    data = b"".join(rows)
    return _bmp_headers(w, h, 24, len(data), 0) + data


def _median_cut(counts, boxes_wanted=256):
    """Deterministic median cut over (colour, count) pairs; returns the boxes."""
    boxes = [sorted(counts)]
    while len(boxes) < boxes_wanted:
        best, best_range, best_channel = None, 0, 0
        for k, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for ch in range(3):
                values = [c[ch] for c, _ in box]
                spread = (max(values) - min(values)) * math.sqrt(sum(n for _, n in box))
                if spread > best_range:
                    best, best_range, best_channel = k, spread, ch
        if best is None:
            break
        box = sorted(boxes[best], key=lambda cn: (cn[0][best_channel], cn[0]))
        total = sum(n for _, n in box)
        running, cut = 0, 1
        for k, (_, n) in enumerate(box):
            running += n
            if running * 2 >= total:
                cut = min(max(k + 1, 1), len(box) - 1)
                break
        boxes[best : best + 1] = [box[:cut], box[cut:]]
    return boxes


def bmp8_bytes(canvas, background=WHITE):
    """256-colour bitmap with a palette made by median cut of the picture."""
    pixels = flatten(canvas, background)
    boxes = _median_cut(sorted(Counter(pixels).items()))
    palette = []
    index_of = {}
    for k, box in enumerate(boxes):
        total = sum(n for _, n in box)
        palette.append(tuple(_byte(sum(c[ch] * n for c, n in box) / total) for ch in range(3)))
        for c, _ in box:
            index_of[c] = k
    palette += [(0, 0, 0)] * (256 - len(palette))
    w, h = canvas.w, canvas.h
    pad = b"\0" * ((4 - w % 4) % 4)
    data = b"".join(
        bytes(index_of[p] for p in pixels[y * w : (y + 1) * w]) + pad for y in range(h - 1, -1, -1)
    )
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return _bmp_headers(w, h, 8, len(data), 256) + table + data


def _icon_dib(canvas):
    """32-bit BGRA colour bitmap plus 1-bit AND mask, height doubled."""
    w, h = canvas.w, canvas.h
    xor = bytearray()
    mask = bytearray()
    mask_stride = ((w + 31) // 32) * 4
    for y in range(h - 1, -1, -1):
        bits = bytearray(mask_stride)
        for x in range(w):
            i = y * w + x
            a = _byte(canvas.a[i] * 255)
            if a == 0:
                xor += b"\0\0\0\0"
            else:
                xor += bytes((_byte(canvas.b[i]), _byte(canvas.g[i]), _byte(canvas.r[i]), a))
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + bytes(xor) + bytes(mask)


def icon_bytes(images, hotspots=None):
    """ICO (or CUR when hotspots are given) holding the canvases in order."""
    kind = 2 if hotspots else 1
    out = struct.pack("<HHH", 0, kind, len(images))
    dibs = [_icon_dib(c) for c in images]
    offset = 6 + 16 * len(images)
    for k, (canvas, dib) in enumerate(zip(images, dibs)):
        if hotspots:
            field1, field2 = hotspots[k]
        else:
            field1, field2 = 1, 32  # planes, bits per pixel
        out += struct.pack(
            "<BBBBHHII", canvas.w % 256, canvas.h % 256, 0, 0, field1, field2, len(dib), offset
        )
        offset += len(dib)
    return out + b"".join(dibs)


# ---------------------------------------------------------------------------
# Shared drawings.


def soft_shadow(canvas, contours, dx, dy, blur, opacity):
    w, h = canvas.w, canvas.h
    mask = cov_shift(polygon_cov(w, h, contours), w, h, dx, dy)
    canvas.composite(cov_blur(mask, w, h, blur), (0, 0, 0, opacity))


def draw_wizard_hat(canvas, ox, oy, size, outline=True):
    """A purple wizard hat with a bent tip, gold band and stars, in a
    size x size box at (ox, oy)."""

    def p(u, v):
        return (ox + u * size, oy + v * size)

    w, h = canvas.w, canvas.h
    cone = [p(*q) for q in ((0.18, 0.80), (0.28, 0.56), (0.38, 0.34), (0.48, 0.16), (0.60, 0.05), (0.74, 0.02),
                            (0.90, 0.10), (0.74, 0.11), (0.64, 0.22), (0.64, 0.46), (0.82, 0.80))]
    brim = [p(0.5 + 0.48 * math.cos(a), 0.82 + 0.13 * math.sin(a))
            for a in (2 * math.pi * k / 48 for k in range(48))]
    cone_cov = polygon_cov(w, h, [cone])
    brim_cov = polygon_cov(w, h, [brim])
    if outline:
        silhouette = cov_union(cone_cov, brim_cov)
        canvas.composite(cov_dilate(silhouette, w, h, 1), (40, 16, 80))
    canvas.composite(brim_cov, linear(ox, 0, ox + size, 0, [(0, (70, 40, 150)), (0.5, (110, 70, 200)),
                                                            (1, (60, 32, 130))]))
    canvas.composite(cone_cov, linear(ox + 0.2 * size, 0, ox + 0.85 * size, 0,
                                      [(0, (170, 120, 250)), (0.6, (118, 70, 210)), (1, (76, 40, 160))]))
    band = [p(0.223, 0.69), p(0.772, 0.69), p(0.815, 0.79), p(0.184, 0.79)]
    canvas.draw([band], vertical(oy + 0.69 * size, oy + 0.79 * size, [(0, (255, 222, 90)), (1, (225, 150, 30))]))
    gold = (255, 232, 110)
    canvas.draw([star_pts(*p(0.44, 0.47), 0.085 * size, 0.036 * size)], gold)
    canvas.draw([star_pts(*p(0.53, 0.24), 0.055 * size, 0.024 * size)], gold)
    if size >= 24:
        canvas.draw([star_pts(*p(0.34, 0.64), 0.045 * size, 0.02 * size)], gold)


def draw_window_picture(canvas, ox, oy, size, title_top, title_bottom, content):
    """An application window: frame, title bar with caption buttons, client area."""
    s = size / 32.0
    w, h = canvas.w, canvas.h
    outer = rounded_rect_pts(ox + 1 * s, oy + 3 * s, ox + 31 * s, oy + 29 * s, 2.5 * s)
    soft_shadow(canvas, [outer], 1, 1, 1, 0.35)
    canvas.draw([outer], darken(title_bottom, 0.45))
    canvas.draw([rect_pts(ox + 2 * s, oy + 4 * s, ox + 30 * s, oy + 10 * s)],
                vertical(oy + 4 * s, oy + 10 * s, [(0, title_top), (1, title_bottom)]))
    canvas.draw([rect_pts(ox + 2 * s, oy + 10 * s, ox + 30 * s, oy + 28 * s)],
                vertical(oy + 10 * s, oy + 28 * s, [(0, (255, 255, 255)), (1, (222, 230, 244))]))
    # Caption buttons: minimise, maximise, close.
    for k, colour in enumerate(((230, 236, 250), (230, 236, 250), (232, 72, 56))):
        x0 = ox + (15 + 5 * k) * s
        canvas.draw([rect_pts(x0, oy + 5 * s, x0 + 4 * s, oy + 9 * s)], colour)
    # A short title line.
    canvas.draw([rect_pts(ox + 4 * s, oy + 6.5 * s, ox + 11 * s, oy + 7.5 * s)], (235, 242, 255))
    if content == "chart":
        base = oy + 25 * s
        for x0, height, colour in ((6, 6, (64, 180, 86)), (12, 11, (54, 120, 220)), (18, 8, (244, 156, 40)),
                                   (24, 12, (220, 70, 90))):
            canvas.draw([rect_pts(ox + x0 * s, base - height * s, ox + (x0 + 4) * s, base)], colour)
        canvas.draw([rect_pts(ox + 4 * s, base, ox + 29 * s, base + 1 * s)], (120, 128, 140))
    else:
        for y0, length in ((13, 18), (17, 22), (21, 14), (25, 20)):
            canvas.draw([rect_pts(ox + 5 * s, oy + y0 * s, ox + (5 + length) * s, oy + (y0 + 1.5) * s)],
                        (150, 165, 190))


def window_icon_16(title, content):
    """The window picture hand-fitted to 16 x 16 pixels so that it stays crisp."""
    c = Canvas(16, 16, alpha=0.0)
    frame = darken(title, 0.45)
    c.rect(0, 1, 15, 14, frame)
    for y in range(2, 6):
        c.rect(1, y, 14, y, mix(lighten(title, 0.35), title, (y - 2) / 3))
    c.rect(1, 6, 14, 13, (250, 252, 255))
    c.rect(11, 3, 13, 4, (232, 72, 56))
    c.rect(2, 3, 6, 3, (235, 242, 255))
    if content == "chart":
        c.rect(3, 9, 4, 12, (64, 180, 86))
        c.rect(6, 7, 7, 12, (54, 120, 220))
        c.rect(9, 8, 10, 12, (244, 156, 40))
        c.rect(12, 10, 13, 12, (220, 70, 90))
    else:
        for y, length in ((8, 9), (10, 11), (12, 7)):
            c.rect(3, y, 3 + length - 1, y, (150, 165, 190))
    return c


def window_icon(size, title_top, title_bottom, content):
    if size == 16:
        return window_icon_16(title_bottom, content)
    c = Canvas(size, size, alpha=0.0)
    draw_window_picture(c, 0, 0, size, title_top, title_bottom, content)
    return c


def arrow_cursor(fill_paint, outline, shadow=True):
    """A 32 x 32 arrow with its tip at pixel (1, 1)."""
    c = Canvas(32, 32, alpha=0.0)
    arrow = [(1, 1), (1, 21.5), (6, 17), (9.6, 25.2), (13, 23.8), (9.6, 15.8), (16, 15.6)]
    mask = polygon_cov(32, 32, [arrow])
    if shadow:
        c.composite(cov_blur(cov_shift(mask, 32, 32, 2, 2), 32, 32, 1), (0, 0, 0, 0.35))
    grown = cov_dilate(mask, 32, 32, 1)
    c.composite(grown, outline)
    c.composite(cov_erode(mask, 32, 32), fill_paint)
    return c


def crosshair_cursor():
    """A 32 x 32 selection cross-hair with its hotspot at (15, 15)."""
    c = Canvas(32, 32, alpha=0.0)
    halo = (255, 255, 255)
    ink = (0, 0, 0)
    ring = [ellipse_pts(15.5, 15.5, 8.6, n=64), ellipse_pts(15.5, 15.5, 6.4, n=64)]
    c.draw([ellipse_pts(15.5, 15.5, 9.6, n=64), ellipse_pts(15.5, 15.5, 5.4, n=64)], halo)
    arms = ((15, 1, 15, 11), (15, 20, 15, 30), (1, 15, 11, 15), (20, 15, 30, 15))
    for x0, y0, x1, y1 in arms:
        c.rect(x0 - 1, y0 - 1, x1 + 1, y1 + 1, halo)
    c.rect(14, 14, 16, 16, halo)
    c.draw(ring, (200, 30, 40))
    for x0, y0, x1, y1 in arms:
        c.rect(x0, y0, x1, y1, ink)
    c.set(15, 15, ink)
    return c


def push_button(w, h, state, base, label, play=False, label_scale=1):
    """One state of a rounded push-button picture on a light face colour.

    state: "normal", "hot" (lighter, with an orange highlight ring),
    "down" (darker, contents shifted one pixel) or "disabled" (grey)."""
    face = (236, 236, 236)
    c = Canvas(w, h, face)
    outer = rounded_rect_pts(0, 0, w, h, 5)
    if state == "disabled":
        top, bottom, border = (238, 238, 238), (206, 206, 206), (160, 160, 160)
    elif state == "hot":
        top, bottom, border = lighten(base, 0.55), lighten(base, 0.1), (255, 150, 30)
    elif state == "down":
        top, bottom, border = darken(base, 0.35), darken(base, 0.05), darken(base, 0.55)
    else:
        top, bottom, border = lighten(base, 0.5), base, darken(base, 0.45)
    c.draw([outer], border)
    ring = 2 if state == "hot" else 1
    if state == "hot":
        c.draw([rounded_rect_pts(1, 1, w - 1, h - 1, 4)], (255, 200, 90))
    c.draw([rounded_rect_pts(ring, ring, w - ring, h - ring, 5 - ring)],
           vertical(ring, h - ring, [(0, top), (1, bottom)]))
    if state in ("normal", "hot"):
        c.draw([rounded_rect_pts(ring + 1, ring + 1, w - ring - 1, h * 0.5, 3)],
               vertical(ring, h * 0.5, [(0, (255, 255, 255, 0.55)), (1, (255, 255, 255, 0.12))]))
    if state == "down":
        c.draw([rect_pts(ring + 2, ring, w - ring - 2, ring + 1.5)], (0, 0, 0, 0.25))
    shift = 1 if state == "down" else 0
    text_colour = (160, 160, 160) if state == "disabled" else (255, 255, 255)
    shade = (255, 255, 255) if state == "disabled" else (0, 0, 0, 0.45)
    bold = 1
    tw = text_width(label, label_scale, bold=bold)
    triangle_w = 7 if play else 0
    gap = 4 if play else 0
    x = (w - (triangle_w + gap + tw)) // 2 + shift
    y = (h - 7 * label_scale) // 2 + shift
    if play:
        tri = [(x, y - 1), (x + triangle_w, y + 3.5), (x, y + 8)]
        c.draw([[(px + 1, py + 1) for px, py in tri]], shade)
        c.draw([tri], (150, 150, 150) if state == "disabled" else (255, 236, 120))
    draw_text(c, x + triangle_w + gap, y, label, text_colour, label_scale, bold=bold,
              shadow=(1, 1, shade, 0))
    return c


# ---------------------------------------------------------------------------
# Large pictures.


class Lcg:
    """Small linear congruential generator: the same sequence on every run."""

    def __init__(self, start):
        self.state = start

    def next(self):
        self.state = (self.state * 1103515245 + 12345) % 2147483648
        return self.state / 2147483648.0


def sunset_landscape(w=400, h=300):
    c = Canvas(w, h)
    horizon = 0.74 * h
    c.fill(vertical(0, horizon, [(0, (22, 30, 84)), (0.45, (92, 70, 156)), (0.75, (236, 122, 110)),
                                 (1, (255, 200, 120))]))
    rng = Lcg(20240611)
    for _ in range(70):
        x, y, b = int(rng.next() * w), int(rng.next() * h * 0.38), rng.next()
        c.composite({y * w + x: 1.0}, (255, 255, 240, 0.35 + 0.6 * b * (1 - y / (h * 0.38))))
    sun_x, sun_y = 0.68 * w, 0.62 * h
    c.draw([ellipse_pts(sun_x, sun_y, 0.36 * w, 0.3 * h, n=96)],
           radial(sun_x, sun_y, 0.36 * w, [(0, (255, 220, 150, 0.55)), (1, (255, 180, 120, 0.0))], ry=0.3 * h))
    c.draw([ellipse_pts(sun_x, sun_y, 0.085 * h, n=64)],
           vertical(sun_y - 0.085 * h, sun_y + 0.085 * h, [(0, (255, 246, 200)), (1, (255, 196, 90))]))
    far = ridge_pts(w, horizon + 2, [(0, 0.58 * h), (0.08 * w, 0.52 * h), (0.16 * w, 0.57 * h), (0.27 * w, 0.45 * h),
                                     (0.36 * w, 0.55 * h), (0.45 * w, 0.5 * h), (0.55 * w, 0.6 * h),
                                     (0.82 * w, 0.57 * h), (0.9 * w, 0.48 * h), (w, 0.56 * h)])
    c.draw([far], vertical(0.45 * h, horizon, [(0, (150, 92, 150)), (1, (190, 110, 130))]))
    near = ridge_pts(w, horizon + 2, [(0, 0.64 * h), (0.12 * w, 0.6 * h), (0.22 * w, 0.66 * h), (0.35 * w, 0.62 * h),
                                      (0.5 * w, 0.69 * h), (0.62 * w, 0.66 * h), (0.75 * w, 0.7 * h),
                                      (0.88 * w, 0.63 * h), (w, 0.67 * h)])
    c.draw([near], vertical(0.6 * h, horizon, [(0, (86, 54, 118)), (1, (112, 66, 124))]))
    # Lake with the sun's reflection.
    c.draw([rect_pts(0, horizon, w, h)], vertical(horizon, h, [(0, (200, 120, 130)), (0.35, (110, 76, 136)),
                                                              (1, (34, 34, 86))]))
    for k in range(9):
        y = horizon + 5 + k * k * 0.75 + k * 2
        half = 0.09 * w * (1 - k / 12)
        c.draw([rounded_rect_pts(sun_x - half, y, sun_x + half, y + 1.6, 0.8)], (255, 222, 150, 0.75 - k * 0.06))
    shore = [(0, h), (0, 0.86 * h), (0.1 * w, 0.84 * h), (0.22 * w, 0.88 * h), (0.3 * w, 0.93 * h), (0.38 * w, h)]
    c.draw([shore], (24, 22, 50))
    title = "GUX"
    scale = 8
    x = (w - text_width(title, scale)) // 2
    draw_text(c, x, int(0.09 * h), title, vertical(0.09 * h, 0.09 * h + 7 * scale,
                                                   [(0, (255, 255, 255)), (1, (255, 214, 150))]),
              scale, shadow=(4, 4, (10, 10, 40, 0.55), 2))
    return c


def window_background(w=160, h=120):
    c = Canvas(w, h)
    c.fill(linear(0, 0, w * 0.3, h, [(0, (240, 247, 255)), (1, (196, 218, 244))]))
    for base, amp, period, phase, colour in ((0.55, 8, 150, 0.5, (255, 255, 255, 0.35)),
                                             (0.68, 10, 190, 2.0, (150, 190, 236, 0.35)),
                                             (0.82, 6, 120, 3.4, (120, 168, 226, 0.4))):
        c.draw([wave_pts(w, base * h, amp, period, phase, h, step=2)], colour)
    for x, y, r in ((0.2, 0.25, 14), (0.78, 0.2, 22), (0.55, 0.42, 9)):
        c.draw([ellipse_pts(x * w, y * h, r)], (255, 255, 255, 0.35))
    return c


def tree_scene(w=64, h=48):
    """A small picture: meadow, tree and sun."""
    c = Canvas(w, h)
    c.fill(vertical(0, h * 0.7, [(0, (84, 150, 228)), (1, (196, 228, 250))]))
    c.draw([ellipse_pts(49, 11, 14)], radial(49, 11, 14, [(0, (255, 240, 150, 0.6)), (1, (255, 240, 150, 0))]))
    c.draw([ellipse_pts(49, 11, 6)], (255, 214, 64))
    c.draw([wave_pts(w, 30, 3, 90, 1.2, h, step=2)], (122, 190, 96))
    c.draw([wave_pts(w, 37, 2.5, 70, 3.5, h, step=2)], vertical(34, h, [(0, (78, 160, 70)), (1, (44, 112, 48))]))
    c.draw([rect_pts(17, 22, 21, 38)], (118, 78, 44))
    c.draw([ellipse_pts(19, 20, 10, 9)], radial(16, 16, 13, [(0, (118, 200, 90)), (1, (36, 118, 50))]))
    c.draw([ellipse_pts(13, 23, 5)], (52, 138, 58, 0.85))
    c.frame(0, 0, w - 1, h - 1, (70, 80, 96))
    return c


def picture_placeholder(w=64, h=48):
    """A framed photo: sky, sun, snowy mountains, meadow."""
    c = Canvas(w, h, (246, 244, 238))
    x0, y0, x1, y1 = 4, 4, w - 4, h - 4
    c.draw([rect_pts(x0, y0, x1, y1)], vertical(y0, y1, [(0, (120, 180, 236)), (1, (214, 236, 252))]))
    c.draw([ellipse_pts(x1 - 12, y0 + 9, 4.5)], (255, 176, 60))
    peaks = [(x0, y1), (x0 + 14, y0 + 14), (x0 + 22, y0 + 22), (x0 + 32, y0 + 11), (x1, y0 + 26), (x1, y1)]
    c.draw([peaks], vertical(y0 + 11, y1, [(0, (108, 120, 150)), (1, (72, 84, 112))]))
    c.draw([[(x0 + 14, y0 + 14), (x0 + 17.5, y0 + 17.5), (x0 + 14, y0 + 16.5), (x0 + 10.5, y0 + 17.5)]],
           (250, 250, 255))
    c.draw([[(x0 + 32, y0 + 11), (x0 + 36.5, y0 + 15.5), (x0 + 32, y0 + 14), (x0 + 27.5, y0 + 15.5)]],
           (250, 250, 255))
    c.draw([wave_pts(w, y1 - 6, 1.5, 40, 0.3, y1, step=2)], (86, 160, 74))
    c.frame(x0 - 1, y0 - 1, x1, y1, (150, 146, 136))
    c.frame(0, 0, w - 1, h - 1, (200, 196, 186))
    return c


def about_picture(w=480, h=300):
    c = Canvas(w, h)
    c.fill(vertical(0, h, [(0, (14, 22, 58)), (0.6, (42, 34, 102)), (1, (88, 46, 128))]))
    c.draw([ellipse_pts(105, 120, 150, n=96)],
           radial(105, 120, 150, [(0, (140, 120, 255, 0.35)), (1, (140, 120, 255, 0.0))]))
    rng = Lcg(3_02)
    for _ in range(110):
        x, y, b = int(rng.next() * w), int(rng.next() * h * 0.8), rng.next()
        c.composite({y * w + x: 1.0}, (255, 255, 235, 0.25 + 0.7 * b))
        if b > 0.9:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if 0 <= x + dx < w and 0 <= y + dy < h:
                    c.composite({(y + dy) * w + x + dx: 1.0}, (255, 255, 235, 0.4))
    c.draw([wave_pts(w, 262, 9, 420, 0.8, h)], (34, 22, 78, 0.85))
    c.draw([wave_pts(w, 278, 7, 300, 2.6, h)], (20, 14, 52))
    draw_wizard_hat(c, 28, 34, 150)
    title = "GUX Wizard"
    scale = 5
    tw = text_width(title, scale, bold=1)
    tx = 190 + (280 - tw) // 2
    ty = 62
    draw_text(c, tx, ty, title, vertical(ty, ty + 7 * scale, [(0, (255, 244, 176)), (1, (246, 164, 44))]),
              scale, bold=1, shadow=(3, 3, (0, 0, 20, 0.6), 2), outline=(90, 44, 10))
    c.draw([rect_pts(tx, ty + 9 * scale + 4, tx + tw, ty + 9 * scale + 6)],
           linear(tx, 0, tx + tw, 0, [(0, (255, 214, 110, 0.0)), (0.5, (255, 214, 110, 0.95)),
                                      (1, (255, 214, 110, 0.0))]))
    for text, y, colour in (("Graphical User Interface Generator", 196, (238, 238, 255)),
                            ("Version 3.02", 228, (176, 204, 255))):
        x = (w - text_width(text, 2, bold=1)) // 2
        draw_text(c, x, y, text, colour, 2, bold=1, shadow=(2, 2, (0, 0, 20, 0.6), 1))
    note = "for Compaq Visual Fortran"
    draw_text(c, (w - text_width(note)) // 2, 270, note, (196, 180, 236))
    return c


# ---------------------------------------------------------------------------
# Icons.


def rounded_tile(c, size, top, bottom):
    m = size / 16.0
    tile = rounded_rect_pts(0.5 * m, 0.5 * m, size - 0.5 * m, size - 0.5 * m, 3 * m)
    c.draw([tile], darken(bottom, 0.4))
    c.draw([rounded_rect_pts(m, m, size - m, size - m, 2.5 * m)], vertical(0, size, [(0, top), (1, bottom)]))
    c.draw([rounded_rect_pts(1.5 * m, 1.5 * m, size - 1.5 * m, size * 0.5, 2 * m)],
           vertical(0, size * 0.5, [(0, (255, 255, 255, 0.35)), (1, (255, 255, 255, 0.05))]))


def gux_icon(size):
    """The generated programs' icon: "GUX" on a blue tile with a gold sparkle."""
    c = Canvas(size, size, alpha=0.0)
    rounded_tile(c, size, (84, 150, 246), (22, 58, 164))
    scale = 2 if size >= 32 else 1
    tw = text_width("GUX", scale, FONT3)
    x = (size - tw) // 2
    y = (size - 5 * scale) // 2 + (scale if size >= 32 else 1)
    draw_text(c, x, y, "GUX", (255, 255, 255), scale, FONT3, shadow=(1, 1, (0, 0, 40, 0.5), 0))
    if size >= 32:
        c.draw([star_pts(25.5, 7, 5, 1.8, 4, turn=-90)], (255, 222, 90))
        c.draw([rect_pts(8, 24, 24, 25.5)], (255, 190, 60))
    else:
        c.draw([star_pts(12.5, 3.5, 2.6, 0.9, 4, turn=-90)], (255, 222, 90))
    return c


def hat_icon(size):
    c = Canvas(size, size, alpha=0.0)
    draw_wizard_hat(c, 0, 0, size, outline=True)
    return c


def star_icon(size):
    c = Canvas(size, size, alpha=0.0)
    cx, cy = size / 2, size / 2 + size / 32
    r = size * 0.48
    pts = star_pts(cx, cy, r, r * 0.45)
    mask = polygon_cov(size, size, [pts])
    c.composite(cov_dilate(mask, size, size, 1) if size > 16 else mask, (176, 96, 10))
    inner = cov_erode(mask, size, size)
    c.composite(inner, radial(cx - size * 0.12, cy - size * 0.16, r, [(0, (255, 250, 180)), (1, (255, 190, 30))]))
    return c


def check_icon(size):
    c = Canvas(size, size, alpha=0.0)
    m = size / 32.0
    c.draw([ellipse_pts(size / 2, size / 2, size / 2 - 0.5, n=64)], (24, 110, 40))
    c.draw([ellipse_pts(size / 2, size / 2, size / 2 - 1.5 * max(m, 1), n=64)],
           radial(size * 0.38, size * 0.3, size * 0.7, [(0, (140, 230, 120)), (1, (40, 150, 60))]))
    tick = [(8 * m, 16.5 * m), (13.5 * m, 22 * m), (24 * m, 10.5 * m)]
    width = 4.2 * m
    for (x0, y0), (x1, y1) in zip(tick, tick[1:]):
        c.draw([line_pts(x0, y0, x1, y1, width)], (255, 255, 255))
    c.draw([ellipse_pts(13.5 * m, 22 * m, width / 2, n=16)], (255, 255, 255))
    return c


def picture_icon_16():
    """The framed picture fitted to 16 x 16 pixels so that it stays crisp."""
    c = Canvas(16, 16, alpha=0.0)
    c.rect(0, 2, 15, 13, (150, 104, 40))
    c.rect(1, 3, 14, 12, (232, 196, 110))
    for y in range(4, 12):
        c.rect(2, y, 13, y, mix((100, 170, 236), (210, 234, 252), (y - 4) / 7))
    c.rect(10, 5, 11, 6, (255, 200, 60))
    for x, top in ((2, 10), (3, 9), (4, 8), (5, 7), (6, 8), (7, 9), (8, 8), (9, 7), (10, 8), (11, 9), (12, 9),
                   (13, 10)):
        c.rect(x, top, x, 11, (70, 140, 70))
    return c


def picture_icon(size):
    if size == 16:
        return picture_icon_16()
    c = Canvas(size, size, alpha=0.0)
    m = size / 32.0
    c.draw([rect_pts(1 * m, 4 * m, 31 * m, 28 * m)], (150, 104, 40))
    c.draw([rect_pts(2 * m, 5 * m, 30 * m, 27 * m)], (232, 196, 110))
    x0, y0, x1, y1 = 4 * m, 7 * m, 28 * m, 25 * m
    c.draw([rect_pts(x0, y0, x1, y1)], vertical(y0, y1, [(0, (100, 170, 236)), (1, (210, 234, 252))]))
    c.draw([ellipse_pts(x1 - 5 * m, y0 + 4 * m, 2.2 * m)], (255, 200, 60))
    c.draw([[(x0, y1), (x0 + 8 * m, y0 + 7 * m), (x0 + 13 * m, y0 + 12 * m), (x0 + 17 * m, y0 + 8 * m),
             (x1, y1 - 4 * m), (x1, y1)]], (70, 140, 70))
    return c


# ---------------------------------------------------------------------------
# 16-colour pixel art for the wizard's image lists.

VGA = {
    ".": (255, 255, 255), "w": (255, 255, 255), "k": (0, 0, 0), "r": (128, 0, 0), "g": (0, 128, 0),
    "o": (128, 128, 0), "n": (0, 0, 128), "p": (128, 0, 128), "t": (0, 128, 128), "s": (192, 192, 192),
    "d": (128, 128, 128), "R": (255, 0, 0), "G": (0, 255, 0), "Y": (255, 255, 0), "B": (0, 0, 255),
    "M": (255, 0, 255), "C": (0, 255, 255),
}
VGA_COLOURS = sorted(set(VGA.values()))


def from_map(rows, legend=VGA):
    if len(rows) != 16 or any(len(r) != 16 for r in rows):
        raise ValueError("pixel maps are 16 x 16")
    c = Canvas(16, 16, WHITE)
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            c.set(x, y, legend[ch])
    return c


def transposed(rows):
    return ["".join(rows[x][y] for x in range(16)) for y in range(16)]


def mirrored(rows):
    return [r[::-1] for r in rows]


def flipped(rows):
    return list(reversed(rows))


def overlay(*maps):
    return ["".join(next((m[y][x] for m in maps if m[y][x] != "."), ".") for x in range(16)) for y in range(16)]


def glyphs(c, x, y, text, colour, font=FONT3):
    pen = x
    for ch in text:
        for ry, row in enumerate(font[ch]):
            for rx, bit in enumerate(row):
                if bit == "#":
                    c.set(pen + rx, y + ry, colour)
        pen += len(font[ch][0]) + 1


GEAR = [
    "................",
    "......nnnn......",
    "..nn..nBBn..nn..",
    ".nBBnnnBBnnnBBn.",
    ".nBBBBBBBBBBBBn.",
    "..nBBBBnnBBBBn..",
    "nnnBBBn..nBBBnnn",
    "nBBBBn....nBBBBn",
    "nBBBBn....nBBBBn",
    "nnnBBBn..nBBBnnn",
    "..nBBBBnnBBBBn..",
    ".nBBBBBBBBBBBBn.",
    ".nBBnnnBBnnnBBn.",
    "..nn..nBBn..nn..",
    "......nnnn......",
    "................",
]

LETTER_A = [
    "................",
    "......nnnn......",
    "......nnnn......",
    ".....nnnnnn.....",
    ".....nnn.nnn....",
    "....nnn..nnn....",
    "....nnn...nnn...",
    "...nnn....nnn...",
    "...nnnnnnnnnnn..",
    "..nnnnnnnnnnnn..",
    "..nnn......nnn..",
    ".nnn........nnn.",
    ".nnn........nnn.",
    "................",
    "dddddddddddddddd",
    "................",
]

ALIGN_LEFT = [
    "................",
    ".nn.............",
    ".nn.............",
    ".nn.....B.......",
    ".nn....BB.......",
    ".nn...BBB.......",
    ".nn..BBBB.......",
    ".nn.BBBBBBBBBBB.",
    ".nn.BBBBBBBBBBB.",
    ".nn..BBBB.......",
    ".nn...BBB.......",
    ".nn....BB.......",
    ".nn.....B.......",
    ".nn.............",
    ".nn.............",
    "................",
]

RESIZE_HORIZONTAL = [
    "................",
    "................",
    "................",
    "................",
    "....k......k....",
    "...kk......kk...",
    "..kkk......kkk..",
    ".kkkkkkkkkkkkkk.",
    ".kkkkkkkkkkkkkk.",
    "..kkk......kkk..",
    "...kk......kk...",
    "....k......k....",
    "................",
    "................",
    "................",
    "................",
]

RESIZE_DIAGONAL = [
    "................",
    ".kkkkkk.........",
    ".kkkkk..........",
    ".kkkk...........",
    ".kkkkk..........",
    ".kk.kkk.........",
    ".k...kkk........",
    "......kkk.......",
    ".......kkk......",
    "........kkk...k.",
    ".........kkk.kk.",
    "..........kkkkk.",
    "...........kkkk.",
    "..........kkkkk.",
    ".........kkkkkk.",
    "................",
]


def tree_program():
    return from_map(GEAR)


def tree_window():
    return window_icon_vga(dialog=False)


def window_icon_vga(dialog):
    c = Canvas(16, 16, WHITE)
    c.frame(0, 1, 15, 15 if dialog else 14, VGA["n"])
    c.rect(1, 2, 14, 4, VGA["B"])
    c.rect(2, 3, 6, 3, VGA["w"])
    c.rect(12, 2, 14, 4, VGA["R"])
    c.set(13, 3, VGA["w"])
    c.rect(0, 5, 15, 5, VGA["n"])
    if not dialog:
        c.rect(1, 6, 14, 13, VGA["w"])
        c.rect(2, 8, 10, 8, VGA["s"])
        c.rect(2, 10, 12, 10, VGA["s"])
        c.rect(2, 12, 8, 12, VGA["s"])
        return c
    c.rect(1, 6, 14, 14, VGA["s"])
    # "OK" button: white top-left edge, black bottom-right edge.
    c.rect(2, 8, 12, 8, VGA["w"])
    c.rect(2, 8, 2, 13, VGA["w"])
    c.rect(2, 14, 13, 14, VGA["k"])
    c.rect(13, 8, 13, 14, VGA["k"])
    c.rect(3, 13, 12, 13, VGA["d"])
    c.rect(12, 9, 12, 13, VGA["d"])
    glyphs(c, 4, 9, "OK", VGA["k"])
    return c


def tree_dialog():
    return window_icon_vga(dialog=True)


def tree_wallpaper():
    """A monitor showing a landscape."""
    c = Canvas(16, 16, WHITE)
    c.frame(0, 1, 15, 12, VGA["k"])
    c.frame(1, 2, 14, 11, VGA["s"])
    c.rect(2, 3, 13, 5, VGA["B"])
    c.rect(2, 6, 13, 7, VGA["C"])
    c.rect(10, 4, 11, 5, VGA["Y"])
    c.set(9, 4, VGA["Y"])
    c.set(10, 3, VGA["Y"])
    for x, top in ((2, 8), (3, 7), (4, 7), (5, 6), (6, 7), (7, 8), (8, 8), (9, 8), (10, 8), (11, 7), (12, 7),
                   (13, 8)):
        c.rect(x, top, x, 10, VGA["g"])
    for x, top in ((2, 10), (3, 9), (4, 9), (5, 9), (6, 9), (7, 10), (8, 9), (9, 9), (10, 10), (11, 10), (12, 10),
                   (13, 10)):
        c.rect(x, top, x, 10, VGA["G"])
    c.rect(6, 13, 9, 13, VGA["d"])
    c.rect(4, 14, 11, 14, VGA["d"])
    return c


def tree_image():
    """A gilt picture frame with a mountain and a sun."""
    c = Canvas(16, 16, WHITE)
    c.frame(0, 1, 15, 14, VGA["o"])
    c.frame(1, 2, 14, 13, VGA["Y"])
    c.frame(2, 3, 13, 12, VGA["o"])
    c.rect(3, 4, 12, 11, VGA["C"])
    c.rect(9, 5, 10, 6, VGA["Y"])
    for x, top in ((3, 10), (4, 9), (5, 8), (6, 7), (7, 6), (8, 7), (9, 8), (10, 9), (11, 9), (12, 10)):
        c.rect(x, top, x, 11, VGA["d"])
    c.set(7, 6, VGA["w"])
    c.rect(6, 7, 8, 7, VGA["w"])
    c.rect(3, 11, 12, 11, VGA["g"])
    return c


def tree_button():
    """A raised push button with a pointer clicking it."""
    c = Canvas(16, 16, WHITE)
    c.frame(0, 3, 15, 12, VGA["k"])
    c.rect(1, 4, 14, 11, VGA["s"])
    c.rect(1, 4, 13, 4, VGA["w"])
    c.rect(1, 4, 1, 10, VGA["w"])
    c.rect(1, 11, 14, 11, VGA["d"])
    c.rect(14, 5, 14, 11, VGA["d"])
    c.rect(3, 7, 8, 8, VGA["n"])
    pointer = ["k....", "kk...", "kwk..", "kwwk.", "kwwwk", "kwkkk", "kk...", "k...."]
    for y, row in enumerate(pointer):
        for x, ch in enumerate(row):
            if ch != ".":
                c.set(10 + x, 7 + y, VGA[ch])
    return c


def tree_static():
    return from_map(LETTER_A)


def tree_edit():
    """A sunken text field holding "ab" and a caret."""
    c = Canvas(16, 16, WHITE)
    c.frame(0, 3, 15, 13, VGA["d"])
    c.rect(1, 4, 14, 4, VGA["k"])
    c.rect(1, 4, 1, 12, VGA["k"])
    c.rect(2, 12, 14, 12, VGA["s"])
    c.rect(14, 5, 14, 12, VGA["s"])
    glyphs(c, 3, 6, "ab", VGA["n"])
    c.rect(11, 6, 11, 10, VGA["k"])
    c.rect(10, 5, 12, 5, VGA["k"])
    c.set(11, 5, VGA["w"])
    c.rect(10, 11, 12, 11, VGA["k"])
    c.set(11, 11, VGA["w"])
    return c


def tree_list():
    """A list box with one selected row and a scroll bar."""
    c = Canvas(16, 16, WHITE)
    c.frame(0, 1, 15, 14, VGA["d"])
    c.rect(12, 2, 14, 13, VGA["s"])
    c.rect(12, 2, 14, 3, VGA["d"])
    c.rect(12, 12, 14, 13, VGA["d"])
    c.rect(12, 5, 14, 8, VGA["k"])
    c.rect(13, 6, 13, 7, VGA["w"])
    c.rect(1, 5, 11, 7, VGA["n"])
    c.rect(2, 6, 8, 6, VGA["w"])
    c.rect(2, 3, 9, 3, VGA["k"])
    c.rect(2, 9, 7, 9, VGA["k"])
    c.rect(2, 12, 9, 12, VGA["k"])
    return c


def strip(cells):
    c = Canvas(16 * len(cells), 16, WHITE)
    for k, cell in enumerate(cells):
        c.blit(cell, 16 * k, 0)
    return c


def align_arrows():
    left = ALIGN_LEFT
    top = transposed(left)
    return strip([from_map(left), from_map(mirrored(left)), from_map(top), from_map(flipped(top))])


def state_cell(state):
    c = Canvas(16, 16, WHITE)
    outline = VGA["d"] if state == "disabled" else VGA["k"]
    c.frame(0, 3, 15, 12, outline)
    c.rect(1, 4, 14, 11, VGA["s"])
    if state in ("normal", "hot"):
        c.rect(1, 4, 13, 4, VGA["w"])
        c.rect(1, 4, 1, 10, VGA["w"])
        c.rect(1, 11, 14, 11, VGA["d"])
        c.rect(14, 5, 14, 11, VGA["d"])
    if state == "hot":
        c.frame(1, 4, 14, 11, VGA["Y"])
        c.frame(0, 3, 15, 12, VGA["o"])
    if state == "down":
        c.rect(1, 4, 14, 4, VGA["d"])
        c.rect(1, 4, 1, 11, VGA["d"])
    shift = 1 if state == "down" else 0
    colour = {"normal": VGA["g"], "hot": VGA["G"], "down": VGA["g"], "disabled": VGA["d"]}[state]
    for k, (top, bottom) in enumerate(((5, 10), (6, 9), (7, 8))):
        c.rect(6 + k + shift, top + shift, 6 + k + shift, bottom + shift, colour)
    return c


def state_pictures():
    return strip([state_cell(s) for s in ("normal", "hot", "down", "disabled")])


def size_pictures():
    horizontal = RESIZE_HORIZONTAL
    vertical_arrow = transposed(horizontal)
    move = overlay(horizontal, vertical_arrow)
    return strip([from_map(move), from_map(horizontal), from_map(vertical_arrow), from_map(RESIZE_DIAGONAL)])


def check_vga(name, canvas):
    allowed = set(VGA_COLOURS)
    for p in flatten(canvas):
        if p not in allowed:
            raise ValueError("%s uses %r, which is not one of the 16 standard colours" % (name, p))


# ---------------------------------------------------------------------------
# What gets written where.


def pictures():
    """Yields (path relative to the repository, file bytes)."""
    default = "data/Projects/Default project/"
    templates = "data/Templates/"

    # The default project.
    yield default + "Wallpaper.bmp", bmp24_bytes(sunset_landscape())
    green = (52, 160, 70)
    window_blue = ((110, 170, 250), (28, 84, 200))
    yield default + "Wnd_001.ico", icon_bytes([window_icon(32, *window_blue, "chart"),
                                               window_icon(16, *window_blue, "chart")])
    yield default + "Wnd_001s.ico", icon_bytes([window_icon(16, *window_blue, "chart"),
                                                window_icon(32, *window_blue, "chart")])
    yield default + "Wnd_001.cur", icon_bytes(
        [arrow_cursor(vertical(1, 26, [(0, (255, 255, 255)), (1, (176, 210, 255))]), (16, 36, 96))], [(1, 1)])
    for suffix, state in (("", "normal"), ("_Focus", "hot"), ("_Down", "down"), ("_Dis", "disabled")):
        yield default + "Button_001_001%s.bmp" % suffix, bmp24_bytes(push_button(50, 35, state, green, "Start",
                                                                                 play=True))
    yield default + "Static_001_001.bmp", bmp24_bytes(tree_scene())
    yield default + "Static_001_001.ico", icon_bytes([star_icon(32), star_icon(16)])

    # Templates copied when a control or window first needs a picture, under the names the editors copy.
    blue = (46, 110, 214)
    for name, state in (("XP_BUTTON_UP", "normal"), ("XP_BUTTON_FOCUS", "hot"), ("XP_BUTTON_DOWN", "down"),
                        ("XP_BUTTON_DIS", "disabled")):
        data = bmp24_bytes(push_button(64, 32, state, blue, "Button"))
        yield templates + name + ".bmp", data
        if state == "normal":
            yield templates + "BUTTON_BITMAP.bmp", data
    yield templates + "BUTTON_ICON.ico", icon_bytes([check_icon(32), check_icon(16)])
    yield templates + "STATIC_BITMAP.bmp", bmp24_bytes(picture_placeholder())
    yield templates + "STATIC_ICON.ico", icon_bytes([picture_icon(32), picture_icon(16)])
    yield templates + "WND_BACKGROUND.bmp", bmp8_bytes(window_background())

    # The generated programs' own icon, also built into the wizard.
    gux = icon_bytes([gux_icon(32), gux_icon(16)])
    yield "data/LIBRARIES/GUX_W.ico", gux

    # The wizard's resources.
    tree = (("pgm_icon", tree_program), ("wnd_icon", tree_window), ("dlg_icon", tree_dialog),
            ("wall_icon", tree_wallpaper), ("img_icon", tree_image), ("but_icon", tree_button),
            ("sta_icon", tree_static), ("editb_icon", tree_edit), ("listb_icon", tree_list),
            ("bmp4", align_arrows), ("bmp4s", state_pictures), ("sizes", size_pictures))
    for name, draw in tree:
        canvas = draw()
        check_vga(name, canvas)
        yield "resources/%s.bmp" % name, bmp24_bytes(canvas)
    yield "resources/about.bmp", bmp24_bytes(about_picture())
    yield "resources/gux_tm.ico", icon_bytes([hat_icon(32), hat_icon(16)])
    yield "resources/kzq_tms.ico", icon_bytes([hat_icon(16)])
    yield "resources/gux_w.ico", gux
    yield "resources/sel_cur.cur", icon_bytes([crosshair_cursor()], [(15, 15)])


def main():
    count = 0
    for relative, data in pictures():
        path = ROOT / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        if not path.exists() or path.read_bytes() != data:
            path.write_bytes(data)
        count += 1
    print("%d pictures in %s" % (count, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
