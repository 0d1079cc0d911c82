"""Reads 8-bit RGB and RGBA PNG files (what Chromium's and the game's screenshots are) with the
standard library, and compares two pictures."""

import struct
import zlib


def read_png(path):
    """Returns (width, height, rows): rows of RGB triples, top down."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG file")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def difference(a, b):
    """Mean absolute difference per channel (0-255) of two same-sized pictures, and the share of
    pixels that differ by more than 48 in any channel."""
    (wa, ha, ra), (wb, hb, rb) = a, b
    if (wa, ha) != (wb, hb):
        raise ValueError(f"sizes differ: {wa}x{ha} and {wb}x{hb}")
    total, far = 0, 0
    for row_a, row_b in zip(ra, rb):
        for pa, pb in zip(row_a, row_b):
            d = [abs(x - y) for x, y in zip(pa, pb)]
            total += sum(d)
            far += max(d) > 48
    n = wa * ha
    return total / (3 * n), far / n


def region_colours(picture, box):
    """The distinct colours in a box (x, y, w, h) of a picture."""
    _, _, rows = picture
    x, y, w, h = box
    return {p for row in rows[y:y + h] for p in row[x:x + w]}


def shrink(picture, factor):
    """The picture with each factor x factor block averaged into one pixel."""
    width, height, rows = picture
    w, h = width // factor, height // factor
    out = []
    for y in range(h):
        block_rows = rows[y * factor:(y + 1) * factor]
        line = []
        for x in range(w):
            pixels = [p for r in block_rows for p in r[x * factor:(x + 1) * factor]]
            n = len(pixels)
            line.append(tuple(sum(p[c] for p in pixels) // n for c in range(3)))
        out.append(line)
    return w, h, out


def best_aligned_difference(a, b, reach):
    """difference() of a and b over their common part at the offset (within `reach` pixels either
    way) where they agree best: a picture drawn a pixel or two to one side is still the same."""
    (w, h, ra), (_, _, rb) = a, b
    best = None
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            xs = range(max(0, dx), min(w, w + dx))
            ys = range(max(0, dy), min(h, h + dy))
            part_a = (len(xs), len(ys), [[ra[y][x] for x in xs] for y in ys])
            part_b = (len(xs), len(ys), [[rb[y - dy][x - dx] for x in xs] for y in ys])
            d = difference(part_a, part_b)
            if best is None or d < best:
                best = d
    return best
