#!/usr/bin/env python3
"""Draws the programs' icons and writes them as Windows icon files.

    icons.py OUTDIR      writes OUTDIR/Morvane.ico and OUTDIR/Talisse.ico

Morvane, on solving systems of equations: two lines crossing on a grid, and
the point where they meet, on a blue tile. Talisse, on word problems: a
speech bubble holding lines of text, on an orange tile. Blue and orange tell
them apart at a glance, also to a pupil who does not see red and green
apart.

Each size is drawn on its own, its edges put on whole pixels, so that the
16-pixel icon of the taskbar and the title bar is as sharp as the large one
of a folder's view. Sizes under 256 are 32-bit bitmaps with their mask, as
every Windows reads them; 256 is a PNG, as Windows reads it since Vista.
Only Python's own library is used, and the same script writes the same bytes.
"""

import math
import os
import struct
import sys
import zlib

SIZES = (16, 20, 24, 32, 40, 48, 64, 256)

WHITE = (255, 255, 255)
MORVANE_BLUE = (0x1D, 0x5F, 0xB4)
MORVANE_POINT = (0xFF, 0xC4, 0x00)
TALISSE_ORANGE = (0xE0, 0x6C, 0x00)


class Canvas:
    """A square of premultiplied RGBA pixels, drawn on with shapes given by
    their signed distance in pixels (negative inside): a pixel takes as much
    of a shape's colour as the shape covers of it, near enough."""

    def __init__(self, size):
        self.size = size
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def fill(self, distance, colour, alpha=1.0, box=None, clip=None):
        """Paints the shape `distance(x, y)` over what is there, within
        `box` (x0, y0, x1, y1) if given and inside `clip` if given."""
        x0, y0, x1, y1 = box or (0, 0, self.size, self.size)
        x0, y0 = max(0, int(math.floor(x0)) - 1), max(0, int(math.floor(y0)) - 1)
        x1, y1 = min(self.size, int(math.ceil(x1)) + 1), min(self.size, int(math.ceil(y1)) + 1)
        r, g, b = (c / 255.0 for c in colour)
        for y in range(y0, y1):
            cy = y + 0.5
            for x in range(x0, x1):
                cx = x + 0.5
                cover = coverage(distance(cx, cy))
                if clip is not None and cover > 0:
                    cover = min(cover, coverage(clip(cx, cy)))
                a = cover * alpha
                if a <= 0:
                    continue
                p = self.pixels[y * self.size + x]
                keep = 1.0 - a
                p[0] = r * a + p[0] * keep
                p[1] = g * a + p[1] * keep
                p[2] = b * a + p[2] * keep
                p[3] = a + p[3] * keep

    def rgba(self):
        """Rows from the top, each pixel R, G, B, A of 0-255, not
        premultiplied."""
        rows = []
        for y in range(self.size):
            row = bytearray()
            for x in range(self.size):
                r, g, b, a = self.pixels[y * self.size + x]
                alpha = round(a * 255)
                if alpha == 0:
                    row += b"\0\0\0\0"
                else:
                    row += bytes(min(255, round(c / a * 255)) for c in (r, g, b)) + bytes([alpha])
            rows.append(bytes(row))
        return rows


def coverage(distance):
    return min(1.0, max(0.0, 0.5 - distance))


def rounded_rect(x0, y0, x1, y1, radius):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def distance(x, y):
        dx, dy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(dx, 0.0), max(dy, 0.0))
        return outside + min(max(dx, dy), 0.0) - radius

    return distance


def segment(ax, ay, bx, by, width):
    """A line from a to b, `width` across, with round ends."""
    lx, ly = bx - ax, by - ay
    length2 = lx * lx + ly * ly

    def distance(x, y):
        t = min(1.0, max(0.0, ((x - ax) * lx + (y - ay) * ly) / length2))
        return math.hypot(x - ax - t * lx, y - ay - t * ly) - width / 2

    return distance


def disc(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def triangle(*corners):
    """A triangle, its corners in either order: the greatest distance to the
    lines of its sides (true enough near its edges, where it matters)."""
    sides = []
    (ax, ay), (bx, by), (cx, cy) = corners
    turn = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)
    for (px, py), (qx, qy) in zip(corners, corners[1:] + corners[:1]):
        nx, ny = qy - py, px - qx
        if turn < 0:
            nx, ny = -nx, -ny
        norm = math.hypot(nx, ny)
        sides.append((px, py, nx / norm, ny / norm))
    return lambda x, y: max((x - px) * nx + (y - py) * ny for px, py, nx, ny in sides)


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def tile(canvas, colour):
    """The rounded square both icons stand on: the shape it clips to."""
    s = canvas.size
    inset = 0 if s < 24 else round(s / 32)
    shape = rounded_rect(inset, inset, s - inset, s - inset, max(2.0, s * 0.18))
    canvas.fill(shape, colour)
    return shape


