"""Everyday things and curios: coins, lenses, lanterns, tools, clothes, instruments and
statues. Same frame and conventions as item_families."""

import math

from item_families import C, METALS, diagonal, glass_highlight, jewel, rivets, sparkle
from raster import (Pen, alpha, arc, bezier, circle, ellipse, hexc, mirror_x, oriented, rect,
                    regular, ribbon, rotation, rrect, shade, star, stroke)

DARK = hexc("14121c")
CREAM = hexc("efe2c0")


def flame(canvas, pen, x, y, h, colour):
    canvas.fill(circle(*pen.pt((x, y - h * 0.3)), h * 1.3),
                pen.radial((x, y - h * 0.3), h * 1.3, alpha(colour, 0.55), alpha(colour, 0)))
    body = bezier((x, y - h), (x + h * 0.6, y - h * 0.2), (x + h * 0.35, y), (x, y), steps=10) + \
        bezier((x, y), (x - h * 0.35, y), (x - h * 0.6, y - h * 0.2), (x, y - h), steps=10)[1:-1]
    pen.fill(body, pen.linear((x, y - h), (x, y), colour, shade(colour, 1.6)))
    pen.fill(ellipse(x, y - h * 0.25, h * 0.14, h * 0.28), (1, 1, 0.9, 0.9))


def gear(pen, x, y, r, colour, teeth=10):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 90 / teeth)
        rr = r if (i % 4) in (1, 2) else r * 0.8
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    pen.part([pts, circle(x, y, r * 0.35)], colour, axis="diag", evenodd=True)


def disc(canvas, rng, look):
    pen = Pen(canvas)
    if "button" in look.words:
        pen.part(circle(C, C, 86), look.metal, axis="diag")
        pen.fill(stroke(circle(C, C, 66), 6, closed=True), alpha(shade(look.metal, 0.6), 0.8))
        for dx, dy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            pen.fill(circle(C + dx * 20, C + dy * 20, 10), DARK)
        pen.fill(stroke([(C - 20, C - 20), (C + 20, C + 20)], 6) + stroke([(C + 20, C - 20), (C - 20, C + 20)], 6), CREAM)
    elif "badge" in look.words:
        points = rng.choice([5, 6, 8])
        pen.part(star(C, C, 98, 60, points), look.metal, axis="diag")
        for x, y in regular(C, C, 98, points):
            pen.part(circle(x, y, 8), look.metal)
        pen.part(circle(C, C, 46), shade(look.metal, 1.1), axis="diag")
        pen.fill(star(C, C, 30, 12, 5), shade(look.metal, 0.55))
    elif "pin" in look.words:
        pen.fill(stroke([(50, 206), (206, 60)], 5), METALS["silver"])
        pen.part(ellipse(C, C, 74, 92), look.metal, axis="diag")
        for x, y in [(C + 62 * math.cos(a), C + 80 * math.sin(a)) for a in [i * math.pi / 6 for i in range(12)]]:
            pen.part(circle(x, y, 6), shade(look.metal, 1.2))
        jewel(pen, C, C, 52, look.accent, sides=12)
    elif "token" in look.words:
        pen.part(regular(C, C, 92, rng.choice([6, 8]), 0), look.metal, axis="diag", outline=3)
        pen.fill(regular(C, C, 74, 6, 0), alpha(shade(look.metal, 0.8), 0.7))
        rune = [[(C - 20, C - 44), (C - 20, C + 44)], [(C - 20, C - 10), (C + 26, C - 40)], [(C - 20, C + 6), (C + 26, C + 40)]]
        for line in rune:
            pen.fill(stroke(line, 11), shade(look.metal, 0.35))
            pen.fill(stroke(line, 4), alpha(look.accent, 0.9))
    else:
        pen.fill(ellipse(C, C + 10, 90, 84), shade(look.metal, 0.4))
        pen.part(ellipse(C, C, 90, 84), look.metal, axis="diag")
        pen.fill(stroke(ellipse(C, C, 74, 68), 4, closed=True), alpha(shade(look.metal, 0.55), 0.9))
        for x, y in [(C + 82 * math.cos(a), C + 76 * math.sin(a)) for a in [i * math.pi / 12 for i in range(24)]]:
            pen.fill(circle(x, y, 2.2), shade(look.metal, 1.4))
        pen.part(star(C, C, 46, 20, rng.choice([5, 6, 7])), shade(look.metal, 1.1), axis="diag")
    sparkle(canvas, C - 44, C - 50, 16)


def lens(canvas, rng, look):
    pen = Pen(canvas)
    if "spyglass" in look.words:
        pen = Pen(canvas, rotation(-35, C, C))
        for k, (x, w, h) in enumerate(((20, 60, 46), (78, 70, 38), (146, 80, 30))):
            pen.part(rrect(x, C - h / 2, w, h, 6), look.metal if k != 1 else shade(look.metal, 0.85), axis="y")
            pen.part(rrect(x + w - 8, C - h / 2 - 3, 10, h + 6, 3), look.trim, axis="y")
        pen.fill(ellipse(22, C, 8, 22), (0.6, 0.85, 1.0, 0.9))
        pen.part(rrect(226, C - 10, 10, 20, 3), look.trim, axis="y")
        return
    pen = Pen(canvas, rotation(rng.uniform(-10, 10), C, C))
    pen.part(ribbon([(146, 146), (218, 218)], [20, 26]), look.wood, axis="diag")
    pen.part(rrect(136, 132, 22, 22, 5), look.metal)
    pen.part([circle(104, 104, 78), circle(104, 104, 62)], look.metal, axis="diag", evenodd=True)
    pen.fill(circle(104, 104, 62), pen.radial((84, 84), 90, (0.75, 0.9, 1.0, 0.55), (0.3, 0.5, 0.8, 0.35)))
    glass_highlight(pen, arc(104, 104, 48, 48, 200, 250, 10), 7, 0.7)
    if "cracked" in look.words:
        for crack in ([(112, 96), (130, 80), (142, 84), (154, 64)], [(112, 96), (98, 124), (104, 140), (90, 158)],
                      [(112, 96), (86, 92), (70, 74)]):
            pen.fill(stroke(crack, 2.4), (1, 1, 1, 0.85))


