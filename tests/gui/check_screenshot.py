#!/usr/bin/env python3
"""Checks a screenshot of the art demo for real content: sky on top, sea below, and
warm-coloured models (hulls, sand, sails) between them. Counts colours in regions, so
small changes to the art do not break it. Standard library only (PNG decoded here)."""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG file")
    pos, idat, width, height, ctype = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, ctype = struct.unpack(">IIBB", body[:10])
            if depth != 8 or ctype not in (2, 6):
                raise SystemExit(f"{path}: expected 8-bit RGB or RGBA, got depth {depth} type {ctype}")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, bpp, rows


def _shares(rows, bpp, x0, y0, x1, y1, tests):
    """The share of every second pixel (every second row) in the rectangle that passes each test."""
    hits = [0] * len(tests)
    total = 0
    for y in range(y0, y1, 2):
        line = rows[y]   # rows run from the top of the picture
        for x in range(x0, x1, 2):
            r, g, b = line[x * bpp], line[x * bpp + 1], line[x * bpp + 2]
            total += 1
            for i, test in enumerate(tests):
                hits[i] += test(r, g, b)
    return [n / max(total, 1) for n in hits]


def region(rows, bpp, width, y0, y1, test, x0=0):
    return _shares(rows, bpp, x0, y0, width, y1, [test])[0]


def pixel_shares(img, box, tests):
    """{name: share} for a dict of tests(r, g, b) over box = (x0, y0, x1, y1) in pixels of
    read_png's picture, from the top-left."""
    w, h, bpp, rows = img
    return dict(zip(tests, _shares(rows, bpp, *box, list(tests.values()))))


def pixel_share(img, box, test):
    w, h, bpp, rows = img
    return _shares(rows, bpp, *box, [test])[0]


def share(img, box, test):
    """The share passing test(r, g, b) in box = (x0, y0, x1, y1), fractions of the picture."""
    w, h, bpp, rows = img
    x0, y0, x1, y1 = box
    return _shares(rows, bpp, int(x0 * w), int(y0 * h), int(x1 * w), int(y1 * h), [test])[0]


def near(colour, tol):
    """A test for a colour within tol on each channel."""
    return lambda r, g, b: all(abs(a - c) <= tol for a, c in zip((r, g, b), colour))


def main():
    path = sys.argv[1]
    w, h, bpp, rows = read_png(path)
    failures = []
    if (w, h) != (1280, 720):
        failures.append(f"size {w}x{h}, expected 1280x720")
    sky = region(rows, bpp, w, 0, h // 8, lambda r, g, b: b > 170 and b > r + 30, x0=w * 6 // 10)  # right of any overlay
    sea = region(rows, bpp, w, h * 3 // 4, h, lambda r, g, b: r < 120 and b > r + 40 and g > r + 20)
    warm = region(rows, bpp, w, h * 3 // 10, h * 62 // 100, lambda r, g, b: r > b + 40 and r > 90)
    light = region(rows, bpp, w, h * 3 // 10, h * 62 // 100, lambda r, g, b: min(r, g, b) > 170 and abs(r - b) < 60)
    colours = set()
    for y in range(h * 3 // 10, h * 62 // 100, 3):
        line = rows[y]
        for x in range(0, w, 3):
            colours.add((line[x * bpp] >> 4, line[x * bpp + 1] >> 4, line[x * bpp + 2] >> 4))
    print(f"sky {sky:.2f} sea {sea:.2f} warm {warm:.3f} light {light:.3f} colours {len(colours)}")
    if sky < 0.8:
        failures.append(f"the top of the picture is not sky ({sky:.2f} of it is sky blue)")
    if sea < 0.7:
        failures.append(f"the bottom of the picture is not sea ({sea:.2f} of it is sea blue)")
    if warm < 0.02:
        failures.append(f"too few hull, deck or sand pixels in the middle band ({warm:.3f})")
    if light < 0.005:
        failures.append(f"too few sail pixels in the middle band ({light:.3f})")
    if len(colours) < 40:
        failures.append(f"the middle band has only {len(colours)} distinct colours")
    # The map in the bottom-right corner: a top-down camera drawn into a texture on request,
    # with a navy background and no water, so ships and islands stand out on navy.
    def in_box(test):
        hit = total = 0
        for y in range(500, 680, 2):
            line = rows[y]
            for x in range(1050, 1235, 2):
                total += 1
                hit += test(line[x * bpp], line[x * bpp + 1], line[x * bpp + 2])
        return hit / total
    navy = in_box(lambda r, g, b: r < 40 and g < 60 and 60 < b < 120)
    marks = in_box(lambda r, g, b: r > 120 and r > b)
    print(f"map navy {navy:.2f} marks {marks:.3f}")
    if navy < 0.5 or marks < 0.005:
        failures.append(f"the render-to-texture map is missing (navy {navy:.2f}, ships and islands {marks:.3f})")
    if "--overlay" in sys.argv:
        # The F3 figures: a dark box with light yellow text in the top-left corner.
        box = region(rows, bpp, 600, 10, 36, lambda r, g, b: max(r, g, b) < 120)
        text = region(rows, bpp, 600, 10, 36, lambda r, g, b: r > 200 and g > 190 and b < 200)
        print(f"overlay box {box:.2f} text {text:.3f}")
        if box < 0.4 or text < 0.03:
            failures.append(f"no debug overlay in the top-left corner (box {box:.2f}, text {text:.3f})")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
