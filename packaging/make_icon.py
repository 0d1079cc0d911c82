#!/usr/bin/python3
"""Draws Brevant's icon -- a patch of land seen from the board's diagonal, a path of laid tiles
from the green start tile, the orange end tile, and a shape cube about to roll on -- and writes
it as org.brevant.Brevant.svg and as org.brevant.Brevant-256.png (drawn with Pillow at four times the size, then scaled
down, so its edges are smooth). Run it again after changing the layout: /usr/bin/python3 make_icon.py (needs python3-pil)"""
from PIL import Image, ImageDraw

SIZE = 256
CX, CY = 128, 72       # the top corner of the land
TW, TH = 54, 27        # one tile's diamond: width and height on screen
LIFT = TH * 1.1        # one unit of height on screen
DEPTH = 0.3            # the land's thickness, in units of height
N = 4
SKY_TOP, SKY_BOTTOM = (0x29, 0x33, 0x61), (0xED, 0x99, 0x78)
LAND, LAND_RIGHT, LAND_LEFT = "#dbd6cc", "#b5ad9e", "#9d9585"
LAID, START, END = "#5c80c7", "#4dbf73", "#f0a062"
CUBE_TOP, CUBE_LEFT, CUBE_RIGHT = "#86a5e0", "#4a6aa8", "#3a5486"


def at(i, j, z=0.0):
    return (CX + (i - j) * TW / 2, CY + (i + j) * TH / 2 - z * LIFT)


def layout():
    """(colour, corner points) polygons, back to front."""
    colours = {(i, j): LAND for i in range(N) for j in range(N)}
    for cell in [(1, 0), (1, 1), (2, 1), (2, 2)]:
        colours[cell] = LAID
    colours[(0, 0)] = START
    colours[(3, 3)] = END
    polys = []
    down = lambda p: (p[0], p[1] + DEPTH * LIFT)
    for s in range(2 * N - 1):
        for i in range(N):
            j = s - i
            if not 0 <= j < N:
                continue
            a, b, c, d = at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)
            if i == N - 1:
                polys.append((LAND_RIGHT, [b, c, down(c), down(b)]))
            if j == N - 1:
                polys.append((LAND_LEFT, [d, c, down(c), down(d)]))
            mid = ((a[0] + c[0]) / 2, (a[1] + c[1]) / 2)
            gap = lambda p: (p[0] + (mid[0] - p[0]) * 0.07, p[1] + (mid[1] - p[1]) * 0.07)
            polys.append((colours[(i, j)], [gap(a), gap(b), gap(c), gap(d)]))
    i, j = 3, 1  # the cube stands on the path's next tile
    b, c, d = at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)
    top = [at(i, j, 1), at(i + 1, j, 1), at(i + 1, j + 1, 1), at(i, j + 1, 1)]
    polys.append((CUBE_LEFT, [d, c, top[2], top[3]]))
    polys.append((CUBE_RIGHT, [b, c, top[2], top[1]]))
    polys.append((CUBE_TOP, top))
    return polys


def write_svg(polys, path):
    lines = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
        "<title>Brevant</title>",
        '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#%02x%02x%02x"/>' % SKY_TOP
        + '<stop offset="1" stop-color="#%02x%02x%02x"/>' % SKY_BOTTOM
        + "</linearGradient></defs>",
        '<rect x="8" y="8" width="240" height="240" rx="44" fill="url(#sky)"/>',
    ]
    for colour, pts in polys:
        lines.append('<polygon points="%s" fill="%s"/>' % (" ".join("%.1f,%.1f" % p for p in pts), colour))
    lines.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def write_png(polys, path, scale=4):
    big = SIZE * scale
    sky = Image.new("RGBA", (big, big))
    draw = ImageDraw.Draw(sky)
    for y in range(big):
        t = y / (big - 1)
        draw.line([(0, y), (big, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(SKY_TOP, SKY_BOTTOM)) + (255,))
    mask = Image.new("L", (big, big), 0)
    ImageDraw.Draw(mask).rounded_rectangle([8 * scale, 8 * scale, 248 * scale, 248 * scale], 44 * scale, fill=255)
    icon = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    icon.paste(sky, (0, 0), mask)
    draw = ImageDraw.Draw(icon)
    for colour, pts in polys:
        draw.polygon([(x * scale, y * scale) for x, y in pts], fill=colour)
    icon.resize((SIZE, SIZE), Image.LANCZOS).save(path)


if __name__ == "__main__":
    shapes = layout()
    write_svg(shapes, "org.brevant.Brevant.svg")
    write_png(shapes, "org.brevant.Brevant-256.png")