def lantern(canvas, rng, look):
    pen = Pen(canvas)
    glow = hexc("60ffd0") if "phantom" in look.words else hexc("ffa030")
    if "paper" in look.words:
        body = look.accent
        pen.fill(stroke([(C, 6), (C, 40)], 3), shade(look.wood, 1.2))
        pen.part(rrect(C - 30, 36, 60, 14, 4), look.wood, axis="y")
        canvas.fill(circle(C, 132, 110), pen.radial((C, 132), 110, alpha(glow, 0.5), alpha(glow, 0)))
        pen.part(ellipse(C, 132, 86, 84), body, axis="diag")
        pen.fill(ellipse(C, 136, 50, 56), alpha(shade(glow, 1.5), 0.45))
        for k in range(1, 6):
            y = 48 + k * 28
            half = 86 * math.sqrt(max(0.0, 1 - ((y - 132) / 84) ** 2))
            pen.fill(stroke(bezier((C - half, y), (C, y + 8), (C + half, y)), 2.4), shade(body, 0.55))
        pen.part(rrect(C - 30, 212, 60, 14, 4), look.wood, axis="y")
        pen.fill(ribbon([(C, 226), (C, 250)], [10, 4]), look.accent2)
        return
    pen.part([circle(C, 20, 16), circle(C, 20, 8)], look.metal, evenodd=True)
    pen.part([(C - 20, 34), (C + 20, 34), (C + 62, 72), (C - 62, 72)], look.metal, axis="y")
    pen.fill(rect(C - 52, 72, 104, 120), alpha(glow, 0.3))
    flame(canvas, pen, C, 170, 64, glow)
    for x in (C - 54, C - 18, C + 18, C + 54):
        pen.part(rect(x - 4, 72, 8, 120), look.metal)
    glass_highlight(pen, [(C - 40, 86), (C - 40, 150)], 5, 0.45)
    pen.part(rrect(C - 66, 190, 132, 22, 6), look.metal, axis="y")
    pen.part(rrect(C - 50, 212, 100, 14, 4), shade(look.metal, 0.8), axis="y")


def spoon(canvas, rng, look):
    pen = diagonal(canvas, rng)
    pen.part(ribbon(bezier((C, 100), (C - 4, 170), (C, 240), steps=12), [14, 12, 11, 10, 10, 11, 12, 14, 16, 18, 20, 22, 20]),
             look.wood, axis="x")
    pen.part(ellipse(C, 62, 42, 58), look.wood, axis="diag")
    pen.fill(ellipse(C + 4, 66, 30, 44), shade(look.wood, 0.7))
    glass_highlight(pen, arc(C, 62, 34, 48, 190, 250, 10), 4, 0.4)
    if rng.chance(0.6):
        pen.fill([circle(C, 226, 5)], shade(look.wood, 0.4))


def rope(canvas, rng, look):
    pen = Pen(canvas)
    colour = hexc("c8a060")
    coil = [(C + (20 + 76 * t) * math.cos(t * 5.2 * math.pi), C + 6 + (20 + 76 * t) * math.sin(t * 5.2 * math.pi) * 0.9)
            for t in [i / 160 for i in range(161)]]
    pen.fill(stroke(coil, 30), shade(colour, 0.35))
    pen.fill(stroke(coil, 24), pen.linear((40, 40), (220, 220), shade(colour, 1.25), shade(colour, 0.7)))
    for i in range(2, len(coil) - 1, 2):
        (x0, y0), (x1, y1) = coil[i - 1], coil[i + 1]
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln * 10, dx / ln * 10
        pen.fill(stroke([(coil[i][0] - nx + dx, coil[i][1] - ny + dy), (coil[i][0] + nx - dx, coil[i][1] + ny - dy)], 2),
                 alpha(shade(colour, 0.45), 0.8))
    end = coil[-1]
    for k in range(5):
        a = math.radians(-20 + k * 12)
        pen.fill(stroke(bezier(end, (end[0] + 16, end[1] + 10), (end[0] + 30 * math.cos(a), end[1] + 34 + 30 * math.sin(a))), 3),
                 shade(colour, 1.1))


def strap(canvas, rng, look):
    pen = Pen(canvas)
    band = bezier((20, 170), (90, 40), (180, 230), (236, 90), steps=30)
    pen.part(ribbon(band, [40] * len(band)), look.leather, axis="y")
    pen.fill(stroke(ribbon(band, [30] * len(band)), 1.6, closed=True), alpha(CREAM, 0.5))
    for t in (0.62, 0.7, 0.78, 0.86):
        x, y = band[int(t * 30)]
        pen.fill(ellipse(x, y, 5, 5), DARK)
    x, y = band[8]
    pen.part([rrect(x - 30, y - 34, 60, 68, 10), rrect(x - 18, y - 22, 36, 44, 6)], look.metal, axis="diag", evenodd=True)
    pen.part(rect(x - 3, y - 24, 6, 48), look.metal)


