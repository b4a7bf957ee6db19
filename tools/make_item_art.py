#!/usr/bin/env python3
"""Draws one 256x256 picture per catalogue item: the object on a transparent background,
haloed in its rarity's colour.

    tools/make_item_art.py [--catalogue FILE] [--out DIR] [--sheet PNG]

The catalogue is a scene file whose "Items" component lists {"items": sprite name,
"color": rarity}. Each sprite name "items/x" becomes DIR/items/x.png. The picture depends
only on the name and the rarity, so adding items never changes the old ones."""

import argparse
import json
import multiprocessing
import os
import re
import sys
import time

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import item_curios as cur  # noqa: E402
import item_families as fam  # noqa: E402
from raster import Canvas, Radial, Rng, alpha, circle, hexc, star  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIZE = 256

RARITIES = {"Blue": 1, "VioletBlue": 2, "Purple": 3, "Red": 4, "Amber": 5}
GLOW = {1: (0.2, 0.4, 1.0, 1.0), 2: (0.62, 0.22, 1.0, 1.0), 3: (1.0, 0.0, 1.0, 1.0),
        4: (1.0, 0.08, 0.05, 1.0), 5: (1.0, 0.9, 0.05, 1.0)}

# The last word of a name is usually the thing itself ("crystal_vial" is a vial), so words
# are looked up from the end.
NOUNS = {
    "sword": fam.sword, "blade": fam.sword, "sabre": fam.sword, "dagger": fam.dagger,
    "knife": fam.dagger, "axe": fam.axe, "hammer": fam.hammer, "mace": fam.hammer,
    "staff": fam.staff, "wand": fam.staff, "scepter": fam.staff, "sceptre": fam.staff,
    "bow": fam.bow, "key": fam.key, "gem": fam.gem, "jewel": fam.gem, "shard": fam.gem,
    "crystal": fam.gem, "ring": fam.ring, "crown": fam.crown, "tiara": fam.crown,
    "amulet": fam.amulet, "pendant": fam.amulet, "charm": fam.amulet, "chalice": fam.chalice,
    "goblet": fam.chalice, "cup": fam.chalice, "tome": fam.tome, "book": fam.tome,
    "helm": fam.helmet, "helmet": fam.helmet, "shield": fam.shield, "potion": fam.potion,
    "flask": fam.potion, "vial": fam.potion, "bottle": fam.potion, "elixir": fam.potion,
    "coin": cur.disc, "token": cur.disc, "badge": cur.disc, "button": cur.disc, "pin": cur.disc,
    "medal": cur.disc, "lens": cur.lens, "spyglass": cur.lens, "lantern": cur.lantern,
    "spoon": cur.spoon, "rope": cur.rope, "strap": cur.strap, "belt": cur.strap, "mug": cur.mug,
    "dice": cur.dice, "compass": cur.compass, "orb": cur.orb, "marble": cur.orb,
    "pouch": cur.pouch, "bag": cur.pouch, "candle": cur.candle, "stub": cur.candle,
    "horn": cur.horn, "whistle": cur.horn, "drum": cur.drum, "patch": cur.cloth,
    "scarf": cur.cloth, "cloak": cur.cloth, "map": cur.scroll, "chart": cur.scroll,
    "scroll": cur.scroll, "thimble": cur.thimble, "gauntlet": cur.gauntlet, "glove": cur.gauntlet,
    "feather": cur.feather, "plume": cur.feather, "quill": cur.feather, "mask": cur.mask,
    "bird": cur.bird, "griffin": cur.bird, "harp": cur.harp, "heart": cur.heart,
    "scale": cur.scale, "idol": cur.idol, "statue": cur.idol, "relic": cur.casket,
    "casket": cur.casket, "chest": cur.casket, "hourglass": cur.hourglass, "throne": cur.throne,
    "earring": cur.earring,
}
FALLBACK = [fam.sword, fam.dagger, fam.axe, fam.hammer, fam.staff, fam.bow, fam.key, fam.gem,
            fam.ring, fam.crown, fam.amulet, fam.chalice, fam.tome, fam.helmet, fam.shield,
            fam.potion]

