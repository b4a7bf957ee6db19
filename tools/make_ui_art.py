#!/usr/bin/env python3
"""Draws the interface pictures into assets/sprites/ui/ (or --out DIR/ui/): cases, the
strip pointer, panels, buttons, slots, the level bar, avatars, backgrounds, language
badges and icons. Pieces the game tints (button, pointer, icons, level fill) are white.

    tools/make_ui_art.py [--out DIR]"""

import argparse
import math
import multiprocessing
import os
import sys
import time

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from item_families import jewel, rivets, sparkle  # noqa: E402
from raster import (Canvas, Linear, Pen, Radial, Rng, alpha, arc, bezier, circle, ellipse,  # noqa: E402
                    hexc, oriented, rect, regular, rotation, rrect, shade, star, stroke)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WHITE = (1.0, 1.0, 1.0, 1.0)
INK = hexc("14121c")


# ---------------------------------------------------------------- cases

CASES = [
    # body, trim, lid, extra
    ("8b5a2b", "767f8e", "flat", "planks"),
    ("2a5ad0", "e2e8f0", "dome", "studs"),
    ("30343e", "30d8e0", "hard", "stripe"),
    ("d02848", "ffd040", "gift", "ribbon"),
    ("6a2aa0", "e8b830", "dome", "gems"),
    ("60c8f0", "e8f6ff", "flat", "crystal"),
    ("2a2430", "ff7020", "dome", "cracks"),
    ("f2ead8", "e8b830", "dome", "royal"),
]


def case_art(index):
    body_code, trim_code, lid, extra = CASES[index]
    body, trim = hexc(body_code), hexc(trim_code)
    c = Canvas(256, 256)
    pen = Pen(c)
    if extra in ("crystal", "cracks", "royal", "stripe"):
        halo = {"crystal": body, "cracks": trim, "royal": trim, "stripe": trim}[extra]
        c.fill(circle(128, 140, 124), Radial((128, 140), 124, alpha(halo, 0.45), alpha(halo, 0)))
    c.fill(ellipse(128, 226, 104, 14), Radial((128, 226), 104, (0, 0, 0, 0.5), (0, 0, 0, 0), squash=0.14))
    body_alpha = 0.55 if extra == "crystal" else 1.0
    front = rrect(32, 118, 192, 104, 10) if lid != "hard" else rrect(28, 84, 200, 138, 26)
    pen.fill(stroke(front, 5, closed=True), shade(body, 0.3))
    pen.fill(front, Linear((32, 118), (224, 222), alpha(shade(body, 1.25), body_alpha), alpha(shade(body, 0.6), body_alpha)))
    if lid == "dome":
        top = arc(128, 122, 96, 70, 180, 360, 40)
        pen.part(top, shade(body, 1.1), axis="diag", outline=2.5)
        for x in (62, 194):
            rim = [(u, 122 - 70 * math.sqrt(1 - ((u - 128) / 96) ** 2)) for u in (x - 10, x, x + 10)]
            pen.part(rim + [(x + 10, 222), (x - 10, 222)], trim, axis="x")
        pen.part(rrect(26, 112, 204, 16, 5), trim, axis="y")
    elif lid == "flat":
        pen.part(rrect(24, 78, 208, 46, 8), shade(body, 1.1), axis="y")
        for x, y in ((24, 78), (200, 78), (24, 190), (200, 190)):
            pen.part(rrect(x, y, 32, 34, 5), trim)
    elif lid == "hard":
        pen.part([rrect(96, 56, 64, 36, 12), rrect(110, 66, 36, 20, 6)], trim, evenodd=True)
        pen.fill(rrect(28, 140, 200, 14, 6), alpha(trim, 0.95))
        c.fill(rrect(20, 132, 216, 30, 12), Radial((128, 147), 120, alpha(trim, 0.5), alpha(trim, 0), squash=0.2))
        for x in (48, 208):
            pen.part(rrect(x - 14, 122, 28, 50, 6), shade(body, 1.6))
    else:
        pen.part(rrect(24, 84, 208, 40, 8), shade(body, 1.1), axis="y")
    if extra == "planks":
        for y in (150, 186):
            pen.fill(stroke([(34, y), (222, y)], 3), shade(body, 0.45))
        pen.fill(stroke([(40, 128), (216, 214)], 12), shade(body, 0.8))
        rivets(pen, [(40, 94), (216, 94), (40, 206), (216, 206)], 4, trim)
    elif extra == "studs":
        rivets(pen, [(x, y) for x in (62, 194) for y in (140, 172, 204)], 4, shade(trim, 1.1))
    elif extra == "ribbon":
        pen.part(rect(112, 84, 32, 138), trim, axis="x")
        pen.part(rect(24, 92, 208, 22), trim, axis="y")
        for s in (-1, 1):
            loop = bezier((128, 84), (128 + s * 80, 20), (128 + s * 90, 96), (128, 84), steps=20)
            pen.part(loop, shade(trim, 1.05), axis="diag")
            pen.fill(bezier((128, 84), (128 + s * 56, 44), (128 + s * 62, 84), (128, 84), steps=12), shade(trim, 0.6))
        pen.part(circle(128, 84, 14), trim)
    elif extra == "gems":
        for x in (96, 160):
            jewel(pen, x, 176, 9, hexc("30d8e0"))
    elif extra == "crystal":
        for pts in ([(40, 130), (100, 124), (80, 210)], [(150, 126), (216, 140), (190, 214)], [(60, 86), (140, 80), (120, 118)]):
            pen.fill(pts, (1, 1, 1, 0.28))
        pen.fill(stroke([(44, 216), (212, 216)], 3), (1, 1, 1, 0.6))
    elif extra == "cracks":
        for crack in ([(48, 140), (70, 160), (64, 190), (84, 214)], [(210, 136), (186, 168), (200, 200)],
                      [(100, 70), (120, 92), (110, 110)], [(150, 64), (160, 90), (180, 100)]):
            pen.fill(stroke(crack, 7), alpha(trim, 0.45))
            pen.fill(stroke(crack, 3), shade(trim, 1.4))
    elif extra == "royal":
        for x in (62, 194):
            jewel(pen, x, 190, 8, hexc("e0203a"))
        pen.part([(104, 74), (104, 50), (116, 62), (128, 42), (140, 62), (152, 50), (152, 74)], trim, axis="y")
        for x, y in ((104, 50), (128, 42), (152, 50)):
            jewel(pen, x, y - 2, 5, hexc("2a60f0"))
    plate_y = 128 if lid != "hard" else 100
    pen.part(rrect(106, plate_y, 44, 52, 8), trim)
    pen.fill(circle(128, plate_y + 22, 7), INK)
    pen.fill([(124, plate_y + 24), (132, plate_y + 24), (134, plate_y + 40), (122, plate_y + 40)], INK)
    if extra in ("gems", "royal", "crystal"):
        sparkle(c, 58, 70, 16)
        sparkle(c, 206, 104, 11)
    return c