def mug(canvas, rng, look):
    pen = Pen(canvas)
    body_c = look.metal
    pen.part([oriented(rrect(C + 16, 88, 84, 96, 40)), oriented(rrect(C + 34, 108, 46, 56, 22), False)], body_c, axis="diag")
    body = [(C - 72, 64), (C + 52, 64), (C + 46, 214)] + bezier((C + 46, 214), (C - 10, 226), (C - 66, 214), steps=10)[1:]
    pen.part(body, body_c, axis="x")
    pen.part(ellipse(C - 10, 64, 62, 16), shade(body_c, 0.9), axis="y")
    pen.fill(ellipse(C - 10, 66, 52, 10), hexc("3a2418"))
    pen.fill(ellipse(C - 10, 68, 46, 7), hexc("f3e6cc") if rng.chance(0.5) else hexc("7a4a20"))
    for y in (100, 178):
        pen.fill(stroke([(C - 70, y), (C + 50, y)], 5), alpha(shade(body_c, 0.55), 0.8))
    if "clay" in look.words:
        pen.fill(stroke([(C - 30, 120), (C - 22, 140), (C - 34, 156)], 3), alpha(DARK, 0.6))
    glass_highlight(pen, [(C - 56, 86), (C - 54, 196)], 6, 0.3)


def dice(canvas, rng, look):
    pen = Pen(canvas)
    colour = CREAM if rng.chance(0.5) else look.accent
    for cx, cy, s in ((92, 150, 62), (170, 104, 50)):
        top = [(cx, cy - s), (cx + s, cy - s / 2), (cx, cy), (cx - s, cy - s / 2)]
        left = [(cx - s, cy - s / 2), (cx, cy), (cx, cy + s), (cx - s, cy + s / 2)]
        right = [(cx, cy), (cx + s, cy - s / 2), (cx + s, cy + s / 2), (cx, cy + s)]
        pen.fill(stroke([(cx - s, cy - s / 2), (cx - s, cy + s / 2), (cx, cy + s), (cx + s, cy + s / 2), (cx + s, cy - s / 2), (cx, cy - s)], 6, closed=True), shade(colour, 0.25))
        pen.fill(top, shade(colour, 1.2))
        pen.fill(left, shade(colour, 0.85))
        pen.fill(right, shade(colour, 0.6))
        pip = hexc("1a1020") if colour == CREAM else CREAM
        pen.fill(ellipse(cx, cy - s / 2, s * 0.16, s * 0.09), pip)
        for u, v in ((0.3, 0.3), (0.7, 0.7), (0.5, 0.5)):
            pen.fill(ellipse(cx - s + s * u, cy - s / 2 + s * u * 0.5 + s * v * 0.6, s * 0.08, s * 0.11), pip)
        for u, v in ((0.3, 0.35), (0.7, 0.35), (0.3, 0.75), (0.7, 0.75)):
            pen.fill(ellipse(cx + s * u, cy - s * u * 0.5 + s * v, s * 0.08, s * 0.11), pip)
        if "chipped" in look.words:
            pen.fill([(cx + s, cy - s / 2), (cx + s * 0.75, cy - s / 2 - 6), (cx + s * 0.8, cy - s * 0.2)], DARK)


def compass(canvas, rng, look):
    pen = Pen(canvas)
    astral = "astral" in look.words
    pen.part([circle(C, 22, 16), circle(C, 22, 8)], look.trim, evenodd=True)
    pen.part(circle(C, 138, 100), look.metal, axis="diag", outline=3)
    face = hexc("1c2450") if astral else CREAM
    pen.fill(circle(C, 138, 84), pen.radial((C - 20, 118), 110, shade(face, 1.15), shade(face, 0.75)))
    ink = hexc("e8d890") if astral else hexc("5a4030")
    for k in range(16):
        a = math.radians(k * 22.5)
        r0 = 70 if k % 2 else 62
        pen.fill(stroke([(C + r0 * math.cos(a), 138 + r0 * math.sin(a)), (C + 80 * math.cos(a), 138 + 80 * math.sin(a))], 2.4), ink)
    pen.fill(star(C, 138, 64, 14, 4, 0), alpha(ink, 0.55))
    if astral:
        for k in range(9):
            pen.fill(star(C + rng.uniform(-60, 60), 138 + rng.uniform(-60, 60), 6, 1.5, 4), (1, 1, 0.85, 0.9))
    turn = rng.uniform(-40, 40)
    needle = Pen(canvas, rotation(turn, C, 138))
    needle.fill([(C, 70), (C + 12, 138), (C - 12, 138)], hexc("d82830"))
    needle.fill([(C, 206), (C + 12, 138), (C - 12, 138)], hexc("d8dde8"))
    pen.part(circle(C, 138, 8), look.trim)
    glass_highlight(pen, arc(C, 138, 70, 70, 200, 250, 12), 8, 0.35)
    if look.ornate:
        for a in (45, 135, 225, 315):
            jewel(pen, C + 92 * math.cos(math.radians(a)), 138 + 92 * math.sin(math.radians(a)), 7, look.accent)


