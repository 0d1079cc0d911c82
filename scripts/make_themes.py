#!/usr/bin/env python3
"""Writes the game's colour themes: one palette image per theme and the themes table.

Each theme is a table of named colours below. Change a colour, run
    python3 scripts/make_themes.py            (writes content/themes/)
and commit the images and themes.json it rewrites. Only the Python standard library is used.

A palette image is 256 x 160 pixels: eight columns and five rows of 32-pixel cells. A colour
fills the left half of its cell; its alpha fills the right half as a grey (white = opaque).
The game samples each cell a quarter of the way in from its left and top edges, and the alpha
three quarters across.
"""
import json
import os
import struct
import sys
import zlib

CELL = 32
COLUMNS, ROWS = 8, 5

# Which cell (column, row from the top) holds which colour.
CELLS = {
    "pieceOuter": (0, 0), "pieceInner": (1, 0), "hintTile": (2, 0), "placement": (3, 0),
    "destination": (4, 0), "error": (5, 0), "undo": (6, 0), "fog": (7, 0),
    "ambient": (0, 2), "swatch": (1, 2), "gradientTop": (2, 2), "gradientBottom": (3, 2),
    "land": (5, 2), "landComplete": (6, 2),
    "uiCorners": (0, 4), "uiSettings": (1, 4), "uiNextHole": (2, 4), "uiTutorials": (3, 4),
    "uiBonus": (4, 4), "bonusTile": (5, 4), "start": (6, 4), "end": (7, 4),
}
UNUSED_CELL = "#2a2a2e"

# What each colour is for:
#   gradientTop/Bottom  the sky behind the board, top of the screen to bottom; fog = far land
#   land, landComplete  ground tiles, and those of a solved hole
#   pieceOuter/Inner    the shapes' outside (and laid tiles) and inside
#   start, end          the start and end tiles: keep them far apart in hue and off the land,
#                       also to colour-blind eyes (brevant-cli themes measures them)
#   placement           where the current shape can roll; destination: the tiles just laid
#   error, undo         flashes on the shape (error: a refused move; keep it far from
#                       pieceOuter, a theme may give its own); bonusTile: bonus tiles
#   ambient             light on the faces turned from the sun (grey 0.5 = neutral shadow)
#   ui*                 panel backs; uiCorners also tints hint tiles and the palette strip
#   swatch              the theme's button in the theme picker
# "#rrggbbaa" gives an alpha; "#rrggbb" is opaque.
COMMON = {"error": "#e5322d", "hintTile": "#ffffff33", "uiBonus": "#f2b148"}