# ---------------------------------------------------------------- frames, bars, pointer

def pointer(up=False):
    c = Canvas(96, 112)
    tip, base = (104, 6) if not up else (8, 106)
    tri = [(8, base), (88, base), (48, tip)]
    c.fill(stroke(tri, 8, closed=True), (0.55, 0.55, 0.6, 1))
    c.fill(tri, Linear((0, base), (0, tip), WHITE, (0.82, 0.84, 0.88, 1)))
    c.fill([(20, base + (8 if not up else -8)), (48, base + (8 if not up else -8)), (48, tip + (-22 if not up else 22))],
           (1, 1, 1, 0.6))
    return c


def panel():
    c = Canvas(256, 256)
    c.fill(rrect(4, 4, 248, 248, 36), hexc("0c0a18", 0.6))
    c.fill(rrect(8, 8, 240, 240, 32), Linear((0, 8), (0, 248), hexc("2a2548", 0.94), hexc("161328", 0.94)))
    c.fill(stroke(rrect(10, 10, 236, 236, 30), 3, closed=True), (1, 1, 1, 0.18))
    return c


def button():
    c = Canvas(256, 96)
    c.fill(rrect(2, 6, 252, 88, 30), (0.0, 0.0, 0.0, 0.35))
    c.fill(rrect(2, 2, 252, 86, 30), Linear((0, 2), (0, 88), WHITE, (0.8, 0.8, 0.84, 1)))
    c.fill(rrect(14, 8, 228, 30, 15), (1, 1, 1, 0.55))
    return c