def orb(canvas, rng, look):
    pen = Pen(canvas)
    colour = look.accent
    canvas.fill(circle(C, 140, 106), pen.radial((C, 140), 106, alpha(colour, 0.45), alpha(colour, 0)))
    if "sovereign" in look.words:
        pen.part(rrect(C - 10, 30, 20, 30, 6), look.trim)
        jewel(pen, C, 30, 14, look.accent2)
    pen.fill(circle(C, 140, 84), shade(colour, 0.25))
    pen.fill(circle(C, 140, 80), pen.radial((C - 26, 112), 120, [(0, shade(colour, 1.7)), (0.35, colour), (1, shade(colour, 0.3))]))
    swirl = [(C + (60 - t * 40) * math.cos(t * 7 + 1), 140 + (60 - t * 40) * math.sin(t * 7 + 1) * 0.8) for t in [i / 40 for i in range(41)]]
    pen.fill(stroke(swirl, 7), alpha(shade(colour, 1.6), 0.55))
    if look.words & {"sovereign", "amethyst"}:
        pen.part(ribbon(bezier((C - 82, 136), (C, 176), (C + 82, 136), steps=20), [14] * 21), look.trim, axis="y")
        pen.part(ribbon([(C, 60), (C, 100)], [12, 12]), look.trim)
    pen.fill(ellipse(C - 30, 106, 22, 13), (1, 1, 1, 0.8))
    sparkle(canvas, C + 40, 92, 14)


def pouch(canvas, rng, look):
    pen = Pen(canvas)
    cloth = look.leather
    if "nail" in look.words:
        for k in range(4):
            x = C - 30 + k * 20
            pen.part(rect(x - 3, 30 + (k % 2) * 10, 6, 50), METALS["iron"])
            pen.part(ellipse(x, 30 + (k % 2) * 10, 9, 4), METALS["iron"], axis="y")
    sack = [(C - 34, 80)] + bezier((C - 34, 80), (C - 120, 150), (C - 70, 236), (C, 232), steps=16)[1:] + \
        bezier((C, 232), (C + 70, 236), (C + 120, 150), (C + 34, 80), steps=16)[1:]
    pen.part(sack, cloth, axis="diag")
    pen.part([(C - 48, 60), (C + 48, 60), (C + 34, 84), (C - 34, 84)], shade(cloth, 1.1), axis="y")
    pen.part(ribbon(bezier((C - 40, 88), (C, 100), (C + 40, 88), steps=10), [8] * 11), hexc("c8a060"), axis="y")
    pen.fill(ribbon(bezier((C + 30, 92), (C + 60, 120), (C + 46, 160), steps=10), [5] * 11), hexc("c8a060"))
    for k in (-1, 1):
        pen.fill(stroke(bezier((C + k * 20, 110), (C + k * 36, 160), (C + k * 24, 210)), 3), alpha(shade(cloth, 0.5), 0.7))


def candle(canvas, rng, look):
    pen = Pen(canvas)
    h = 70 if "stub" in look.words else 120
    top = 196 - h
    pen.part(ellipse(C, 204, 96, 24), look.metal, axis="y")
    pen.part([circle(C + 96, 194, 18), circle(C + 96, 194, 9)], look.metal, evenodd=True)
    wax = hexc("f2ead8")
    pen.part(rect(C - 26, top, 52, h), wax, axis="x", lo=0.8)
    for x, d in ((C - 16, 20), (C + 8, 34), (C + 20, 14)):
        pen.fill(ribbon([(x, top), (x, top + d)], [10, 8]), shade(wax, 1.1))
        pen.fill(circle(x, top + d, 5), shade(wax, 1.1))
    pen.fill(ellipse(C, top, 26, 7), shade(wax, 0.9))
    pen.fill(stroke([(C, top), (C, top - 10)], 3), DARK)
    flame(canvas, pen, C, top - 6, 44, hexc("ffa020"))


def horn(canvas, rng, look):
    pen = Pen(canvas)
    if "whistle" in look.words:
        pen = diagonal(canvas, rng)
        pen.part(rrect(C - 18, 30, 36, 196, 16), hexc("e6d8b8"), axis="x")
        pen.fill(rect(C - 18, 50, 36, 14), shade(hexc("e6d8b8"), 0.7))
        for k in range(5):
            pen.fill(ellipse(C, 92 + k * 26, 7, 8), DARK)
        pen.part([circle(C, 230, 12), circle(C, 230, 6)], look.metal, evenodd=True)
        return
    path = bezier((40, 70), (60, 200), (190, 200), (220, 80), steps=30)
    widths = [8 + 80 * (i / 30) ** 2.2 for i in range(31)]
    pen.part(ribbon(path, widths), hexc("e6d8b8") if look.rarity < 3 else look.trim, axis="y")
    end = path[-1]
    pen.fill(ellipse(end[0] + 4, end[1] + 2, 34, 46), DARK)
    for t in (0.3, 0.6, 0.85):
        i = int(t * 30)
        pen.fill(ribbon([path[i - 1], path[i + 1]], [widths[i] + 6] * 2), look.metal)
    pen.fill(stroke(bezier(path[9], (C, 60), path[24]), 5), look.leather)
    pen.part(rrect(28, 56, 22, 22, 6), look.metal)


