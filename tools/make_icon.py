#!/usr/bin/env python3
"""Draws the game's application icon, the royal chest of the case list on a
violet tile with a golden glow, at each size of the desktop's icon theme, into
packaging/icons/hicolor/<N>x<N>/apps/ (or --out DIR/<N>x<N>/apps/).

    tools/make_icon.py [--out DIR]"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from make_ui_art import case_art  # noqa: E402
from raster import Canvas, Linear, Radial, alpha, circle, hexc, rrect, stroke  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
APP_ID = "example.lootline.Lootline"
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
CHEST = 7  # the royal chest


def app_icon(size):
    """Drawn in 256 units, scaled to `size` pixels; the chest fills more of a small icon."""
    s = size / 256.0
    c = Canvas(size, size, (s, 0.0, 0.0))
    tile = rrect(8, 8, 240, 240, 52)
    c.fill(tile, Linear((8, 8), (248, 248), hexc("6a34c0"), hexc("221638")))
    c.fill(stroke(tile, 6, closed=True), alpha(hexc("c8a8ff"), 0.5))
    c.fill(circle(128, 140, 112), Radial((128, 140), 112, alpha(hexc("ffd040"), 0.6), alpha(hexc("ffd040"), 0)))
    scale = 0.92 if size <= 32 else 0.82
    margin = 128 * (1 - scale)
    c.frame = (s * scale, s * margin, s * (margin - 6 * scale))
    case_art(CHEST, c)
    return c


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "packaging/icons/hicolor"))
    args = ap.parse_args()
    for size in SIZES:
        folder = os.path.join(args.out, "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        app_icon(size).save(os.path.join(folder, APP_ID + ".png"))
    print("%d icons in %s" % (len(SIZES), args.out))


if __name__ == "__main__":
    main()