def slot():
    c = Canvas(256, 256)
    c.fill(rrect(6, 6, 244, 244, 28), Radial((128, 110), 190, hexc("3a3460", 0.85), hexc("15122a", 0.92)))
    c.fill(stroke(rrect(8, 8, 240, 240, 26), 6, closed=True), (1, 1, 1, 0.85))
    c.fill(stroke(rrect(18, 18, 220, 220, 18), 2, closed=True), (1, 1, 1, 0.2))
    return c


def mark():
    """The selection marker laid over a chosen item button: a thick frame and a tick badge in
    the top right corner. White, to be tinted; the tick stays dark."""
    c = Canvas(256, 164)
    c.fill(stroke(rrect(6, 6, 244, 152, 24), 9, closed=True), WHITE)
    c.fill(circle(214, 40, 30), (0, 0, 0, 0.35))
    c.fill(circle(212, 38, 30), WHITE)
    c.fill(stroke([(197, 38), (208, 50), (228, 26)], 8), INK)
    return c


def level_frame():
    c = Canvas(512, 48)
    c.fill(rrect(2, 2, 508, 44, 22), (0.05, 0.04, 0.1, 0.85))
    c.fill(stroke(rrect(3, 3, 506, 42, 21), 3, closed=True), (1, 1, 1, 0.7))
    return c


def level_fill():
    c = Canvas(512, 48)
    c.fill(rrect(6, 6, 500, 36, 18), Linear((0, 6), (0, 42), WHITE, (0.75, 0.75, 0.8, 1)))
    c.fill(rrect(14, 10, 484, 10, 5), (1, 1, 1, 0.7))
    return c


def glow_spot():
    c = Canvas(256, 256)
    c.fill(circle(128, 128, 128), Radial((128, 128), 128, [(0, (1, 1, 1, 0.9)), (0.25, (1, 1, 1, 0.55)), (0.6, (1, 1, 1, 0.15)),
                                                            (1, (1, 1, 1, 0))]))
    return c


def burst():
    """The rays behind a rare win: sixteen white wedges fading outward, tinted in the scene
    by the rarity's colour."""
    c = Canvas(512, 512)
    fade = Radial((256, 256), 256, [(0, (1, 1, 1, 0.95)), (0.35, (1, 1, 1, 0.6)), (1, (1, 1, 1, 0))])
    for k in range(16):
        a0 = math.radians(k * 22.5 - 4)
        a1 = math.radians(k * 22.5 + 4)
        c.fill([(256, 256), (256 + 256 * math.cos(a0), 256 + 256 * math.sin(a0)),
                (256 + 256 * math.cos(a1), 256 + 256 * math.sin(a1))], fade)
    return c


# ---------------------------------------------------------------- avatars