def drum(canvas, rng, look):
    pen = Pen(canvas)
    skin = CREAM
    pen.part(rect(40, 90, 176, 110), look.accent, axis="x")
    for k in range(6):
        x = 40 + k * 176 / 6
        pen.fill(stroke([(x, 96), (x + 176 / 12, 194), (x + 176 / 6, 96)], 3.5), hexc("f0e0b0"))
    pen.part(ellipse(C, 200, 88, 22), look.wood, axis="y")
    pen.part(ribbon(bezier((40, 96), (C, 126), (216, 96), steps=20), [14] * 21), look.wood, axis="y")
    pen.part(ellipse(C, 90, 88, 24), skin, axis="diag")
    for s in (-1, 1):
        stick = Pen(canvas, rotation(s * 30, C, 90))
        stick.part(rrect(C - 5 + s * 40, -10, 10, 110, 5), look.wood)
        stick.part(circle(C + s * 40, -10, 10), shade(look.wood, 1.2))


def cloth(canvas, rng, look):
    pen = Pen(canvas)
    colour = look.accent
    if "cloak" in look.words:
        body = [(C - 30, 60), (C + 30, 60)] + bezier((C + 30, 60), (C + 70, 120), (C + 100, 236), steps=12)[1:] + \
            [(C + 60, 226), (C + 20, 238), (C - 20, 226), (C - 60, 238), (C - 100, 236)] + \
            bezier((C - 100, 236), (C - 70, 120), (C - 30, 60), steps=12)[1:-1]
        pen.part(body, colour, axis="diag")
        pen.part(ellipse(C, 58, 44, 46), shade(colour, 0.9), axis="diag")
        pen.fill(ellipse(C, 70, 26, 32), DARK)
        for k in (-1, 1):
            pen.fill(stroke(bezier((C + k * 30, 110), (C + k * 46, 170), (C + k * 64, 228)), 4), alpha(shade(colour, 0.5), 0.8))
        jewel(pen, C, 104, 11, look.trim)
        return
    if "scarf" in look.words:
        path = [(C + 70 * math.sin(t * math.pi * 1.6), 24 + t * 196) for t in [i / 30 for i in range(31)]]
        pen.part(ribbon(path, [44] * 31), colour, axis="x")
        for i in range(3, 30, 6):
            pen.fill(ribbon(path[i:i + 3], [44] * 3), shade(look.accent2, 0.9))
        x, y = path[-1]
        for k in range(-2, 3):
            pen.fill(stroke([(x + k * 8, y + 18), (x + k * 9, y + 34)], 3), shade(colour, 1.2))
        return
    patch = [(48, 52), (204, 44), (212, 200), (56, 212)]
    pen.part(patch, colour, axis="diag")
    inner = [(62, 64), (192, 58), (198, 188), (68, 198)]
    for (x0, y0), (x1, y1) in zip(inner, inner[1:] + inner[:1]):
        for k in range(8):
            t0, t1 = k / 8, (k + 0.5) / 8
            pen.fill(stroke([(x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0), (x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1)], 3), CREAM)
    pen.fill(star(C, C, 40, 16, 5), shade(look.accent2, 0.9))


def scroll(canvas, rng, look):
    pen = Pen(canvas, rotation(rng.uniform(-12, 12), C, C))
    chart = "chart" in look.words
    paper = hexc("28306a") if chart else hexc("e8d4a8")
    pen.part([(50, 50), (206, 50), (200, 206), (56, 206)], paper, axis="diag", lo=0.75)
    for y in (46, 208):
        pen.part(rrect(36, y - 12, 184, 24, 12), shade(paper, 0.85) if not chart else hexc("c8b070"), axis="y")
        for x in (30, 226):
            pen.part(circle(x, y, 10), look.wood)
    if chart:
        stars = [(78, 90), (112, 120), (150, 96), (176, 140), (132, 170), (90, 160)]
        pen.fill(stroke(stars, 2, caps=False), (0.9, 0.85, 0.5, 0.7))
        for x, y in stars:
            pen.fill(star(x, y, 9, 2.5, 4), (1, 0.95, 0.7, 1))
        for _ in range(10):
            pen.fill(circle(rng.uniform(64, 192), rng.uniform(66, 190), 1.6), (1, 1, 1, 0.8))
        return
    ink = hexc("6a4a2a")
    coast = [(70, 80), (100, 74), (120, 96), (150, 90), (170, 112), (160, 150), (180, 176), (140, 188), (100, 170), (80, 140)]
    pen.fill(coast, alpha(hexc("b8c890"), 0.7))
    pen.fill(stroke(coast, 2.5, closed=True), ink)
    route = bezier((86, 100), (150, 110), (120, 160), steps=10)
    for a, b in zip(route[::2], route[1::2]):
        pen.fill(stroke([a, b], 3), hexc("b03020"))
    pen.fill(stroke([(112, 148), (128, 164)], 5) + stroke([(128, 148), (112, 164)], 5), hexc("c02818"))


def thimble(canvas, rng, look):
    pen = Pen(canvas)
    body = arc(C, 100, 62, 64, 180, 360, 30) + [(C + 72, 200), (C - 72, 200)]
    pen.part(body, look.metal, axis="diag")
    for row in range(5):
        y = 70 + row * 24
        half = 52 + row * 4
        for k in range(-3, 4):
            x = C + k * half / 3.5
            if row == 0 and abs(k) > 1:
                continue
            pen.fill(circle(x, y, 4.5), alpha(shade(look.metal, 0.45), 0.85))
    pen.part(ellipse(C, 200, 74, 18), shade(look.metal, 0.95), axis="y")
    pen.fill(ellipse(C, 202, 60, 10), DARK)
    glass_highlight(pen, arc(C, 100, 50, 52, 200, 250, 10), 6, 0.45)