THEMES = [
    ("Dusk", "dusk.png", 0, {
        "gradientTop": "#29335f", "gradientBottom": "#ee9a78", "land": "#e3dcd0",
        "landComplete": "#a9d4b2", "pieceOuter": "#4f74c4", "pieceInner": "#f7904f",
        "placement": "#3b63c94d", "destination": "#6fd3ff4d", "undo": "#f2c12e",
        "start": "#449977", "end": "#eeaa22", "bonusTile": "#f2c12e", "ambient": "#80809a",
        "uiCorners": "#2b2f45", "uiSettings": "#23263a", "uiNextHole": "#3a4a7a",
        "uiTutorials": "#34406a", "swatch": "#ee9a78"}),
    ("Meadow", "meadow.png", 12, {
        "gradientTop": "#7cc0e6", "gradientBottom": "#eef6dc", "land": "#a9c97c",
        "landComplete": "#e6dc96", "pieceOuter": "#c4533b", "pieceInner": "#ffd9a8",
        "placement": "#2b5f9e4d", "destination": "#fff3b04d", "undo": "#f2c12e",
        "start": "#2b6fc4", "end": "#887700", "bonusTile": "#f7d02c", "ambient": "#8a9a80",
        "uiCorners": "#2f4a3a", "uiSettings": "#26402f", "uiNextHole": "#3f6b4f",
        "uiTutorials": "#365e46", "swatch": "#a9c97c", "error": "#ffaa99"}),
    ("Glacier", "glacier.png", 20, {
        "gradientTop": "#8fc4e6", "gradientBottom": "#4277b3", "land": "#f5f8fb",
        "landComplete": "#b5e2f0", "pieceOuter": "#203a74", "pieceInner": "#4fd0e0",
        "placement": "#203a744d", "destination": "#4fd0e04d", "undo": "#ffb21a",
        "start": "#7b4fd6", "end": "#ff8c1a", "bonusTile": "#ffb21a", "ambient": "#8fa6c4",
        "uiCorners": "#1f3550", "uiSettings": "#182a40", "uiNextHole": "#2c4f7a",
        "uiTutorials": "#27466b", "swatch": "#5b93c7"}),
    ("Ember", "ember.png", 30, {
        "gradientTop": "#1b1416", "gradientBottom": "#6e2119", "land": "#877a70",
        "landComplete": "#b9684c", "pieceOuter": "#ff9f1c", "pieceInner": "#ffe066",
        "placement": "#ffcf4a4d", "destination": "#ffe9a04d", "undo": "#ffe066",
        "start": "#37c6d0", "end": "#fff2d6", "bonusTile": "#ffe066", "ambient": "#6e5c5c",
        "uiCorners": "#2a1c1c", "uiSettings": "#221616", "uiNextHole": "#4a2620",
        "uiTutorials": "#3e221e", "swatch": "#ff9f1c", "error": "#cc3322"}),
    ("Lagoon", "lagoon.png", 42, {
        "gradientTop": "#0f6e7a", "gradientBottom": "#86e3d3", "land": "#efdcb0",
        "landComplete": "#bfe6c6", "pieceOuter": "#ef5f57", "pieceInner": "#ffd0b8",
        "placement": "#0f6e7a4d", "destination": "#ffffff4d", "undo": "#f5c400",
        "start": "#1d4fa8", "end": "#bb8800", "bonusTile": "#f5c400", "ambient": "#6f9a9a",
        "uiCorners": "#0d3f46", "uiSettings": "#0a3238", "uiNextHole": "#15606b",
        "uiTutorials": "#12525c", "swatch": "#86e3d3", "error": "#aa0011"}),
    ("Orchard", "orchard.png", 55, {
        "gradientTop": "#6a56a6", "gradientBottom": "#f4b6c2", "land": "#f6ead8",
        "landComplete": "#d6e6b2", "pieceOuter": "#7b2d6b", "pieceInner": "#f7a072",
        "placement": "#7b2d6b4d", "destination": "#ffc2e04d", "undo": "#f2c12e",
        "start": "#448855", "end": "#ffaa00", "bonusTile": "#f2c12e", "ambient": "#8a7a99",
        "uiCorners": "#3a2a4a", "uiSettings": "#2e223c", "uiNextHole": "#55407a",
        "uiTutorials": "#4a386a", "swatch": "#f4b6c2"}),
    ("Midnight", "midnight.png", 70, {
        "gradientTop": "#05070f", "gradientBottom": "#202a5c", "land": "#56648f",
        "landComplete": "#8aa2d6", "pieceOuter": "#5ef2b8", "pieceInner": "#2a6ff5",
        "placement": "#5ef2b84d", "destination": "#b8fff04d", "undo": "#ffe14d",
        "start": "#ff66ff", "end": "#ffe14d", "bonusTile": "#ffe14d", "ambient": "#4c5274",
        "uiCorners": "#141a33", "uiSettings": "#0f1428", "uiNextHole": "#26305c",
        "uiTutorials": "#202850", "swatch": "#5ef2b8"}),
    ("Desert", "desert.png", 85, {
        "gradientTop": "#d9812a", "gradientBottom": "#fbe7b0", "land": "#9c5b33",
        "landComplete": "#d9b87a", "pieceOuter": "#137a7f", "pieceInner": "#f4e1c1",
        "placement": "#137a7f4d", "destination": "#7fe6e04d", "undo": "#f2c12e",
        "start": "#6a3fb5", "end": "#ee8899", "bonusTile": "#f2c12e", "ambient": "#9a7a66",
        "uiCorners": "#4a2e18", "uiSettings": "#3c2512", "uiNextHole": "#6b4424",
        "uiTutorials": "#5c3a1e", "swatch": "#d9812a"}),
    ("Paper", "paper.png", 100, {
        "gradientTop": "#ffffff", "gradientBottom": "#d2d2d2", "land": "#969696",
        "landComplete": "#d8d8c8", "pieceOuter": "#1f1f24", "pieceInner": "#f2c12e",
        "placement": "#2222224d", "destination": "#2f6fe04d", "undo": "#f2c12e",
        "start": "#2f6fe0", "end": "#e03a3a", "bonusTile": "#f2c12e", "ambient": "#808080",
        "uiCorners": "#2a2a2a", "uiSettings": "#222222", "uiNextHole": "#3c3c3c",
        "uiTutorials": "#343434", "swatch": "#ffffff"}),
    ("Blossom", "blossom.png", 120, {
        "gradientTop": "#ffc9d6", "gradientBottom": "#fff5e6", "land": "#93c19c",
        "landComplete": "#e6f2c8", "pieceOuter": "#d6336c", "pieceInner": "#ffe3ec",
        "placement": "#d6336c4d", "destination": "#ffffff4d", "undo": "#f2c12e",
        "start": "#2d6cdf", "end": "#ffdd33", "bonusTile": "#ffb000", "ambient": "#a08a95",
        "uiCorners": "#4a2a36", "uiSettings": "#3c222c", "uiNextHole": "#6b3a4c",
        "uiTutorials": "#5c3242", "swatch": "#ffc9d6", "error": "#771111"}),
]