def avatar(n):
    c = Canvas(256, 256)
    pen = Pen(c)
    bg = [hexc("2a60f0"), hexc("e05a20"), hexc("30a070"), hexc("a040e0")][n - 1]
    pen.fill(circle(128, 128, 124), Radial((100, 90), 190, shade(bg, 1.3), shade(bg, 0.5)))
    pen.fill(stroke(circle(128, 128, 120), 6, closed=True), (1, 1, 1, 0.8))
    if n == 1:  # robot
        pen.fill(stroke([(128, 60), (128, 36)], 5), hexc("c8d0dc"))
        pen.part(circle(128, 34, 9), hexc("ff5050"))
        pen.part(rrect(64, 60, 128, 112, 26), hexc("c8d0dc"), axis="diag")
        pen.fill(rrect(80, 84, 96, 48, 18), INK)
        for x in (104, 152):
            c.fill(circle(x, 108, 16), Radial((x, 108), 16, (0.4, 1, 1, 0.7), (0.4, 1, 1, 0)))
            pen.fill(circle(x, 108, 8), hexc("60f0ff"))
        for k in range(5):
            pen.fill(rrect(92 + k * 15, 148, 9, 10, 3), hexc("6a7280"))
        pen.part(rrect(88, 178, 80, 60, 14), hexc("a8b0bc"), axis="y")
    elif n == 2:  # fox mask
        fur, light = hexc("f08030"), hexc("fff0e0")
        for s in (-1, 1):
            pen.part([(128 + s * 40, 88), (128 + s * 84, 30), (128 + s * 90, 112)], fur, axis="diag")
            pen.fill([(128 + s * 50, 86), (128 + s * 80, 46), (128 + s * 82, 100)], hexc("5a2a18"))
        face = [(128, 212), (40, 120), (70, 80), (128, 70), (186, 80), (216, 120)]
        pen.part(face, fur, axis="diag")
        pen.fill([(128, 212), (70, 140), (128, 150), (186, 140)], light)
        for s in (-1, 1):
            pen.fill(bezier((128 + s * 22, 118), (128 + s * 42, 100), (128 + s * 62, 116), steps=8) +
                     bezier((128 + s * 62, 116), (128 + s * 42, 126), (128 + s * 22, 118), steps=8)[1:-1], INK)
        pen.fill(ellipse(128, 196, 12, 9), INK)
    elif n == 3:  # knight
        steel = hexc("c8d0dc")
        pen.part(arc(128, 140, 76, 96, 180, 360, 40) + [(204, 222), (52, 222)], steel, axis="diag")
        pen.fill(rrect(60, 116, 136, 16, 8), INK)
        pen.fill(rect(120, 132, 16, 70), INK)
        pen.part(bezier((128, 44), (90, 0), (40, 40), steps=14) + bezier((40, 40), (100, 30), (128, 60), steps=14)[1:], hexc("e0203a"), axis="y")
        rivets(pen, [(80, 170), (176, 170)], 5, hexc("e8b830"))
    else:  # smiling face with a cap
        skin = hexc("f0c8a0")
        pen.part(circle(128, 140, 74), skin, axis="diag")
        pen.part(arc(128, 112, 80, 66, 180, 360, 30), hexc("ffd040"), axis="y")
        pen.part(rrect(40, 104, 176, 18, 9), shade(hexc("ffd040"), 0.85), axis="y")
        for x in (102, 154):
            pen.fill(ellipse(x, 140, 8, 11), INK)
            pen.fill(circle(x - 2, 136, 3), WHITE)
        pen.fill(stroke(arc(128, 160, 34, 26, 20, 160, 14), 7), INK)
        for x in (84, 172):
            pen.fill(ellipse(x, 168, 12, 7), hexc("ff8080", 0.6))
    return c


# ---------------------------------------------------------------- backgrounds

BACKGROUNDS = [("1a1240", "06040e", "hex"), ("0c3038", "03080c", "stripes"), ("3a0c24", "0a0208", "rays"),
               ("0e2a14", "020a04", "rings"), ("2e2008", "0a0602", "diamonds")]


def background(n):
    w, h = 540, 960
    top, bottom, pattern = BACKGROUNDS[n - 1]
    c = Canvas(w, h)
    c.fill(rect(0, 0, w, h), Linear((0, 0), (0, h), hexc(top), hexc(bottom)))
    rng = Rng("background %d" % n)
    if pattern == "hex":
        for row in range(0, 34):
            for col in range(0, 12):
                x = col * 48 + (24 if row % 2 else 0)
                y = row * 30
                c.fill(stroke(regular(x, y, 20, 6, 0), 1.6, closed=True), (0.6, 0.5, 1, 0.05 + 0.05 * (1 - y / h)))
    elif pattern == "stripes":
        for k in range(-20, 30):
            x = k * 40
            c.fill([(x, 0), (x + 16, 0), (x + 16 + h * 0.5, h), (x + h * 0.5, h)], (0.4, 1, 0.9, 0.035))
    elif pattern == "rings":
        for k in range(1, 16):
            c.fill(stroke(circle(w / 2, h * 0.3, k * 46), 2.2, closed=True), (0.5, 1, 0.6, 0.07 - 0.0035 * k))
    elif pattern == "diamonds":
        for row in range(0, 22):
            for col in range(0, 8):
                x = col * 72 + (36 if row % 2 else 0)
                y = row * 48
                c.fill(stroke([(x, y - 20), (x + 14, y), (x, y + 20), (x - 14, y)], 1.6, closed=True),
                       (1, 0.8, 0.4, 0.06 + 0.04 * (1 - y / h)))
    else:
        for k in range(24):
            a0 = math.radians(k * 15)
            a1 = math.radians(k * 15 + 6)
            c.fill([(w / 2, h * 0.3), (w / 2 + 1400 * math.cos(a0), h * 0.3 + 1400 * math.sin(a0)),
                    (w / 2 + 1400 * math.cos(a1), h * 0.3 + 1400 * math.sin(a1))], (1, 0.5, 0.7, 0.04))
    c.fill(circle(w / 2, h * 0.3, 420), Radial((w / 2, h * 0.3), 420, (1, 1, 1, 0.10), (1, 1, 1, 0)))
    for _ in range(60):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(0.8, 2.2)
        c.fill(circle(x, y, r), (1, 1, 1, rng.uniform(0.15, 0.5)))
    c.fill(rect(0, h * 0.6, w, h * 0.4), Linear((0, h * 0.6), (0, h), (0, 0, 0, 0), (0, 0, 0, 0.5)))
    return c