def draw_morvane(s):
    canvas = Canvas(s)
    clip = tile(canvas, MORVANE_BLUE)
    # The grid: faint lines on whole pixels, three each way at every size.
    line = max(1, round(s / 32))
    for i in (1, 2, 3):
        at = round(s * i / 4 - line / 2)
        canvas.fill(rounded_rect(at, 0, at + line, s, 0), WHITE, 0.28, (at, 0, at + line, s), clip)
        canvas.fill(rounded_rect(0, at, s, at + line, 0), WHITE, 0.28, (0, at, s, at + line), clip)
    # Two lines of the system, across the tile, and where they meet.
    width = max(1.6, s * 0.085)
    first = ((0.10, 0.84), (0.92, 0.20))
    second = ((0.08, 0.30), (0.92, 0.74))
    for (ax, ay), (bx, by) in (first, second):
        canvas.fill(segment(ax * s, ay * s, bx * s, by * s, width), WHITE, 1.0, None, clip)
    px, py = meeting_point(first, second)
    radius = max(1.7, s * 0.10)
    canvas.fill(disc(px * s, py * s, radius + max(0.8, s * 0.03)), MORVANE_BLUE)
    canvas.fill(disc(px * s, py * s, radius), MORVANE_POINT)
    return canvas


def meeting_point(first, second):
    (ax, ay), (bx, by) = first
    (cx, cy), (dx, dy) = second
    d1x, d1y, d2x, d2y = bx - ax, by - ay, dx - cx, dy - cy
    t = ((cx - ax) * d2y - (cy - ay) * d2x) / (d1x * d2y - d1y * d2x)
    return ax + t * d1x, ay + t * d1y


def draw_talisse(s):
    canvas = Canvas(s)
    tile(canvas, TALISSE_ORANGE)
    # A speech bubble, its tail to the lower left, its edges on whole pixels.
    left, right = round(s * 0.14), s - round(s * 0.14)
    top, bottom = round(s * 0.16), round(s * 0.70)
    bubble = rounded_rect(left, top, right, bottom, max(1.5, s * 0.12))
    tail = triangle((s * 0.26, bottom - 1.0), (s * 0.46, bottom - 1.0), (s * 0.20, s * 0.88))
    canvas.fill(union(bubble, tail), WHITE)
    # Lines of text in it, of different lengths: two where three would run
    # together.
    lines = 3 if s >= 24 else 2
    thick = max(1, round(s / 14))
    inner_top, inner_bottom = top + (bottom - top) * 0.26, bottom - (bottom - top) * 0.26
    text_left = left + max(2, round(s * 0.10))
    text_right = right - max(2, round(s * 0.10))
    for i, length in zip(range(lines), (1.0, 0.72, 0.86)):
        y = round(inner_top + (inner_bottom - inner_top) * i / (lines - 1) - thick / 2)
        x1 = text_left + round((text_right - text_left) * length)
        canvas.fill(rounded_rect(text_left, y, x1, y + thick, thick * 0.3), TALISSE_ORANGE, 1.0,
                    (text_left, y, x1, y + thick))
    return canvas


def bitmap_entry(canvas):
    """A 32-bit bitmap with alpha, rows from the bottom, and its mask (set
    where the icon is clear), as an icon file holds it."""
    s = canvas.size
    rows = canvas.rgba()
    header = struct.pack("<IiiHHIIiiII", 40, s, 2 * s, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    for row in reversed(rows):
        for i in range(0, len(row), 4):
            r, g, b, a = row[i:i + 4]
            colour += bytes((b, g, r, a))
    mask_row = (s + 31) // 32 * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_row)
        for x in range(s):
            if row[4 * x + 3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + bytes(colour) + bytes(mask)


def png_entry(canvas):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    s = canvas.size
    raw = b"".join(b"\0" + row for row in canvas.rgba())
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", s, s, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon_file(draw):
    images = [(s, png_entry(draw(s)) if s >= 256 else bitmap_entry(draw(s))) for s in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    data = b""
    for s, image in images:
        side = s if s < 256 else 0
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(image), offset + len(data))
        data += image
    return directory + data


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: icons.py OUTDIR")
    for name, draw in (("Morvane", draw_morvane), ("Talisse", draw_talisse)):
        path = os.path.join(sys.argv[1], name + ".ico")
        with open(path + ".new", "wb") as out:
            out.write(icon_file(draw))
        os.replace(path + ".new", path)


if __name__ == "__main__":
    main()