def parse(hex_colour):
    h = hex_colour.lstrip("#")
    if len(h) not in (6, 8):
        raise ValueError("not a #rrggbb or #rrggbbaa colour: " + hex_colour)
    rgba = [int(h[i:i + 2], 16) for i in range(0, len(h), 2)]
    return rgba if len(rgba) == 4 else rgba + [255]


def theme_colours(name, colours):
    table = dict(COMMON)
    table.update(colours)
    table.setdefault("fog", table["gradientBottom"])
    missing = sorted(set(CELLS) - set(table))
    unknown = sorted(set(table) - set(CELLS))
    if missing or unknown:
        raise ValueError(f"theme {name}: missing {missing}, unknown {unknown}")
    return {key: parse(value) for key, value in table.items()}


def pixels(colours):
    """Rows of RGBA bytes, top row first."""
    cells = {cell: colours[key] for key, cell in CELLS.items()}
    rows = []
    for y in range(ROWS * CELL):
        row = bytearray()
        for x in range(COLUMNS * CELL):
            cell = (x // CELL, y // CELL)
            if cell in cells:
                r, g, b, a = cells[cell]
                row += bytes((r, g, b, 255)) if x % CELL < CELL // 2 else bytes((a, a, a, 255))
            else:
                row += bytes(parse(UNUSED_CELL))
        rows.append(bytes(row))
    return rows


def png(rows, width, height):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "themes")
    os.makedirs(out, exist_ok=True)
    table = []
    for name, image, unlock_hole, colours in THEMES:
        data = png(pixels(theme_colours(name, colours)), COLUMNS * CELL, ROWS * CELL)
        with open(os.path.join(out, image), "wb") as f:
            f.write(data)
        table.append({"name": name, "image": image, "unlockHole": unlock_hole})
    with open(os.path.join(out, "themes.json"), "w") as f:
        json.dump({"themes": table}, f, indent=2)
        f.write("\n")
    print(f"wrote {len(table)} themes to {out}")


if __name__ == "__main__":
    main()