# ---------------------------------------------------------------- language badges

def letter_strokes(ch, x, y, w, h):
    """Letters as polylines in a w x h box at (x, y): no font, so each glyph is built
    from straight strokes and arcs."""
    r = h / 4
    if ch == "R":
        return [[(x, y + h), (x, y), (x + w - r, y)] + arc(x + w - r, y + r, r, r, -90, 90, 12) + [(x, y + h / 2)],
                [(x + w * 0.45, y + h / 2), (x + w, y + h)]]
    if ch == "U":
        return [[(x, y), (x, y + h - w / 2)] + arc(x + w / 2, y + h - w / 2, w / 2, w / 2, 180, 0, 16) + [(x + w, y)]]
    if ch == "E":
        return [[(x + w, y), (x, y), (x, y + h), (x + w, y + h)], [(x, y + h / 2), (x + w * 0.8, y + h / 2)]]
    if ch == "N":
        return [[(x, y + h), (x, y), (x + w, y + h), (x + w, y)]]
    raise ValueError(ch)


def lang_badge(code):
    c = Canvas(256, 160)
    rim = {"RU": hexc("30d8e0"), "EN": hexc("ffb020")}[code]
    c.fill(rrect(6, 10, 244, 144, 36), (0, 0, 0, 0.4))
    c.fill(rrect(6, 6, 244, 144, 36), Linear((0, 6), (0, 150), hexc("2e2a50"), hexc("15122a")))
    c.fill(stroke(rrect(10, 10, 236, 136, 32), 7, closed=True), rim)
    c.fill(rrect(22, 18, 212, 40, 20), (1, 1, 1, 0.08))
    for i, ch in enumerate(code):
        for line in letter_strokes(ch, 58 + i * 82, 40, 58, 80):
            c.fill(stroke([(px, py + 4) for px, py in line], 17), (0, 0, 0, 0.35))
            c.fill(stroke(line, 16), WHITE)
    return c


# ---------------------------------------------------------------- icons

def coin():
    c = Canvas(128, 128)
    pen = Pen(c)
    gold = hexc("f0c040")
    pen.fill(ellipse(64, 70, 56, 54), shade(gold, 0.45))
    pen.part(ellipse(64, 64, 56, 54), gold, axis="diag")
    pen.fill(stroke(ellipse(64, 64, 44, 42), 4, closed=True), shade(gold, 0.65))
    pen.part(star(64, 64, 26, 11, 5), shade(gold, 1.1), axis="diag")
    sparkle(c, 36, 30, 12)
    return c


def lock():
    c = Canvas(128, 128)
    pen = Pen(c)
    metal = (0.92, 0.93, 0.96, 1)
    shackle = [(36, 64)] + arc(64, 52, 28, 30, 180, 360, 20) + [(92, 64)]
    pen.fill(stroke(shackle, 14), shade(metal, 0.35))
    pen.fill(stroke(shackle, 9), metal)
    pen.part(rrect(22, 58, 84, 62, 12), metal, axis="y")
    pen.fill(circle(64, 82, 9), INK)
    pen.fill([(59, 84), (69, 84), (72, 104), (56, 104)], INK)
    return c


