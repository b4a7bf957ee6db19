#!/usr/bin/env python3
"""Draws the roulette wheel and writes its sectors, both from the one layout below: the
picture assets/sprites/ui/wheel.png and the sector objects, with their polygon colliders, in
assets/scenes/pages/roulette_sectors.json. The game names the sector under its pointer by
those colliders, so the picture and the odds cannot part.

    tools/make_wheel.py [--sprites DIR] [--scene FILE]"""

import argparse
import json
import math
import os
import sys
import time

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from raster import Canvas, Linear, Radial, circle, hexc, shade, stroke  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# ---------------------------------------------------------------- the layout

# Green pays 100 times the stake and the others twice, so a colour returns its share of the
# circle times its payout: green 3.4 degrees of 360 returns 94.4%, red and black, each half
# of the rest, 99.1%.
GREEN_DEGREES = 3.4
PAIRS = 18  # red and black sectors, alternating
COLOURS = {"ColorGreen": hexc("16b04e"), "ColorRed": hexc("d0202e"), "ColorBlack": hexc("1c1a24")}

# In UI units of the wheel object (880 x 880, pivot at its centre): the coloured sectors are
# drawn from the hub out to SECTOR_RADIUS. Their colliders are only the band of the rim that
# the pointer's tip sweeps, COLLIDER_INNER to SECTOR_RADIUS: a band keeps each collider small,
# so that turning the wheel moves little in physics.
WHEEL_SIZE = 880
SECTOR_RADIUS = 396
COLLIDER_INNER = 330
HUB_RADIUS = 120
PICTURE = 720  # pixels across
MAX_ARC_STEP = 12  # degrees between the collider's points along the rim: one piece a sector


def sectors():
    """(name, first degree, last degree), counter-clockwise from the top, green first, centred
    on the top so that a new wheel stands with green under the pointer."""
    other = (360 - GREEN_DEGREES) / (2 * PAIRS)
    out = [("ColorGreen", 90 - GREEN_DEGREES / 2, 90 + GREEN_DEGREES / 2)]
    at = 90 + GREEN_DEGREES / 2
    for k in range(2 * PAIRS):
        out.append(("ColorRed" if k % 2 == 0 else "ColorBlack", at, at + other))
        at += other
    return out


def arc_points(a0, a1, radius, step):
    steps = max(1, math.ceil((a1 - a0) / step - 1e-9))
    return [(radius * math.cos(math.radians(a0 + (a1 - a0) * k / steps)),
             radius * math.sin(math.radians(a0 + (a1 - a0) * k / steps))) for k in range(steps + 1)]


def fan(a0, a1, radius):
    """The drawn sector: from the centre along the rim, in UI units (y up)."""
    return [(0.0, 0.0)] + arc_points(a0, a1, radius, 1.0)


def band(a0, a1):
    """The collider: the rim's band between the two radii, counter-clockwise."""
    return arc_points(a0, a1, SECTOR_RADIUS, MAX_ARC_STEP) + arc_points(a0, a1, COLLIDER_INNER, MAX_ARC_STEP)[::-1]


# ---------------------------------------------------------------- the scene file

def scene():
    objects = []
    for name, a0, a1 in sectors():
        points = [[round(x, 3), round(y, 3)] for x, y in band(a0, a1)]
        objects.append({"name": name, "rect": {"size": [0, 0]},
                        "components": [{"type": "Collider2D", "shape": "Polygon", "points": points}]})
    header = ("// Written by tools/make_wheel.py from its layout; do not edit. The sectors of the\n"
              "// roulette wheel, children of the wheel object, each named by its colour, with a polygon\n"
              "// collider over the band of the rim that the pointer sweeps.\n"
              "// Degrees: green %.1f, each of %d red and %d black %.4f.\n"
              % (GREEN_DEGREES, PAIRS, PAIRS, (360 - GREEN_DEGREES) / (2 * PAIRS)))
    lines = ",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in objects)
    return header + '{\n  "objects": [\n' + lines + "\n  ]\n}\n"