def gauntlet(canvas, rng, look):
    pen = Pen(canvas, rotation(rng.uniform(-12, 12), C, C))
    metal = look.metal
    pen.part([(C - 54, 176), (C + 54, 176), (C + 70, 240), (C - 70, 240)], shade(metal, 0.9), axis="x")
    for seg, (p0, p1) in enumerate((((C - 40, 172), (C - 74, 140)), ((C - 74, 140), (C - 86, 104)))):
        pen.part(ribbon([p0, p1], [30 - seg * 4, 26 - seg * 4]), shade(metal, 1.0 - seg * 0.08), axis="x")
        pen.part(circle(p1[0], p1[1], 13 - seg * 2), shade(metal, 1.0 - seg * 0.08))
    pen.part(rrect(C - 56, 96, 112, 92, 20), metal, axis="x")
    for k, (h, dx) in enumerate(((70, -40), (86, -13), (80, 14), (62, 40))):
        for seg in range(3):
            y0 = 100 - h + seg * h / 3
            pen.part(rrect(C + dx - 12, y0, 24, h / 3 + 4, 8), shade(metal, 1.05 - seg * 0.06), axis="x")
    pen.fill(stroke([(C - 52, 136), (C + 52, 136)], 4), alpha(shade(metal, 0.5), 0.8))
    rivets(pen, [(C - 40, 160), (C, 160), (C + 40, 160)], 4, look.trim)
    if look.ornate:
        jewel(pen, C, 120, 12, look.accent)


def feather(canvas, rng, look):
    pen = diagonal(canvas, rng)
    colour = look.accent
    quill = "quill" in look.words
    top = 20 if not quill else 30
    shaft = bezier((C, 236), (C - 6, 140), (C + 10, top), steps=30)
    widths = [0 if i < 8 else 78 * math.sin(math.pi * (i - 8) / 22) ** 0.7 + 2 for i in range(31)]
    vane = ribbon(shaft[8:], widths[8:])
    pen.fill(stroke(vane, 4, closed=True), shade(colour, 0.3))
    pen.fill(vane, pen.linear((C - 40, 0), (C + 40, 0), [(0, shade(colour, 1.5)), (0.5, colour), (1, shade(colour, 0.55))]))
    if "plume" in look.words:
        pen.fill(ribbon(shaft[12:], [w * 0.45 for w in widths[12:]]), alpha(hexc("ffe040"), 0.8))
    for i in range(10, 29, 3):
        x, y = shaft[i]
        for s in (-1, 1):
            pen.fill(stroke([(x, y), (x + s * widths[i] * 0.45, y - widths[i] * 0.25)], 1.6), alpha(shade(colour, 0.5), 0.7))
    pen.fill(stroke(shaft, 3.5), hexc("f4ecd8"))
    for i in (14, 22):
        x, y = shaft[i]
        pen.fill([(x + widths[i] * 0.5, y), (x + widths[i] * 0.2, y + 4), (x + widths[i] * 0.52, y + 8)], (0, 0, 0, 0.6))
    if quill:
        pen.part([(C - 7, 206), (C + 7, 206), (C + 2, 246), (C, 250), (C - 2, 246)], look.trim, axis="x")


def mask(canvas, rng, look):
    pen = Pen(canvas)
    face = look.wood if "carved" in look.words else look.metal
    outline = bezier((C, 22), (C + 90, 22), (C + 96, 120), (C + 70, 170), steps=14) + \
        bezier((C + 70, 170), (C + 40, 226), (C, 238), steps=10)[1:]
    outline = outline + mirror_x(outline, C)[::-1][1:-1]
    pen.part(outline, face, axis="diag", outline=3)
    for s in (-1, 1):
        eye = bezier((C + s * 12, 104), (C + s * 40, 78), (C + s * 66, 100), steps=10) + \
            bezier((C + s * 66, 100), (C + s * 40, 118), (C + s * 12, 104), steps=10)[1:-1]
        pen.fill(stroke(eye, 8, closed=True), shade(face, 0.5))
        pen.fill(eye, DARK)
        pen.fill(stroke(bezier((C + s * 10, 68), (C + s * 40, 48), (C + s * 74, 66)), 7), look.accent)
        pen.fill(stroke([(C + s * 50, 140), (C + s * 56, 170)], 6), alpha(look.accent, 0.85))
    pen.fill(ribbon([(C, 110), (C, 160)], [10, 22]), shade(face, 0.75))
    pen.fill(bezier((C - 30, 190), (C, 202), (C + 30, 190), steps=10) + bezier((C + 30, 190), (C, 196), (C - 30, 190), steps=10)[1:-1], DARK)
    if look.ornate:
        jewel(pen, C, 58, 10, look.accent2)