# Words that name a material or a colour steer the palette.
HINTS = {
    "rusty": ("metal", "9a5a34"), "copper": ("metal", "c87040"), "brass": ("metal", "d0a040"),
    "tin": ("metal", "a8b0b8"), "pewter": ("metal", "9aa2a8"), "silver": ("metal", "e2e8f0"),
    "steel": ("metal", "b8c4d4"), "iron": ("metal", "767f8e"), "stone": ("metal", "8a8478"),
    "bone": ("metal", "e6d8b8"), "clay": ("metal", "c07850"), "wooden": ("metal", "8b5a2b"),
    "titan": ("metal", "4e4a66"), "golden": ("metal", "e8b830"), "gold": ("metal", "e8b830"),
    "sun": ("metal", "e8b830"), "sovereign": ("trim", "e8b830"), "celestial": ("trim", "e8b830"),
    "eternal": ("trim", "e8b830"), "leather": ("leather", "7a4a2a"),
    "obsidian": ("accent", "3a3050"), "shadow": ("accent", "3a2a58"), "glass": ("accent", "50b0ff"),
    "cloth": ("accent", "8a6a4a"), "silk": ("accent", "e04080"), "paper": ("accent", "e84830"),
    "jade": ("accent", "40b070"), "azure": ("accent", "2a90ff"), "frost": ("accent", "80d8ff"),
    "storm": ("accent", "5070ff"), "amethyst": ("accent", "a040e0"), "violet": ("accent", "a040e0"),
    "ruby": ("accent", "d01830"), "crimson": ("accent", "d01830"), "blood": ("accent", "d01830"),
    "ember": ("accent", "ff5a10"), "fire": ("accent", "ff5a10"), "lava": ("accent", "ff5a10"),
    "phoenix": ("accent", "ff5a10"), "moonstone": ("accent", "c8d8f0"), "amber": ("accent", "ffb020"),
    "astral": ("accent", "6080ff"), "star": ("accent", "6080ff"), "dragon": ("accent", "30a050"),
    "enchanted": ("accent", "8060ff"), "emerald": ("accent", "20c060"), "phantom": ("accent", "60ffd0"),
}


def words_of(sprite):
    return [w for w in re.split(r"[^a-z]+", sprite.split("/")[-1].lower()) if w]


def make_look(rng, rarity, words):
    look = fam.Look(rng, rarity)
    look.words = set(words)
    for w in words:
        if w in HINTS:
            slot, code = HINTS[w]
            setattr(look, slot, hexc(code))
            if slot == "metal" and w in ("golden", "gold", "sun"):
                look.trim = hexc(code)
    return look


def _draw(family, sprite, rarity, words, frame, size=SIZE):
    rng = Rng(sprite + "/shape")
    art = Canvas(size, size, frame)
    family(art, rng, make_look(rng, rarity, words))
    return art