def icon(name):
    c = Canvas(128, 128)
    w = WHITE
    if name == "cases":
        c.fill(stroke(rrect(18, 50, 92, 62, 8), 9, closed=True), w)
        c.fill(rrect(12, 30, 104, 26, 8), w)
        c.fill(rrect(54, 46, 20, 26, 5), w)
    elif name == "inventory":
        c.fill(stroke(rrect(22, 38, 84, 78, 18), 9, closed=True), w)
        c.fill(stroke(arc(64, 40, 20, 22, 180, 360, 16), 8), w)
        c.fill(rrect(40, 66, 48, 28, 8), w)
    elif name == "menu":
        for y in (30, 58, 86):
            c.fill(rrect(18, y, 92, 13, 6.5), w)
    elif name == "back":
        c.fill(stroke([(60, 24), (22, 64), (60, 104)], 13) + stroke([(26, 64), (108, 64)], 13), w)
    elif name == "settings":
        teeth = []
        for i in range(32):
            a = math.radians(i * 360 / 32)
            rr = 52 if (i % 4) in (1, 2) else 40
            teeth.append((64 + rr * math.cos(a), 64 + rr * math.sin(a)))
        c.fill([teeth, oriented(circle(64, 64, 18), False)], w)
    elif name == "contracts":
        c.fill(stroke(rrect(28, 14, 72, 100, 10), 9, closed=True), w)
        for y in (42, 62, 82):
            c.fill(rrect(44, y, 40, 8, 4), w)
    elif name == "craft":
        pen = Pen(c, rotation(40, 64, 64))
        pen.fill(rrect(57, 52, 14, 66, 7), w)
        pen.fill(rrect(34, 28, 60, 28, 8), w)
    elif name == "roulette":
        c.fill(stroke(circle(64, 64, 48), 9, closed=True), w)
        for k in range(6):
            a = math.radians(k * 60)
            c.fill(stroke([(64, 64), (64 + 44 * math.cos(a), 64 + 44 * math.sin(a))], 7), w)
        c.fill(circle(64, 64, 12), w)
    elif name == "games":
        c.fill(rrect(10, 36, 108, 58, 29), w)
        c.fill(circle(30, 86, 16), w)
        c.fill(circle(98, 86, 16), w)
        c.fill(rrect(28, 56, 26, 8, 3), INK)
        c.fill(rrect(37, 47, 8, 26, 3), INK)
        c.fill(circle(86, 54, 5.5), INK)
        c.fill(circle(98, 66, 5.5), INK)
    elif name == "close":
        c.fill(stroke([(28, 28), (100, 100)], 14) + stroke([(100, 28), (28, 100)], 14), w)
    elif name == "sound":
        c.fill([(16, 48), (40, 48), (70, 20), (70, 108), (40, 80), (16, 80)], w)
        for r in (22, 40):
            c.fill(stroke(arc(70, 64, r, r, -45, 45, 12), 8), w)
    elif name == "music":
        c.fill(ellipse(40, 96, 20, 15), w)
        c.fill(ellipse(96, 84, 20, 15), w)
        c.fill(stroke([(58, 94), (58, 26), (114, 14), (114, 82)], 8), w)
        c.fill([(58, 26), (114, 14), (114, 34), (58, 46)], w)
    elif name == "profile":
        c.fill(circle(64, 42, 24), w)
        c.fill(arc(64, 118, 46, 46, 180, 360, 24), w)
    return c


ICONS = ["cases", "inventory", "menu", "back", "settings", "contracts", "craft", "roulette", "games", "close",
         "sound", "music", "profile"]

JOBS = ([("cases/case_%02d" % (i + 1), case_art, (i,)) for i in range(len(CASES))] +
        [("pointer", pointer, ()), ("pointer_up", pointer, (True,)), ("panel", panel, ()), ("button", button, ()),
         ("slot", slot, ()), ("mark", mark, ()), ("level_frame", level_frame, ()), ("level_fill", level_fill, ()),
         ("glow", glow_spot, ()), ("burst", burst, ()), ("coin", coin, ()), ("lock", lock, ())] +
        [("avatars/avatar_%d" % n, avatar, (n,)) for n in range(1, 5)] +
        [("backgrounds/bg_%d" % n, background, (n,)) for n in range(1, len(BACKGROUNDS) + 1)] +
        [("lang/ru", lang_badge, ("RU",)), ("lang/en", lang_badge, ("EN",))] +
        [("icons/" + n, icon, (n,)) for n in ICONS])


def _render(job):
    name, fn, args, out = job
    canvas = fn(*args)
    canvas.save(os.path.join(out, "ui", name + ".png"), channels=3 if name.startswith("backgrounds/") else 4)
    return name


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "assets/sprites"))
    args = ap.parse_args()
    start = time.time()
    with multiprocessing.Pool() as pool:
        names = pool.map(_render, [j + (args.out,) for j in JOBS], chunksize=1)
    print("%d interface pictures in %s/ui (%.1f s)" % (len(names), args.out, time.time() - start))


if __name__ == "__main__":
    main()