def bird(canvas, rng, look):
    pen = Pen(canvas)
    statue = "griffin" in look.words
    colour = look.metal if look.words & {"griffin", "mechanical"} else look.accent
    if statue:
        pen.part(rrect(C - 70, 206, 140, 30, 6), shade(look.trim, 0.8), axis="y")
        pen.part(rrect(C - 54, 192, 108, 18, 4), look.trim, axis="y")
    pen.part([(C - 90, 150), (C - 40, 140), (C - 40, 170), (C - 110, 184)], shade(colour, 0.85), axis="y")
    pen.part(ellipse(C, 150, 66, 46), colour, axis="diag")
    pen.part(circle(C + 60, 100, 30), colour, axis="diag")
    pen.part([(C + 84, 92), (C + 120, 104), (C + 84, 112)], look.trim, axis="y")
    pen.fill(circle(C + 66, 96, 7), DARK)
    pen.fill(circle(C + 64, 94, 2.5), (1, 1, 1, 1))
    wing = bezier((C - 20, 130), (C - 10, 40 if statue else 110), (C - 90, 20 if statue else 100), (C - 100, 60 if statue else 120), steps=14) + \
        bezier((C - 100, 60 if statue else 120), (C - 60, 160), (C + 20, 170), steps=10)[1:]
    pen.part(wing, shade(colour, 1.1), axis="diag")
    for k in range(3):
        t = 0.3 + k * 0.2
        x, y = wing[int(t * 14)]
        pen.fill(stroke([(x, y), (x + 30, y + 40)], 3), alpha(shade(colour, 0.5), 0.7))
    for dx in (-14, 14):
        pen.fill(stroke([(C + dx, 190), (C + dx, 206)], 5), look.trim)
    if "mechanical" in look.words:
        gear(pen, C - 6, 154, 22, look.trim)
        rivets(pen, [(C + 40, 170), (C + 20, 186)], 3.5, look.trim)
        pen.part([circle(C - 40, 122, 10), circle(C - 40, 122, 5)], look.trim, evenodd=True)
    if look.ornate:
        jewel(pen, C + 30, 150, 8, look.accent)


def harp(canvas, rng, look):
    pen = Pen(canvas)
    frame = look.trim
    neck = bezier((64, 60), (110, 10), (150, 80), (210, 40), steps=20)
    board = [(70, 226), (200, 60)]
    for k in range(1, 9):
        t = k / 9
        x = 70 + (200 - 70) * t
        top = neck[int(t * 20)]
        y_board = 226 + (60 - 226) * t
        pen.fill(stroke([(x, top[1] + 6), (x, y_board)], 1.8), hexc("f4ecd8"))
    pen.part(ribbon([(66, 60), (60, 236)], [18, 22]), frame, axis="x")
    pen.part(ribbon(neck, [20] * 21), frame, axis="y")
    pen.part(ribbon(board, [26, 16]), shade(frame, 0.9), axis="diag")
    pen.part(regular(62, 48, 14, 8), frame)
    if look.ornate:
        jewel(pen, 62, 48, 8, look.accent)


def heart(canvas, rng, look):
    pen = Pen(canvas)
    shape = bezier((C, 230), (C - 50, 190), (C - 110, 140), (C - 100, 82), steps=12) + \
        bezier((C - 100, 82), (C - 88, 24), (C - 16, 30), (C, 76), steps=12)[1:]
    shape = shape + mirror_x(shape, C)[::-1][1:-1]
    clock = "clockwork" in look.words
    body = look.metal if clock else look.accent
    pen.part(shape, body, axis="diag", outline=3)
    if clock:
        gear(pen, C - 30, 118, 32, look.trim, 9)
        gear(pen, C + 34, 150, 24, shade(look.trim, 0.85), 8)
        rivets(pen, [(C + 30 * math.cos(a), 175 + 22 * math.sin(a)) for a in (0.5, 1.5, 2.6)], 4, look.trim)
        pen.part([circle(C + 40, 86, 12), circle(C + 40, 86, 5)], look.trim, evenodd=True)
    glass_highlight(pen, bezier((C - 80, 90), (C - 76, 54), (C - 40, 50), steps=10), 8, 0.45)


def scale(canvas, rng, look):
    pen = Pen(canvas, rotation(rng.uniform(-15, 15), C, C))
    colour = look.accent

    def one(cx, cy, r):
        return arc(cx, cy, r, r * 0.8, 180, 360, 24) + bezier((cx + r, cy), (cx + r * 0.85, cy + r), (cx, cy + r * 1.7), steps=12)[1:] + \
            bezier((cx, cy + r * 1.7), (cx - r * 0.85, cy + r), (cx - r, cy), steps=12)[1:-1]

    for cx, cy in ((C - 62, 70), (C + 62, 70)):
        pen.part(one(cx, cy, 46), shade(colour, 0.6), axis="diag")
    shape = one(C, 92, 78)
    pen.part(shape, colour, axis="diag", outline=3)
    for k in (0.78, 0.56):
        inner = [(C + (x - C) * k, 92 + 30 * (1 - k) + (y - 92) * k) for x, y in shape]
        pen.fill(stroke(inner, 4, closed=True), alpha(shade(colour, 1.45), 0.55))
    pen.fill(stroke([(C, 40), (C, 204)], 5), alpha(shade(colour, 0.45), 0.6))
    pen.fill(ellipse(C - 30, 70, 30, 14), (1, 1, 1, 0.3))
    sparkle(canvas, C + 30, 64, 14)


def idol(canvas, rng, look):
    pen = Pen(canvas)
    if "moon" in look.words:
        canvas.fill(circle(C, 92, 84), pen.radial((C, 92), 84, alpha(hexc("ff3020"), 0.8), alpha(hexc("a01010"), 0.0)))
        pen.fill(circle(C, 92, 60), pen.radial((C - 18, 72), 80, hexc("ff6040"), hexc("901010")))
    stone = look.metal
    pen.part(rrect(C - 70, 206, 140, 30, 6), shade(stone, 0.8), axis="y")
    pen.part([(C - 40, 206), (C + 40, 206), (C + 30, 120), (C - 30, 120)], stone, axis="x")
    for s in (-1, 1):
        pen.part(ribbon(bezier((C + s * 30, 130), (C + s * 64, 150), (C + s * 20, 176)), [18 - 6 * i / 16 for i in range(17)]), stone)
    pen.part(circle(C, 94, 34), stone, axis="diag")
    pen.part([(C - 40, 74), (C, 30), (C + 40, 74)], look.trim, axis="y")
    for s in (-1, 1):
        pen.fill(circle(C + s * 13, 92, 6), look.accent)
    pen.fill(stroke([(C - 10, 112), (C + 10, 112)], 4), shade(stone, 0.4))
    if look.ornate:
        jewel(pen, C, 160, 12, look.accent2)