def _draft_bounds(family, sprite, rarity, words, shrink=4):
    """Where the drawing lands, from a quick quarter-size draft."""
    box = _draw(family, sprite, rarity, words, (1.0 / shrink, 0.0, 0.0), SIZE // shrink).bounds()
    return box and tuple(v * shrink for v in box)


def _fit(box, margin=16, slack=6):
    """A frame that centres the drawing and keeps it clear of the edges, where the halo
    would be cut off; drawings that already sit well are left alone."""
    if box is None:
        return (1.0, 0.0, 0.0)
    x0, y0, x1, y1 = box
    span = max(x1 - x0, y1 - y0)
    s = min(1.0, (SIZE - 2 * margin) / span)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    if s == 1.0 and abs(cx - SIZE / 2) <= slack and abs(cy - SIZE / 2) <= slack:
        return (1.0, 0.0, 0.0)
    return (s, SIZE / 2 - s * cx, SIZE / 2 - s * cy)


def draw_item(sprite, rarity):
    rng = Rng(sprite)
    words = words_of(sprite)
    family = next((NOUNS[w] for w in reversed(words) if w in NOUNS), None) or rng.choice(FALLBACK)
    art = _draw(family, sprite, rarity, words, _fit(_draft_bounds(family, sprite, rarity, words)))
    colour = GLOW[rarity]
    out = art.glow(colour, 8 + 2 * rarity, 1.1 + 0.25 * rarity)
    # Halo and backdrop share one colour, so their order does not matter.
    out.fill(circle(128, 128, 124), Radial((128, 128), 124, [(0.0, alpha(colour, 0.34)), (0.55, alpha(colour, 0.14)),
                                                              (1.0, alpha(colour, 0.0))]))
    out.over(art)
    for k in range(max(0, rarity - 3) * 3):
        x, y = rng.uniform(24, 232), rng.uniform(24, 232)
        size = rng.uniform(6, 13)
        out.fill(star(x, y, size, size * 0.18, 4), (1, 1, 1, 0.9))
        out.fill(circle(x, y, size * 0.3), alpha(colour, 0.5))
    return out


def read_catalogue(path):
    """(sprite name, rarity) for every entry; the scene format allows // comments."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    data = json.loads(re.sub(r'("(?:[^"\\]|\\.)*")|//[^\n]*', lambda m: m.group(1) or "", text))
    entries = []

    def walk(node):
        if isinstance(node, dict):
            if node.get("type") == "Items":
                entries.extend(node.get("item", []))
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    walk(data)
    out = []
    for e in entries:
        colour = e.get("color", 1)
        rarity = RARITIES.get(colour, colour) if isinstance(colour, str) else colour
        if e.get("items") and rarity in GLOW:
            out.append((e["items"], rarity))
        else:
            print("%s: skipped entry %r: no sprite or no known rarity" % (path, e), file=sys.stderr)
    return out


def _render(job):
    sprite, rarity, out_dir = job
    canvas = draw_item(sprite, rarity)
    canvas.save(os.path.join(out_dir, sprite + ".png"))
    return sprite, canvas.pixels()


def contact_sheet(results, path, cols=10, cell=128):
    """All items at half size on the game's dark panel colour, for a quick look."""
    from pngwrite import write_png
    rows = (len(results) + cols - 1) // cols
    w, h = cols * cell, rows * cell
    sheet = bytearray(bytes((18, 16, 30)) * (w * h))
    for n, (_, px) in enumerate(results):
        ox, oy = (n % cols) * cell, (n // cols) * cell
        for y in range(cell):
            for x in range(cell):
                j = ((y * 2) * SIZE + x * 2) * 4
                a = px[j + 3] / 255
                o = ((oy + y) * w + ox + x) * 3
                for ch in range(3):
                    sheet[o + ch] = int(px[j + ch] * a + sheet[o + ch] * (1 - a))
    write_png(path, w, h, sheet, channels=3)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--catalogue", default=os.path.join(ROOT, "assets/scenes/catalogue.json"))
    ap.add_argument("--out", default=os.path.join(ROOT, "assets/sprites"))
    ap.add_argument("--sheet", help="also write a contact sheet of every item to this PNG")
    args = ap.parse_args()
    items = read_catalogue(args.catalogue)
    if not items:
        sys.exit("%s: no Items entries found" % args.catalogue)
    start = time.time()
    jobs = [(s, r, args.out) for s, r in items]
    with multiprocessing.Pool() as pool:
        results = pool.map(_render, jobs, chunksize=1)
    if args.sheet:
        contact_sheet(results, args.sheet)
    print("%d item pictures in %s (%.1f s)" % (len(results), args.out, time.time() - start))


if __name__ == "__main__":
    main()