# ---------------------------------------------------------------- the picture

def picture():
    s = PICTURE / WHEEL_SIZE  # pixels per UI unit
    c0 = PICTURE / 2
    c = Canvas(PICTURE, PICTURE)

    def pt(x, y):  # UI units, y up, to pixels, y down
        return (c0 + x * s, c0 - y * s)

    rim = (WHEEL_SIZE / 2 - 4) * s
    c.fill(circle(c0, c0 + 8 * s, rim), Radial((c0, c0 + 8 * s), rim, (0, 0, 0, 0.55), (0, 0, 0, 0)))
    c.fill(circle(c0, c0, rim), Linear((0, c0 - rim), (0, c0 + rim), hexc("e8c060"), hexc("8a5a18")))
    c.fill(circle(c0, c0, rim - 10 * s), Radial((c0, c0), rim, hexc("3a2a18"), hexc("1a120a")))
    for name, a0, a1 in sectors():
        base = COLOURS[name]
        c.fill([pt(x, y) for x, y in fan(a0, a1, SECTOR_RADIUS)], Radial((c0, c0), SECTOR_RADIUS * s, shade(base, 0.72), shade(base, 1.12)))
    for name, a0, a1 in sectors():
        a = math.radians(a0)
        inner, outer = pt(HUB_RADIUS * math.cos(a), HUB_RADIUS * math.sin(a)), pt(SECTOR_RADIUS * math.cos(a), SECTOR_RADIUS * math.sin(a))
        c.fill(stroke([inner, outer], 2.2 * s), hexc("e8c060", 0.9))
    # Studs on the rim, one per sector boundary, and a ring that closes the sectors.
    c.fill(stroke(circle(c0, c0, SECTOR_RADIUS * s), 5 * s, closed=True), hexc("f0d070"))
    for name, a0, a1 in sectors():
        a = math.radians(a0)
        x, y = pt((SECTOR_RADIUS + 22) * math.cos(a), (SECTOR_RADIUS + 22) * math.sin(a))
        c.fill(circle(x, y, 5 * s), Radial((x - 1.5 * s, y - 1.5 * s), 6 * s, hexc("fff4c0"), hexc("a07020")))
    # The hub: a gold boss with a dark cap and a highlight.
    c.fill(circle(c0, c0, HUB_RADIUS * s), Radial((c0 - 30 * s, c0 - 30 * s), HUB_RADIUS * 1.4 * s, hexc("fff0b0"), hexc("8a5a18")))
    c.fill(circle(c0, c0, (HUB_RADIUS - 26) * s), Radial((c0, c0), HUB_RADIUS * s, hexc("2a2238"), hexc("0e0c16")))
    c.fill(stroke(circle(c0, c0, (HUB_RADIUS - 26) * s), 3 * s, closed=True), hexc("f0d070", 0.8))
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        x, y = c0 + (HUB_RADIUS - 13) * s * math.cos(a), c0 + (HUB_RADIUS - 13) * s * math.sin(a)
        c.fill(circle(x, y, 5 * s), hexc("5a3a10"))
    c.fill(circle(c0 - 20 * s, c0 - 24 * s, 18 * s), Radial((c0 - 20 * s, c0 - 24 * s), 18 * s, (1, 1, 1, 0.35), (1, 1, 1, 0)))
    return c


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--sprites", default=os.path.join(ROOT, "assets/sprites"))
    ap.add_argument("--scene", default=os.path.join(ROOT, "assets/scenes/pages/roulette_sectors.json"))
    args = ap.parse_args()
    start = time.time()
    with open(args.scene, "w", encoding="utf-8") as f:
        f.write(scene())
    picture().save(os.path.join(args.sprites, "ui", "wheel.png"))
    print("the wheel: %d sectors in %s, its picture in %s/ui (%.1f s)"
          % (len(sectors()), args.scene, args.sprites, time.time() - start))


if __name__ == "__main__":
    main()