def casket(canvas, rng, look):
    pen = Pen(canvas)
    wood = look.wood if look.rarity < 5 else hexc("6a1e28")
    pen.part(rrect(36, 120, 184, 100, 8), wood, axis="diag")
    pen.part(arc(C, 120, 92, 70, 180, 360, 30), shade(wood, 1.1), axis="diag")
    for x in (36, 202):
        pen.part(rect(x, 60, 18, 160), look.trim, axis="x")
    pen.part(rect(36, 112, 184, 16), look.trim, axis="y")
    pen.part(rrect(C - 22, 112, 44, 52, 8), look.trim)
    pen.fill(circle(C, 136, 6), DARK)
    pen.fill(rect(C - 3, 138, 6, 14), DARK)
    for x in (80, 176):
        jewel(pen, x, 170, 10, look.accent)
    jewel(pen, C, 78, 14, look.accent2)
    canvas.fill(circle(C, 120, 120), pen.radial((C, 120), 120, alpha(hexc("ffd060"), 0.25), alpha(hexc("ffd060"), 0)))
    sparkle(canvas, 70, 70, 16)


def hourglass(canvas, rng, look):
    pen = Pen(canvas)
    glass = bezier((C - 60, 44), (C - 70, 110), (C - 6, 118), (C - 6, 128), steps=14) + \
        bezier((C - 6, 128), (C - 6, 138), (C - 70, 146), (C - 60, 212), steps=14)[1:]
    glass = glass + mirror_x(glass, C)[::-1]
    pen.fill(stroke(glass, 5, closed=True), (0.1, 0.1, 0.15, 0.9))
    pen.fill(glass, (0.8, 0.9, 1.0, 0.25))
    sand = hexc("f0c060")
    pen.fill(bezier((C - 50, 90), (C - 40, 114), (C - 4, 124), steps=8) + [(C + 4, 124)] + bezier((C + 4, 124), (C + 40, 114), (C + 50, 90), steps=8), sand)
    pen.fill([(C - 56, 208), (C, 168), (C + 56, 208)], pen.linear((0, 168), (0, 208), shade(sand, 1.2), shade(sand, 0.7)))
    pen.fill(stroke([(C, 124), (C, 190)], 3), sand)
    glass_highlight(pen, [(C - 46, 60), (C - 44, 92)], 5, 0.6)
    for y in (30, 212):
        pen.part(rrect(C - 84, y, 168, 18, 6), look.trim, axis="y")
    for x in (C - 74, C + 66):
        pen.part(rrect(x, 44, 8, 170, 4), look.trim)
    if look.ornate:
        jewel(pen, C, 39, 8, look.accent)
        jewel(pen, C, 221, 8, look.accent)
    sparkle(canvas, C + 34, 150, 12)


def throne(canvas, rng, look):
    pen = Pen(canvas)
    metal = look.trim
    pen.part([(C - 70, 150), (C - 70, 60), (C - 40, 34), (C, 14), (C + 40, 34), (C + 70, 60), (C + 70, 150)], metal, axis="diag")
    pen.part([(C - 52, 150), (C - 52, 70), (C, 40), (C + 52, 70), (C + 52, 150)], look.accent, axis="diag", outline=1.5)
    for x in (C - 76, C + 62):
        pen.part(rect(x, 150, 14, 86), shade(metal, 0.85))
    pen.part([(C - 84, 150), (C + 84, 150), (C + 96, 176), (C - 96, 176)], metal, axis="y")
    pen.part(rrect(C - 70, 138, 140, 18, 8), shade(look.accent, 1.1), axis="y")
    for s in (-1, 1):
        pen.part(rrect(C + s * 78 - 14, 110, 28, 16, 6), metal, axis="y")
        pen.part(rect(C + s * 78 - 6, 124, 12, 26), metal)
    jewel(pen, C, 60, 12, look.accent2)
    for s in (-1, 1):
        jewel(pen, C + s * 62, 66, 7, look.accent2)
    sparkle(canvas, C - 60, 40, 14)


def earring(canvas, rng, look):
    pen = Pen(canvas)
    pen.fill(stroke(arc(C, 60, 30, 34, 160, 380, 24), 6), shade(look.metal, 0.4))
    pen.fill(stroke(arc(C, 60, 30, 34, 160, 380, 24), 4), look.metal)
    pen.part(circle(C + 28, 76, 7), look.metal)
    pen.part(rrect(C - 4, 92, 8, 40, 3), look.metal)
    jewel(pen, C, 104, 9, look.accent)
    pen.fill(circle(C, 178, 52), shade(hexc("f2ece0"), 0.45))
    pen.fill(circle(C, 178, 50), pen.radial((C - 18, 160), 76, [(0, (1, 1, 1, 1)), (0.5, hexc("eee6da")), (1, hexc("b0a8b8"))]))
    pen.fill(ellipse(C - 18, 158, 14, 9), (1, 1, 1, 0.9))
    pen.part(ellipse(C, 130, 18, 8), look.metal, axis="y")
