"""Item silhouettes. Each family draws one kind of object on a 256x256 frame centred on
(128, 128); the caller's Rng picks the variant, and the Look picks materials and how
ornate the piece is, so richer rarities get more gold and more gems."""

import math

from raster import (Pen, arc, bezier, circle, clip_half, ellipse, hexc, mirror_x, oriented,
                    rect, regular, ribbon, rotation, rrect, shade, star, stroke, alpha)

C = 128.0
LIGHT = math.radians(225)  # light from the upper left

METALS = {
    "steel": hexc("b8c4d4"), "iron": hexc("767f8e"), "gold": hexc("e8b830"),
    "bronze": hexc("c47a3a"), "silver": hexc("e2e8f0"), "dark": hexc("4e4a66"),
}
WOODS = [hexc("8b5a2b"), hexc("6a4020"), hexc("a0703c")]
LEATHER = [hexc("7a4a2a"), hexc("4a3328"), hexc("5a2a30"), hexc("2e3a4a")]
ACCENTS = [hexc("e0203a"), hexc("2a60f0"), hexc("20c060"), hexc("a040e0"), hexc("ffb020"),
           hexc("30d8e0"), hexc("ff5fa0"), hexc("70e040")]
METALS_BY_RARITY = {
    1: ["iron", "steel", "bronze", "iron"],
    2: ["steel", "bronze", "silver", "iron"],
    3: ["steel", "silver", "gold", "dark"],
    4: ["gold", "dark", "silver", "gold"],
    5: ["gold", "gold", "silver", "dark"],
}


class Look:
    def __init__(self, rng, rarity):
        self.rarity = rarity
        names = METALS_BY_RARITY[rarity]
        self.metal = METALS[rng.choice(names)]
        self.trim = METALS["gold"] if rarity >= 4 and rng.chance(0.6) else METALS[rng.choice(names)]
        self.wood = rng.choice(WOODS)
        self.leather = rng.choice(LEATHER)
        self.accent = rng.choice(ACCENTS)
        self.accent2 = rng.choice(ACCENTS)
        self.ornate = rarity >= 3


def facet_shade(colour, angle):
    return shade(colour, 0.8 + 0.5 * math.cos(angle - LIGHT))


def jewel(pen, cx, cy, r, colour, sides=8):
    """A small cut stone: dark rim, shaded facets, bright table and a glint."""
    pen.fill(circle(cx, cy, r + 2), shade(colour, 0.25))
    outer = regular(cx, cy, r, sides, -90 + 180 / sides)
    table = regular(cx, cy, r * 0.55, sides, -90 + 180 / sides)
    for i in range(sides):
        j = (i + 1) % sides
        ang = math.atan2((outer[i][1] + outer[j][1]) / 2 - cy, (outer[i][0] + outer[j][0]) / 2 - cx)
        pen.fill([outer[i], outer[j], table[j], table[i]], facet_shade(colour, ang))
    pen.fill(table, pen.radial((cx - r * 0.2, cy - r * 0.25), r * 0.7, shade(colour, 1.45), colour))
    pen.fill(ellipse(cx - r * 0.3, cy - r * 0.35, r * 0.22, r * 0.14), (1, 1, 1, 0.85))


def rivets(pen, points, r, colour):
    for x, y in points:
        pen.fill(circle(x, y, r + 1), shade(colour, 0.3))
        pen.fill(circle(x, y, r), pen.radial((x - r * 0.4, y - r * 0.4), r * 1.6, shade(colour, 1.5), colour))


def glass_highlight(pen, pts, width=5, a=0.55):
    pen.fill(stroke(pts, width), (1, 1, 1, a))


def diagonal(canvas, rng):
    return Pen(canvas, rotation(rng.choice([45, -45]), C, C))


# ---------------------------------------------------------------- weapons

def sword(canvas, rng, look):
    pen = diagonal(canvas, rng)
    yg, tip = 162.0, 20.0
    bw = rng.uniform(18, 28) / 2
    style = rng.choice(["straight", "leaf", "taper", "broad"])
    tl = bw * rng.uniform(1.4, 2.4)
    if style == "straight":
        left = [(C - bw, yg), (C - bw, tip + tl)]
    elif style == "leaf":
        left = bezier((C - bw, yg), (C - bw * 1.9, yg - 80), (C - bw * 0.7, tip + tl), steps=14)
    elif style == "taper":
        left = [(C - bw * 1.25, yg), (C - bw * 0.6, tip + tl)]
    else:
        left = bezier((C - bw, yg), (C - bw * 1.1, 80), (C - bw * 1.8, tip + tl * 0.6), steps=14)
    right = mirror_x(left, C) if style != "broad" else [(C + bw, yg), (C + bw, tip + tl * 1.5)]
    apex = (C, tip) if style != "broad" else (C + bw * 0.4, tip)
    blade = left + [apex] + right[::-1]
    pen.fill(stroke(blade, 4, closed=True), shade(look.metal, 0.3))
    pen.fill([(C, yg)] + left + [apex], pen.linear((C - bw, 0), (C, 0), shade(look.metal, 1.5), shade(look.metal, 1.1)))
    pen.fill([(C, yg)] + right + [apex], pen.linear((C, 0), (C + bw, 0), shade(look.metal, 0.85), shade(look.metal, 0.6)))
    pen.fill(stroke([(C, yg - 10), (C, yg - (yg - tip) * 0.6)], bw * 0.35), alpha(shade(look.metal, 0.45), 0.7))
    glass_highlight(pen, left, 1.6, 0.6)
    if look.rarity >= 4:
        for k in range(4):
            y = yg - 30 - k * 20
            pen.fill(regular(C, y, 3.2, 4), look.accent)
    gw = rng.uniform(62, 88)
    guard = rng.choice(["bar", "curved", "winged", "disc"])
    if guard == "bar":
        gpoly = rrect(C - gw / 2, yg - 6, gw, 12, 6)
    elif guard == "curved":
        gpoly = ribbon(bezier((C - gw / 2, yg - 16), (C, yg + 18), (C + gw / 2, yg - 16), steps=16),
                       [6 + 8 * math.sin(math.pi * i / 16) for i in range(17)])
    elif guard == "winged":
        half = [(C, yg - 8), (C - 16, yg - 8), (C - gw / 2, yg - 22), (C - gw / 2 + 8, yg + 2), (C - 14, yg + 8), (C, yg + 8)]
        gpoly = half + mirror_x(half, C)[::-1]
    else:
        gpoly = ellipse(C, yg, gw / 3, 10)
    pen.part(gpoly, look.trim, axis="y")
    gl = rng.uniform(34, 44)
    grip = rrect(C - 6.5, yg + 6, 13, gl, 5)
    pen.part(grip, look.leather)
    for k in range(int(gl // 8)):
        y = yg + 10 + k * 8
        pen.fill(stroke([(C - 6, y + 4), (C + 6, y)], 2.2), shade(look.leather, 0.5))
    py = yg + 6 + gl + 9
    pen.part(circle(C, py, 10), look.trim)
    if look.ornate:
        jewel(pen, C, py, 5.5, look.accent)
        jewel(pen, C, yg, 6.5, look.accent2)


def dagger(canvas, rng, look):
    pen = diagonal(canvas, rng)
    yg = 150.0
    bw = rng.uniform(24, 34)
    style = rng.choice(["curved", "straight", "wavy"])
    n = 20
    if style == "curved":
        spine = bezier((C, yg), (C - 8, 90), (C + 30, 30), steps=n)
    elif style == "straight":
        spine = [(C, yg - (yg - 30) * i / n) for i in range(n + 1)]
    else:
        spine = [(C + 7 * math.sin(i / n * math.pi * 3), yg - (yg - 30) * i / n) for i in range(n + 1)]
    widths = [bw * (1 - (i / n) ** 1.6) + 0.5 for i in range(n + 1)]
    blade = ribbon(spine, widths)
    pen.part(blade, look.metal, axis="diag")
    core = ribbon(spine[:-3], [w * 0.35 for w in widths[:-3]])
    pen.fill(core, alpha(shade(look.metal, 1.5), 0.55))
    gw = bw + rng.uniform(18, 30)
    pen.part(rrect(C - gw / 2, yg - 5, gw, 11, 5), look.trim, axis="y")
    hl = rng.uniform(50, 62)
    handle = [(C - 7, yg + 6), (C + 7, yg + 6), (C + 9, yg + 6 + hl * 0.5), (C + 6, yg + 6 + hl), (C - 6, yg + 6 + hl), (C - 9, yg + 6 + hl * 0.5)]
    pen.part(handle, rng.choice([look.leather, look.wood, METALS["dark"]]))
    for k in range(3):
        y = yg + 14 + k * hl / 3.5
        pen.fill(rrect(C - 9, y, 18, 4, 2), shade(look.trim, 0.9))
    ey = yg + 6 + hl + 6
    if rng.chance(0.5):
        pen.part([circle(C, ey + 4, 12), circle(C, ey + 4, 6)], look.trim, evenodd=True)
    else:
        pen.part(regular(C, ey, 9, 4), look.trim)
    if look.ornate:
        jewel(pen, C, yg, 6, look.accent)


def axe(canvas, rng, look):
    pen = Pen(canvas, rotation(rng.choice([30, -30]), C, C))
    pen.part(rrect(C - 7, 36, 14, 196, 7), look.wood)
    for k in range(4):
        pen.fill(stroke([(C - 7, 190 + k * 9), (C + 7, 184 + k * 9)], 3), shade(look.leather, 0.8))
    pen.part(rrect(C - 9, 222, 18, 12, 4), look.trim)
    reach = rng.uniform(70, 90)
    top, bot = rng.uniform(22, 34), rng.uniform(112, 124)
    bit = ([(C + 8, 54), (C - 30, 56)] + bezier((C - 30, 56), (C - reach * 0.7, 48), (C - reach, top), steps=10)
           + bezier((C - reach, top), (C - reach - 26, (top + bot) / 2), (C - reach, bot), steps=14)
           + bezier((C - reach, bot), (C - reach * 0.7, 96), (C - 30, 90), steps=10) + [(C + 8, 92)])
    pen.part(bit, look.metal, axis="diag")
    edge = bezier((C - reach, top), (C - reach - 26, (top + bot) / 2), (C - reach, bot), steps=14)
    pen.fill(stroke(edge, 4), alpha(shade(look.metal, 1.6), 0.8))
    back = rng.choice(["double", "spike", "hammer"])
    if back == "double":
        pen.part(mirror_x(bit, C), shade(look.metal, 0.9), axis="diag")
    elif back == "spike":
        pen.part([(C + 6, 56), (C + 56, 72), (C + 6, 90)], look.metal, axis="y")
    else:
        pen.part(rrect(C + 4, 56, 26, 34, 4), look.metal, axis="y")
    pen.part(rrect(C - 11, 50, 22, 46, 5), look.trim)
    rivets(pen, [(C, 62), (C, 84)], 3.2, shade(look.trim, 1.2))
    if look.ornate:
        jewel(pen, C - reach * 0.55, (top + bot) / 2 + 2, 8, look.accent)


def hammer(canvas, rng, look):
    pen = Pen(canvas, rotation(rng.choice([35, -35]), C, C))
    pen.part(rrect(C - 7, 60, 14, 172, 7), look.wood)
    pen.part(rrect(C - 9, 176, 18, 50, 5), look.leather)
    pen.part(circle(C, 230, 10), look.trim)
    kind = rng.choice(["maul", "mace", "flanged"])
    if kind == "maul":
        w, h = rng.uniform(100, 130), rng.uniform(48, 60)
        pen.part(rrect(C - w / 2, 40, w, h, 8), look.metal, axis="y")
        for x in (C - w / 2 + 6, C + w / 2 - 18):
            pen.part(rrect(x, 36, 12, h + 8, 4), look.trim, axis="y")
        if look.ornate:
            jewel(pen, C, 40 + h / 2, 11, look.accent)
    elif kind == "mace":
        pts = rng.int(7, 10)
        pen.part(star(C, 66, 60, 34, pts), shade(look.metal, 0.9), axis="diag")
        pen.part(circle(C, 66, 38), look.metal, axis="diag")
        rivets(pen, [(C + 24 * math.cos(a), 66 + 24 * math.sin(a)) for a in
                     [i * 2 * math.pi / 5 for i in range(5)]], 4, look.trim)
        if look.ornate:
            jewel(pen, C, 66, 10, look.accent)
    else:
        for k in range(6):
            a = k * math.pi / 6
            pen.part(oriented([(C + 56 * math.cos(a), 66 + 56 * math.sin(a) * 0.45),
                               (C + 8 * math.cos(a + 1.2), 66 + 8 * math.sin(a + 1.2)),
                               (C - 56 * math.cos(a), 66 - 56 * math.sin(a) * 0.45),
                               (C + 8 * math.cos(a - 1.9), 66 + 8 * math.sin(a - 1.9))]),
                     look.metal, axis="diag")
        pen.part(circle(C, 66, 16), look.trim)
        pen.part(regular(C, 26, 10, 3), look.metal)
        if look.ornate:
            jewel(pen, C, 66, 8, look.accent)
    pen.part(rrect(C - 10, 92, 20, 12, 3), look.trim)


def staff(canvas, rng, look):
    pen = Pen(canvas, rotation(rng.choice([25, -25]), C, C))
    shaft = look.wood if rng.chance(0.6) else look.metal
    pen.part(rrect(C - 6, 70, 12, 168, 6), shaft)
    for y in (110, 160, 200):
        pen.part(rrect(C - 9, y, 18, 8, 3), look.trim)
    head = rng.choice(["orb", "crystal", "crescent"])
    if head == "orb":
        canvas.fill(circle(*pen.pt((C, 50)), 40), pen.radial((C, 50), 40, alpha(look.accent, 0.5), alpha(look.accent, 0)))
        pen.fill(circle(C, 50, 27), pen.radial((C - 8, 40), 34, shade(look.accent, 1.7), look.accent, ))
        pen.fill(ellipse(C - 9, 38, 8, 5), (1, 1, 1, 0.8))
        for s in (-1, 1):
            claw = bezier((C + s * 8, 86), (C + s * 42, 66), (C + s * 20, 22), steps=12)
            pen.part(ribbon(claw, [9 - 6 * i / 12 for i in range(13)]), look.trim)
    elif head == "crystal":
        shard = [(C, 8), (C + 20, 40), (C + 14, 84), (C, 92), (C - 14, 84), (C - 20, 40)]
        pen.part(shard, look.accent, axis="x")
        pen.fill([(C, 8), (C, 92), (C - 14, 84), (C - 20, 40)], alpha(shade(look.accent, 1.6), 0.5))
        pen.part(ribbon(bezier((C - 24, 92), (C, 70), (C + 24, 92), steps=10), [8] * 11), look.trim)
    else:
        moon = arc(C, 48, 40, 40, 200, 520, 40) + arc(C + 12, 34, 30, 30, 160, -160, 40)
        pen.part(moon, look.trim, axis="diag")
        jewel(pen, C, 60, 10, look.accent)
    pen.part(rrect(C - 10, 84, 20, 12, 4), look.trim)
    if look.ornate:
        jewel(pen, C, 135, 6, look.accent2)


def bow(canvas, rng, look):
    pen = Pen(canvas, rotation(rng.choice([40, -40]), C, C))
    bend = rng.uniform(56, 76)
    limb = bezier((C - 22, 20), (C + bend * 2 - 22, C), (C - 22, 236), steps=30)
    if rng.chance(0.5):
        limb = [(C - 34, 10)] + limb + [(C - 34, 246)]
    n = len(limb)
    widths = [5 + 9 * math.sin(math.pi * i / (n - 1)) for i in range(n)]
    pen.fill(stroke([limb[0], limb[-1]], 2.4), hexc("f4ead0"))
    ax = C - 66
    pen.part(rrect(ax, C - 3, 150, 6, 3), look.wood, axis="y")
    pen.part([(ax + 150, C - 11), (ax + 174, C), (ax + 150, C + 11)], look.metal, axis="y")
    for dy in (-1, 1):
        pen.part([(ax, C), (ax + 30, C), (ax + 18, C + dy * 14), (ax - 8, C + dy * 14)], look.accent, axis="y")
    pen.part(ribbon(limb, widths), look.wood if not look.ornate else look.trim, axis="x")
    mid = limb[n // 2]
    pen.part(rrect(mid[0] - 9, mid[1] - 18, 16, 36, 5), look.leather)
    for t in (0.08, 0.92):
        p = limb[int(t * (n - 1))]
        pen.part(circle(p[0], p[1], 5), look.trim)
    if look.ornate:
        jewel(pen, mid[0] - 1, mid[1] - 26, 6, look.accent)


def key(canvas, rng, look):
    pen = diagonal(canvas, rng)
    bow_style = rng.choice(["ring", "clover", "diamond"])
    if bow_style == "ring":
        pen.part([circle(C, 64, 42), circle(C, 64, 20)], look.metal, evenodd=True)
    elif bow_style == "clover":
        lobes = [circle(C + 26 * math.cos(a), 66 + 26 * math.sin(a), 22) for a in
                 (math.radians(-90), math.radians(30), math.radians(150))]
        pen.part([oriented(l) for l in lobes] + [oriented(circle(C, 66, 28)), oriented(circle(C, 66, 12), False)],
                 look.metal)
    else:
        pen.part([regular(C, 64, 46, 4), regular(C, 64, 22, 4)], look.metal, evenodd=True)
    pen.part(rrect(C - 8, 100, 16, 124, 5), look.metal)
    for y in (104, 116):
        pen.part(rrect(C - 12, y, 24, 7, 3), look.trim)
    teeth = [rng.int(14, 30) for _ in range(3)]
    for k, tw in enumerate(teeth):
        pen.part(rect(C + 6, 176 + k * 16, tw, 11), look.metal, axis="y")
    if look.ornate:
        jewel(pen, C, 64 if bow_style != "clover" else 66, 9, look.accent)


# ---------------------------------------------------------------- treasure

def gem(canvas, rng, look):
    pen = Pen(canvas)
    colour = look.accent
    cut = rng.choice(["brilliant", "emerald", "pear", "cluster"])
    if cut == "brilliant":
        sides = rng.choice([8, 10, 12])
        pen.fill(regular(C, C, 92, sides), shade(colour, 0.25))
        outer = regular(C, C, 88, sides)
        table = regular(C, C, 46, sides)
        for i in range(sides):
            j = (i + 1) % sides
            m = ((outer[i][0] + outer[j][0]) / 2, (outer[i][1] + outer[j][1]) / 2)
            for tri in ([outer[i], m, table[i]], [m, outer[j], table[j]], [m, table[j], table[i]]):
                cx = sum(p[0] for p in tri) / 3 - C
                cy = sum(p[1] for p in tri) / 3 - C
                pen.fill(tri, facet_shade(colour, math.atan2(cy, cx) + (0.3 if tri[0] is m else 0)))
        pen.fill(table, pen.linear((C - 40, C - 40), (C + 40, C + 40), shade(colour, 1.5), shade(colour, 0.8)))
    elif cut == "emerald":
        w, h = rng.uniform(150, 176), rng.uniform(112, 130)
        steps = [_cut_rect(C, C, w - 2 * inset, h - 2 * inset, 26 - inset * 0.4) for inset in (0, 14, 28, 44)]
        pen.fill(stroke(steps[0], 7, closed=True) + [oriented(steps[0])], shade(colour, 0.25))
        for k, (o, i2) in enumerate(zip(steps, steps[1:])):
            for side in range(8):
                ang = math.radians(-90 + 45 * side) + k * 0.15
                pen.fill([o[side], o[(side + 1) % 8], i2[(side + 1) % 8], i2[side]], facet_shade(colour, ang))
        pen.fill(steps[-1], pen.linear((C - 50, C - 40), (C + 50, C + 40), shade(colour, 1.4), shade(colour, 0.85)))
    elif cut == "pear":
        outline = bezier((C, 22), (C + 40, 80), (C + 84, 140), (C + 70, 190), steps=14)[:-1] + \
            arc(C, 170, 72, 62, 20, 160, 20) + bezier((C - 70, 190), (C - 84, 140), (C - 40, 80), (C, 22), steps=14)[1:]
        pen.fill(stroke(outline, 7, closed=True) + [oriented(outline)], shade(colour, 0.25))
        centre = (C, 150)
        for i in range(len(outline)):
            p, q = outline[i], outline[(i + 1) % len(outline)]
            ang = math.atan2((p[1] + q[1]) / 2 - centre[1], (p[0] + q[0]) / 2 - centre[0])
            pen.fill([p, q, centre], facet_shade(colour, ang + (0.25 if (i // 3) % 2 else -0.1)))
        pen.fill(regular(C, 150, 30, 6, 0), alpha(shade(colour, 1.5), 0.8))
    else:
        pen.part([(56, 226), (70, 196), (110, 186), (160, 190), (196, 200), (206, 226)], hexc("5a5060"), axis="y")
        for k in range(rng.int(3, 5)):
            ang = rng.uniform(-38, 38) if k else 0
            ln = rng.uniform(80, 150) if k else 160
            wd = rng.uniform(18, 28) if k else 32
            bx = C + rng.uniform(-50, 50) if k else C
            sub = Pen(canvas, rotation(ang, bx, 206))
            body = [(bx - wd, 206), (bx - wd, 206 - ln), (bx, 206 - ln - wd * 1.2), (bx + wd, 206 - ln), (bx + wd, 206)]
            sub.fill(stroke(body, 5, closed=True), shade(colour, 0.25))
            sub.fill([(bx - wd, 206), (bx - wd, 206 - ln), (bx, 206 - ln - wd * 1.2), (bx, 206)], shade(colour, 1.35))
            sub.fill([(bx + wd, 206), (bx + wd, 206 - ln), (bx, 206 - ln - wd * 1.2), (bx, 206)], shade(colour, 0.75))
            sub.fill([(bx - wd * 0.6, 200), (bx - wd * 0.6, 210 - ln), (bx - wd * 0.3, 206 - ln)], (1, 1, 1, 0.25))
    sparkle(canvas, C - 36, C - 40, 18)


def _cut_rect(cx, cy, w, h, c):
    x0, y0, x1, y1 = cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2
    c = max(4, c)
    return [(x0 + c, y0), (x1 - c, y0), (x1, y0 + c), (x1, y1 - c), (x1 - c, y1), (x0 + c, y1), (x0, y1 - c), (x0, y0 + c)]


def sparkle(canvas, x, y, size, a=0.9):
    canvas.fill(circle(x, y, size * 0.35), (1, 1, 1, a * 0.35))
    canvas.fill(star(x, y, size, size * 0.16, 4), (1, 1, 1, a))


def ring(canvas, rng, look):
    pen = Pen(canvas)
    band = look.trim if look.rarity >= 3 else look.metal
    pen.part([ellipse(C, 154, 78, 66), ellipse(C, 148, 58, 46)], band, axis="diag", evenodd=True)
    pen.fill(stroke(arc(C, 154, 72, 60, 110, 200, 14), 3), (1, 1, 1, 0.45))
    if rng.chance(0.4):
        for a in range(20, 161, 35):
            t = math.radians(a)
            jewel(pen, C + 68 * math.cos(t), 152 + 56 * math.sin(t), 4.5, look.accent2)
    setting = rng.choice(["round", "square", "signet"])
    if setting == "signet":
        pen.part(ellipse(C, 90, 40, 26), band, axis="y")
        pen.fill(star(C, 90, 22, 9, 5), shade(band, 0.55))
        if look.ornate:
            jewel(pen, C, 90, 7, look.accent)
        return
    for s in (-1, 1):
        pen.part([(C + s * 10, 100), (C + s * 30, 64), (C + s * 22, 62), (C + s * 4, 98)], band)
    pen.part(rrect(C - 30, 92, 60, 14, 6), band, axis="y")
    r = 30 if look.ornate else 24
    if setting == "round":
        jewel(pen, C, 66, r, look.accent)
    else:
        pen.fill(regular(C, 66, r + 4, 4), shade(look.accent, 0.25))
        jewel(pen, C, 66, r, look.accent, sides=4)
    sparkle(canvas, C + 22, 44, 12)


def crown(canvas, rng, look):
    pen = Pen(canvas)
    metal = look.trim if look.rarity >= 2 else look.metal
    n = rng.choice([3, 5, 7])
    x0, x1, top, base = 40.0, 216.0, rng.uniform(50, 70), 140.0
    if rng.chance(0.5):
        pen.fill(ellipse(C, 132, 78, 70), pen.linear((0, 60), (0, 150), shade(look.accent, 1.1), shade(look.accent, 0.5)))
    outline = [(x0, 200), (x0, base)]
    tips = []
    for i in range(n):
        xa = x0 + (x1 - x0) * i / n
        xb = x0 + (x1 - x0) * (i + 1) / n
        peak = top if i % 2 == (n // 2) % 2 else top + 26
        tips.append(((xa + xb) / 2, peak))
        outline += [((xa + xb) / 2, peak), (xb, base + 6 if i < n - 1 else base)]
    outline += bezier((x1, 200), (C, 212), (x0, 200), steps=12)[:-1]
    pen.part(outline, metal, axis="diag")
    pen.part(bezier((x0 - 4, 164), (C, 176), (x1 + 4, 164), steps=16) + bezier((x1 + 4, 196), (C, 208), (x0 - 4, 196), steps=16),
             shade(metal, 0.9), axis="y")
    for x, y in tips:
        pen.part(circle(x, y - 6, 9), metal)
        if look.rarity >= 4:
            jewel(pen, x, y - 6, 5, look.accent2)
    count = 3 if n == 3 else 5
    for k in range(count):
        x = x0 + 24 + (x1 - x0 - 48) * k / (count - 1)
        y = 182 + 8 * (1 - ((x - C) / 90) ** 2)
        jewel(pen, x, y - 2, 9 if k == count // 2 else 6.5, look.accent if k % 2 == 0 else look.accent2)
    sparkle(canvas, x0 + 40, top + 30, 14)


def amulet(canvas, rng, look):
    pen = Pen(canvas)
    metal = look.trim
    chain = bezier((60, 16), (70, 110), (C, 112), steps=12) + bezier((C, 112), (186, 110), (196, 16), steps=12)[1:]
    for i, (x, y) in enumerate(chain):
        if i % 2:
            pen.fill(stroke(ellipse(x, y, 6, 4), 2.6, closed=True), shade(metal, 0.9))
        else:
            pen.fill(stroke(ellipse(x, y, 3.5, 6), 2.6, closed=True), shade(metal, 1.2))
    cy = 172
    shape = rng.choice(["disc", "diamond", "hex", "drop"])
    if shape == "disc":
        outer, inner = circle(C, cy, 58), circle(C, cy, 44)
    elif shape == "diamond":
        outer, inner = regular(C, cy, 68, 4), regular(C, cy, 50, 4)
    elif shape == "hex":
        outer, inner = regular(C, cy, 62, 6), regular(C, cy, 46, 6)
    else:
        outer = bezier((C, 104), (C + 70, 160), (C + 40, 236), (C, 236), steps=16) + bezier((C, 236), (C - 40, 236), (C - 70, 160), (C, 104), steps=16)[1:-1]
        inner = [(C + (x - C) * 0.74, cy + 6 + (y - cy - 6) * 0.74) for x, y in outer]
    pen.part(rrect(C - 10, 106, 20, 20, 6), metal)
    pen.part(outer, metal, axis="diag")
    pen.fill(inner, pen.radial((C - 14, cy - 16), 60, shade(look.accent, 1.2), shade(look.accent, 0.35)))
    pen.fill(star(C, cy, 40, 16, rng.choice([4, 6, 8])), alpha(shade(metal, 1.2), 0.55))
    jewel(pen, C, cy + (6 if shape == "drop" else 0), 16 if look.ornate else 11, look.accent2)


def chalice(canvas, rng, look):
    pen = Pen(canvas)
    metal = look.trim if look.rarity >= 2 else look.metal
    wide = rng.uniform(70, 86)
    bowl = [(C - wide, 48)] + bezier((C - wide, 48), (C - wide + 4, 132), (C - 12, 138), steps=16)[1:] + \
        bezier((C + 12, 138), (C + wide - 4, 132), (C + wide, 48), steps=16)
    pen.part(bowl, metal, axis="diag")
    pen.part(ellipse(C, 48, wide, 14), shade(metal, 0.8), axis="y")
    pen.fill(ellipse(C, 50, wide - 8, 9), pen.linear((0, 42), (0, 58), shade(look.accent, 0.5), shade(look.accent, 1.1)))
    pen.part(bezier((C - wide + 3, 78), (C, 92), (C + wide - 3, 78), steps=16) + bezier((C + wide - 8, 96), (C, 110), (C - wide + 8, 96), steps=16),
             shade(metal, 0.85), axis="y")
    for k in range(-2, 3):
        x = C + k * wide * 0.38
        jewel(pen, x, 92 + 8 * (1 - (k / 2.4) ** 2), 6.5 if k else 9, look.accent if k % 2 == 0 else look.accent2)
    pen.part(rrect(C - 9, 136, 18, 60, 5), metal)
    pen.part(ellipse(C, 160, 20, 11), shade(metal, 1.05), axis="y")
    pen.part([(C - 14, 194), (C + 14, 194), (C + 60, 222), (C - 60, 222)], metal, axis="diag")
    pen.part(ellipse(C, 224, 62, 10), shade(metal, 0.85), axis="y")
    glass_highlight(pen, bezier((C - wide + 14, 64), (C - wide + 18, 112), (C - 22, 128), steps=12), 5, 0.45)


def tome(canvas, rng, look):
    pen = Pen(canvas, rotation(rng.uniform(-10, 10), C, C))
    cover = shade(look.accent, 0.6) if rng.chance(0.5) else look.leather
    pen.part(rrect(66, 44, 138, 176, 8), hexc("efe2c0"), axis="x", lo=0.8)
    for k in range(6):
        pen.fill(stroke([(196, 56 + k * 28), (202, 56 + k * 28)], 1.5), hexc("b8a888"))
    pen.part(rrect(50, 34, 144, 180, 10), cover, axis="diag")
    pen.part(rrect(50, 34, 26, 180, 8), shade(cover, 0.75))
    for y in (60, 120, 180):
        pen.fill(rrect(50, y, 26, 6, 3), shade(look.trim, 0.9))
    for cx, cy, sx, sy in ((194, 34, -1, 1), (194, 214, -1, -1)):
        pen.part([(cx, cy), (cx + sx * 30, cy), (cx, cy + sy * 30)], look.trim)
    emblem = rng.choice(["star", "eye", "circle"])
    ex, ey = 135, 124
    if emblem == "star":
        pen.part(star(ex, ey, 38, 16, rng.choice([5, 6, 8])), look.trim, axis="diag")
    elif emblem == "eye":
        pen.part(arc(ex, ey + 30, 50, 50, 217, 323, 16) + arc(ex, ey - 30, 50, 50, 37, 143, 16), look.trim, axis="y")
    else:
        pen.part([circle(ex, ey, 38), circle(ex, ey, 28)], look.trim, evenodd=True)
    jewel(pen, ex, ey, 12 if look.ornate else 9, look.accent2)
    pen.part(rrect(184, 112, 24, 26, 5), look.trim, axis="y")


# ---------------------------------------------------------------- armour and brews

def helmet(canvas, rng, look):
    pen = Pen(canvas)
    metal = look.metal
    extra = rng.choice(["horns", "crest", "spike", "wings"])
    if extra == "horns":
        for s in (-1, 1):
            horn = bezier((C + s * 52, 120), (C + s * 110, 100), (C + s * 96, 26), steps=16)
            pen.part(ribbon(horn, [26 * (1 - i / 16) + 1 for i in range(17)]), hexc("e6d8b8"), axis="x")
    elif extra == "wings":
        for s in (-1, 1):
            for k in range(3):
                feather = bezier((C + s * 56, 110 - k * 6), (C + s * (90 + k * 8), 80 - k * 18), (C + s * (100 - k * 6), 20 + k * 14), steps=10)
                pen.part(ribbon(feather, [20 - k * 3 - 16 * i / 10 for i in range(11)]), shade(METALS["silver"], 1 - k * 0.1))
    pen.fill(rrect(C - 26, 120, 52, 104, 10), hexc("12101a"))
    dome = arc(C, 124, 72, 92, 180, 360, 40) + [(C + 72, 190), (C + 50, 222), (C + 20, 214), (C + 20, 156),
                                               (C - 20, 156), (C - 20, 214), (C - 50, 222), (C - 72, 190)]
    pen.part(dome, metal, axis="diag")
    pen.fill(stroke(arc(C, 124, 60, 80, 200, 260, 14), 6), (1, 1, 1, 0.4))
    face = rng.choice(["slit", "tee", "open"])
    if face == "slit":
        pen.fill(rrect(C - 54, 128, 108, 14, 7), hexc("12101a"))
        for k in range(-2, 3):
            pen.fill(circle(C + k * 10, 176, 3), hexc("12101a"))
    elif face == "tee":
        pen.fill([(C - 56, 124), (C + 56, 124), (C + 52, 140), (C + 10, 140), (C + 10, 204), (C - 10, 204),
                  (C - 10, 140), (C - 52, 140)], hexc("12101a"))
    else:
        pen.fill(rrect(C - 46, 120, 92, 70, 24), hexc("14121c"))
        pen.part(rrect(C - 7, 112, 14, 72, 5), metal)
    pen.part(bezier((C - 74, 120), (C, 98), (C + 74, 120), steps=20) + bezier((C + 74, 106), (C, 84), (C - 74, 106), steps=20),
             look.trim, axis="y")
    rivets(pen, [(C + k * 24, 102 - 8 * (1 - abs(k) / 3.5)) for k in range(-2, 3)], 3.4, shade(look.trim, 1.2))
    if extra == "crest":
        plume = bezier((C, 40), (C - 30, 0), (C - 110, 30), steps=18)
        pen.part(ribbon(plume, [30 * (1 - i / 18) ** 0.6 + 2 for i in range(19)]), look.accent, axis="y")
        pen.part(rrect(C - 8, 26, 16, 16, 5), look.trim)
    elif extra == "spike":
        pen.part([(C - 12, 36), (C, 4), (C + 12, 36)], look.trim)
        pen.part(ellipse(C, 36, 16, 6), look.trim, axis="y")
    if look.ornate:
        jewel(pen, C, 96, 8, look.accent)


def shield(canvas, rng, look):
    pen = Pen(canvas)
    form = rng.choice(["heater", "round", "kite"])
    if form == "heater":
        outline = [(44, 30), (212, 30), (212, 110)] + bezier((212, 110), (210, 190), (C, 236), steps=16)[1:] + \
            bezier((C, 236), (46, 190), (44, 110), steps=16)[1:]
    elif form == "round":
        outline = circle(C, C, 100)
    else:
        outline = arc(C, 80, 76, 56, 180, 360, 30) + bezier((204, 80), (196, 170), (C, 244), steps=16)[1:] + \
            bezier((C, 244), (60, 170), (52, 80), steps=16)[1:]
    pen.part(outline, look.trim, axis="diag", outline=3)
    cx = sum(p[0] for p in outline) / len(outline)
    cy = sum(p[1] for p in outline) / len(outline)
    inner = [(cx + (x - cx) * 0.86, cy + (y - cy) * 0.86) for x, y in outline]
    field, second = look.accent, shade(look.accent2, 0.8) if look.accent2 != look.accent else shade(look.accent, 0.5)
    pen.fill(inner, pen.linear((40, 30), (216, 230), shade(field, 1.2), shade(field, 0.55)))
    division = rng.choice(["pale", "fess", "bend", "plain"])
    half = {"pale": (1, 0, cx), "fess": (0, 1, cy), "bend": (1, -1, cx - cy)}.get(division)
    if half:
        part = clip_half(inner, *half)
        if len(part) > 2:
            pen.fill(part, pen.linear((40, 30), (216, 230), shade(second, 1.2), shade(second, 0.55)))
    charge = rng.choice(["star", "chevron", "sun", "lozenge"] if form != "round" else ["boss"])
    if charge == "star":
        pen.part(star(cx, cy - 4, 44, 18, 5), look.trim, axis="diag")
    elif charge == "chevron":
        pen.part([(cx - 62, cy + 30), (cx, cy - 34), (cx + 62, cy + 30), (cx + 62, cy + 58), (cx, cy - 6), (cx - 62, cy + 58)], look.trim, axis="y")
    elif charge == "sun":
        pen.part(star(cx, cy - 4, 48, 30, 12), look.trim, axis="diag")
        pen.part(circle(cx, cy - 4, 26), shade(look.trim, 1.1), axis="diag")
    elif charge == "lozenge":
        pen.part(regular(cx, cy, 48, 4), look.trim, axis="diag")
    else:
        pen.part(circle(cx, cy, 34), look.metal, axis="diag")
        pen.fill(ellipse(cx - 10, cy - 12, 10, 6), (1, 1, 1, 0.6))
    rim_pts = [outline[i] for i in range(0, len(outline), max(1, len(outline) // 10))]
    rivets(pen, [(cx + (x - cx) * 0.93, cy + (y - cy) * 0.93) for x, y in rim_pts], 3.5, shade(look.trim, 1.2))
    if look.ornate and charge != "boss":
        jewel(pen, cx, cy - 4 if charge != "chevron" else cy + 14, 10, look.accent2)


def potion(canvas, rng, look):
    pen = Pen(canvas)
    form = rng.choice(["round", "cone", "bottle"])
    if form == "round":
        body = circle(C, 156, 70)
        neck = rrect(C - 20, 40, 40, 60, 4)
    elif form == "cone":
        body = [(C - 20, 90), (C + 20, 90)] + bezier((C + 20, 90), (C + 70, 170), (C + 78, 214), steps=12)[1:] + \
            [(C + 70, 226), (C - 70, 226)] + bezier((C - 78, 214), (C - 70, 170), (C - 20, 90), steps=12)
        neck = rrect(C - 20, 40, 40, 56, 4)
    else:
        body = rrect(C - 56, 100, 112, 130, 26)
        neck = [(C - 20, 40), (C + 20, 40), (C + 20, 80), (C + 56, 110), (C - 56, 110), (C - 20, 80)]
    glass = [oriented(body), oriented(neck)]
    pen.fill([p for ct in glass for p in stroke(ct, 6, closed=True)], (0.05, 0.05, 0.1, 0.9))
    pen.fill(glass, (0.8, 0.9, 1.0, 0.22))
    level = rng.uniform(120, 150)
    liquid = clip_half(body, 0, -1, -level)
    liquid_c = look.accent
    pen.fill(liquid, pen.radial((C - 20, level + 30), 110, shade(liquid_c, 1.5), shade(liquid_c, 0.55)))
    ys = [p[1] for p in liquid]
    surface = [p for p in liquid if abs(p[1] - level) < 0.5]
    if len(surface) >= 2:
        xs = [p[0] for p in surface]
        pen.fill(ellipse((min(xs) + max(xs)) / 2, level, (max(xs) - min(xs)) / 2, 5), alpha(shade(liquid_c, 1.7), 0.9))
    for k in range(rng.int(3, 6)):
        bx = C + rng.uniform(-36, 36)
        by = rng.uniform(level + 16, max(ys) - 14)
        r = rng.uniform(3, 8)
        pen.fill(stroke(circle(bx, by, r), 1.6, closed=True), (1, 1, 1, 0.6))
    pen.fill(stroke(arc(C, 156 if form == "round" else 170, 52, 52, 190, 250, 12), 7), (1, 1, 1, 0.55))
    pen.fill(stroke([(C - 12, 48), (C - 12, 84)], 4), (1, 1, 1, 0.5))
    pen.part(rrect(C - 28, 36, 56, 12, 6), (0.75, 0.85, 0.95, 0.9), axis="y", outline=1.5)
    pen.part(rrect(C - 16, 12, 32, 30, 7), look.wood if not look.ornate else look.trim, axis="x")
    if look.ornate:
        pen.part(rrect(C - 34, level + 26, 68, 40, 6), hexc("efe2c0"), axis="y", outline=1.5)
        pen.fill(star(C, level + 46, 14, 6, 6), shade(look.accent2, 0.8))
