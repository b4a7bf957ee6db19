"""A small vector raster toolkit: shapes become polygons, polygons are scan-converted with
sub-scanline sampling and exact horizontal coverage, and paints are composited source-over
into a premultiplied float canvas. Pure Python, so the hot loops are written flat."""

import hashlib
import math
import os
from itertools import accumulate
from operator import add

from pngwrite import write_png

SUBSAMPLES = 5


# ---------------------------------------------------------------- colours and randomness

def hexc(code, a=1.0):
    code = code.lstrip("#")
    return (int(code[0:2], 16) / 255, int(code[2:4], 16) / 255, int(code[4:6], 16) / 255, a)


def shade(c, f):
    """f < 1 darkens, f > 1 lightens towards white."""
    if f <= 1:
        return (c[0] * f, c[1] * f, c[2] * f, c[3])
    t = min(1.0, f - 1)
    return (c[0] + (1 - c[0]) * t, c[1] + (1 - c[1]) * t, c[2] + (1 - c[2]) * t, c[3])


def alpha(c, a):
    return (c[0], c[1], c[2], c[3] * a)


class Rng:
    """SplitMix64 seeded from a text, so a picture depends on its name and nothing else."""

    def __init__(self, text):
        self.state = int.from_bytes(hashlib.sha256(text.encode()).digest()[:8], "little")

    def _next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def random(self):
        return (self._next() >> 11) / float(1 << 53)

    def uniform(self, a, b):
        return a + (b - a) * self.random()

    def int(self, a, b):
        """An integer from a to b inclusive."""
        return a + self._next() % (b - a + 1)

    def choice(self, seq):
        return seq[self._next() % len(seq)]

    def chance(self, p):
        return self.random() < p


# ---------------------------------------------------------------- paints

LUT_SIZE = 256


class Solid:
    def __init__(self, c):
        self.c = (c[0] * c[3], c[1] * c[3], c[2] * c[3], c[3])


def _stops(args):
    """Two colours, or one list of (t, colour)."""
    if len(args) == 2:
        return [(0.0, args[0]), (1.0, args[1])]
    return list(args[0])


def _lut(stops):
    """The gradient sampled into premultiplied colours, so a pixel costs one index."""
    out = []
    for i in range(LUT_SIZE):
        t = i / (LUT_SIZE - 1)
        c = stops[-1][1]
        if t <= stops[0][0]:
            c = stops[0][1]
        else:
            for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
                if t <= t1:
                    f = (t - t0) / (t1 - t0) if t1 > t0 else 0.0
                    c = tuple(x + (y - x) * f for x, y in zip(c0, c1))
                    break
        out.append((c[0] * c[3], c[1] * c[3], c[2] * c[3], c[3]))
    return out


class Linear:
    def __init__(self, p0, p1, *stops):
        self.x0, self.y0 = p0
        dx, dy = p1[0] - p0[0], p1[1] - p0[1]
        l2 = dx * dx + dy * dy or 1.0
        self.dx, self.dy = dx / l2, dy / l2
        self.lut = _lut(_stops(stops))

    def framed(self, s, tx, ty):
        out = Linear.__new__(Linear)
        out.x0, out.y0, out.dx, out.dy, out.lut = s * self.x0 + tx, s * self.y0 + ty, self.dx / s, self.dy / s, self.lut
        return out

    def row(self, y, x0, n):
        """Gradient positions of the pixel centres x0+0.5 ... on row y."""
        t0 = (x0 + 0.5 - self.x0) * self.dx + (y + 0.5 - self.y0) * self.dy
        return [t0 + i * self.dx for i in range(n)]


class Radial:
    def __init__(self, centre, radius, *stops, squash=1.0):
        self.cx, self.cy = centre
        self.inv_r = 1.0 / radius
        self.squash = squash
        self.lut = _lut(_stops(stops))

    def framed(self, s, tx, ty):
        out = Radial.__new__(Radial)
        out.cx, out.cy, out.inv_r, out.squash, out.lut = s * self.cx + tx, s * self.cy + ty, self.inv_r / s, self.squash, self.lut
        return out

    def row(self, y, x0, n):
        dy2 = ((y + 0.5 - self.cy) / self.squash) ** 2
        cx, k = self.cx - x0 - 0.5, self.inv_r
        return [math.sqrt((i - cx) * (i - cx) + dy2) * k for i in range(n)]


def paint_of(p):
    return Solid(p) if isinstance(p, tuple) else p


# ---------------------------------------------------------------- geometry

def area(contour):
    s = 0.0
    for (x0, y0), (x1, y1) in zip(contour, contour[1:] + contour[:1]):
        s += x0 * y1 - x1 * y0
    return s / 2


def oriented(contour, positive=True):
    return contour if (area(contour) >= 0) == positive else contour[::-1]


def arc(cx, cy, rx, ry, a0, a1, steps=None):
    """Points along an elliptical arc, angles in degrees, y down so positive turns clockwise."""
    if steps is None:
        steps = max(4, int(abs(a1 - a0) / 360 * max(24, 1.2 * (rx + ry))))
    out = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def circle(cx, cy, r):
    return arc(cx, cy, r, r, 0, 360)[:-1]


def ellipse(cx, cy, rx, ry):
    return arc(cx, cy, rx, ry, 0, 360)[:-1]


def rrect(x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    if r == 0:
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    return (arc(x + w - r, y + r, r, r, -90, 0) + arc(x + w - r, y + h - r, r, r, 0, 90)
            + arc(x + r, y + h - r, r, r, 90, 180) + arc(x + r, y + r, r, r, 180, 270))


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def bezier(p0, p1, p2, p3=None, steps=16):
    """Quadratic (three points) or cubic (four points) curve as a polyline."""
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        if p3 is None:
            out.append((u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
                        u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]))
        else:
            out.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                        u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return out


def star(cx, cy, r_out, r_in, points, rot=-90):
    out = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def regular(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)),
             cy + r * math.sin(math.radians(rot + i * 360 / n))) for i in range(n)]


def stroke(points, width, closed=False, caps=True):
    """A polyline widened to `width`, as positively oriented pieces to fill with the
    non-zero rule: one quad per segment and a disc at each joint."""
    h = width / 2
    pts = points + points[:1] if closed else points
    pieces = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy)
        if ln == 0:
            continue
        nx, ny = -dy / ln * h, dx / ln * h
        pieces.append(oriented([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]))
    joints = pts if caps or closed else pts[1:-1]
    for x, y in joints:
        pieces.append(oriented(regular(x, y, h, max(8, int(h * 1.5) + 6), 0)))
    return pieces


def transform(contours, m):
    """m = (a, b, c, d, e, f): x' = a x + b y + e, y' = c x + d y + f."""
    a, b, c, d, e, f = m
    return [[(a * x + b * y + e, c * x + d * y + f) for x, y in ct] for ct in contours]


def rotation(deg, cx, cy):
    t = math.radians(deg)
    co, si = math.cos(t), math.sin(t)
    return (co, -si, si, co, cx - co * cx + si * cy, cy - si * cx - co * cy)


def clip_half(contour, nx, ny, c):
    """Keep the part of a polygon where nx*x + ny*y <= c (Sutherland-Hodgman)."""
    out = []
    n = len(contour)
    for i in range(n):
        p, q = contour[i], contour[(i + 1) % n]
        dp, dq = nx * p[0] + ny * p[1] - c, nx * q[0] + ny * q[1] - c
        if dp <= 0:
            out.append(p)
        if (dp <= 0) != (dq <= 0):
            t = dp / (dp - dq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def mirror_x(points, cx):
    return [(2 * cx - x, y) for x, y in points]


# ---------------------------------------------------------------- canvas

class Canvas:
    def __init__(self, w, h, frame=(1.0, 0.0, 0.0)):
        """frame (s, tx, ty) maps every drawing call: x' = s x + tx, y' = s y + ty."""
        self.w, self.h = w, h
        self.frame = frame
        self.px = [0.0] * (w * h * 4)

    def fill(self, contours, paint, opacity=1.0, evenodd=False):
        """Fill one path (a list of closed contours, or a single contour)."""
        if contours and not isinstance(contours[0][0], (tuple, list)):
            contours = [contours]
        paint = paint_of(paint)
        if self.frame != (1.0, 0.0, 0.0):
            fs, tx, ty = self.frame
            contours = [[(fs * x + tx, fs * y + ty) for x, y in ct] for ct in contours]
            if not isinstance(paint, Solid):
                paint = paint.framed(fs, tx, ty)
        w, h, S = self.w, self.h, SUBSAMPLES
        xs = [p[0] for ct in contours for p in ct]
        ys = [p[1] for ct in contours for p in ct]
        if not xs:
            return
        bx0, bx1 = max(0, int(math.floor(min(xs)))), min(w, int(math.ceil(max(xs))))
        by0, by1 = max(0, int(math.floor(min(ys)))), min(h, int(math.ceil(max(ys))))
        if bx0 >= bx1 or by0 >= by1:
            return
        buckets = self._crossings(contours, by0, by1)
        wt = 1.0 / S
        fx0, fx1 = float(bx0), float(bx1)
        for row in range(by0, by1):
            spans = []
            for crossings in buckets[(row - by0) * S:(row - by0 + 1) * S]:
                if crossings:
                    spans.extend(_spans(crossings, evenodd))
            spans = [(max(a, fx0), min(b, fx1)) for a, b in spans if min(b, fx1) > max(a, fx0)]
            if not spans:
                continue
            lo = int(min(a for a, _ in spans))
            hi = min(bx1, int(max(b for _, b in spans)) + 1)
            n = hi - lo
            cov = [0.0] * (n + 1)
            run = [0.0] * (n + 1)
            for a, b in spans:
                ia, ib = int(a), int(b)
                if ia == ib:
                    cov[ia - lo] += (b - a) * wt
                else:
                    cov[ia - lo] += (ia + 1 - a) * wt
                    run[ia + 1 - lo] += wt
                    run[ib - lo] -= wt
                    cov[ib - lo] += (b - ib) * wt
            covs = [c * opacity if c < 1.0 else opacity for c in map(add, accumulate(run[:n]), cov[:n])]
            self._blend_row(row, lo, covs, paint)

    def _crossings(self, contours, by0, by1):
        """For every sub-scanline of rows by0..by1, the x of each edge crossing and the
        edge's direction."""
        S = SUBSAMPLES
        s_base, s_end = by0 * S, by1 * S
        buckets = [[] for _ in range(s_end - s_base)]
        for ct in contours:
            n = len(ct)
            for i in range(n):
                xa, ya = ct[i]
                xb, yb = ct[(i + 1) % n]
                if ya == yb:
                    continue
                d = 1
                if ya > yb:
                    xa, ya, xb, yb, d = xb, yb, xa, ya, -1
                s0 = max(s_base, int(math.ceil(ya * S - 0.5)))
                s1 = min(s_end, int(math.ceil(yb * S - 0.5)))
                slope = (xb - xa) / (yb - ya)
                for s in range(s0, s1):
                    buckets[s - s_base].append((xa + ((s + 0.5) / S - ya) * slope, d))
        return buckets

    def _blend_row(self, row, lo, covs, paint):
        """Source-over of `paint` at coverage `covs` into pixels lo.. of one row."""
        px = self.px
        n = len(covs)
        start = (row * self.w + lo) * 4
        end = start + 4 * n
        if isinstance(paint, Solid):
            sa = paint.c[3]
            keep = [1.0 - sa * c for c in covs]
            for ch in range(4):
                v = paint.c[ch]
                px[start + ch:end:4] = [v * c + p * k for p, c, k in zip(px[start + ch:end:4], covs, keep)]
            return
        lut, top = paint.lut, LUT_SIZE - 1
        cols = [lut[0 if t <= 0 else top if t >= 1 else int(t * top + 0.5)] for t in paint.row(row, lo, n)]
        keep = [1.0 - col[3] * c for col, c in zip(cols, covs)]
        for ch in range(4):
            px[start + ch:end:4] = [col[ch] * c + p * k for col, c, p, k in
                                    zip(cols, covs, px[start + ch:end:4], keep)]

    def bounds(self, threshold=0.05):
        """(x0, y0, x1, y1) of the pixels more opaque than threshold, or None."""
        w = self.w
        alphas = self.px[3::4]
        rows = [y for y in range(self.h) if max(alphas[y * w:(y + 1) * w]) > threshold]
        if not rows:
            return None
        cols = [max(alphas[x::w]) > threshold for x in range(w)]
        xs = [x for x, on in enumerate(cols) if on]
        return xs[0], rows[0], xs[-1] + 1, rows[-1] + 1

    def over(self, top, opacity=1.0):
        """Composite another canvas of the same size on top of this one."""
        px, tp = self.px, top.px
        keep = [1.0 - a * opacity for a in tp[3::4]]
        for ch in range(4):
            px[ch::4] = [t * opacity + p * k for t, p, k in zip(tp[ch::4], px[ch::4], keep)]


    def glow(self, colour, radius, strength=1.0, scale=4):
        """A soft halo from this canvas's alpha, tinted `colour`, as a new canvas.
        Blurred at 1/scale resolution and scaled back up, which is what keeps it cheap."""
        w, h = self.w, self.h
        sw, sh = w // scale, h // scale
        alphas = self.px[3::4]
        inv = 1.0 / (scale * scale)
        small = []
        for sy in range(sh):
            acc = [0.0] * sw
            for y in range(sy * scale, (sy + 1) * scale):
                line = alphas[y * w:y * w + sw * scale]
                acc = [a + sum(line[i:i + scale]) for a, i in zip(acc, range(0, sw * scale, scale))]
            small.extend(a * inv for a in acc)
        r = max(1, int(round(radius / scale)))
        for _ in range(3):
            small = _box_blur(small, sw, sh, r)
        taps = [_tap((i + 0.5) / scale - 0.5, sw) for i in range(w)]
        wide = [[small[sy * sw + i0] * (1 - t) + small[sy * sw + i1] * t for i0, i1, t in taps] for sy in range(sh)]
        mask = []
        for y in range(h):
            j0, j1, t = _tap((y + 0.5) / scale - 0.5, sh)
            line = [(a + (b - a) * t) * strength for a, b in zip(wide[j0], wide[j1])]
            mask.extend([v if v < 1.0 else 1.0 for v in line])
        out = Canvas(w, h)
        out.px[3::4] = mask
        for ch in range(3):
            out.px[ch::4] = [colour[ch] * a for a in mask]
        return out

    def pixels(self, channels=4):
        """8-bit straight-alpha bytes; fully transparent pixels are zeroed so they
        compress to nothing. Premultiplied colour never exceeds its alpha, so only alpha
        needs clamping."""
        px = self.px
        out = bytearray(self.w * self.h * channels)
        if channels == 3:
            for ch in range(3):
                out[ch::3] = bytes([int(v * 255 + 0.5) for v in px[ch::4]])
            return out
        ab = [int(a * 255 + 0.5) for a in px[3::4]]
        ab = [v if v < 255 else 255 for v in ab]
        inv = [255.0 / a if b else 0.0 for a, b in zip(px[3::4], ab)]
        for ch in range(3):
            out[ch::4] = bytes([int(v * k + 0.5) for v, k in zip(px[ch::4], inv)])
        out[3::4] = bytes(ab)
        return out

    def save(self, path, channels=4):
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        write_png(path, self.w, self.h, self.pixels(channels), channels)


def _tap(f, n):
    """Bilinear neighbours and weight for the source position f in a line of n samples."""
    i = int(math.floor(f))
    return min(max(i, 0), n - 1), min(max(i + 1, 0), n - 1), f - i


def _spans(crossings, evenodd):
    crossings.sort()
    if evenodd:
        return [(crossings[k][0], crossings[k + 1][0]) for k in range(0, len(crossings) - 1, 2)]
    spans = []
    wind = 0
    start = 0.0
    for x, d in crossings:
        before = wind
        wind += d
        if before == 0 and wind != 0:
            start = x
        elif before != 0 and wind == 0:
            spans.append((start, x))
    return spans


def _box_blur(src, w, h, r):
    """One horizontal and one vertical box pass of radius r, edges clamped to zero."""
    tmp = [0.0] * (w * h)
    n = 2 * r + 1
    for y in range(h):
        row = y * w
        acc = sum(src[row + x] for x in range(min(r, w)))
        for x in range(w):
            if x + r < w:
                acc += src[row + x + r]
            if x - r - 1 >= 0:
                acc -= src[row + x - r - 1]
            tmp[row + x] = acc / n
    out = [0.0] * (w * h)
    for x in range(w):
        acc = sum(tmp[y * w + x] for y in range(min(r, h)))
        for y in range(h):
            if y + r < h:
                acc += tmp[(y + r) * w + x]
            if y - r - 1 >= 0:
                acc -= tmp[(y - r - 1) * w + x]
            out[y * w + x] = acc / n
    return out


def ribbon(points, widths):
    """A polyline with a width at each point, as one polygon: blades, limbs, horns, plumes."""
    n = len(points)
    left, right = [], []
    for i, (x, y) in enumerate(points):
        ax, ay = points[max(0, i - 1)]
        bx, by = points[min(n - 1, i + 1)]
        dx, dy = bx - ax, by - ay
        ln = math.hypot(dx, dy) or 1.0
        h = widths[i] / 2
        nx, ny = -dy / ln * h, dx / ln * h
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    return left + right[::-1]


class Pen:
    """Draws in a local frame mapped onto a canvas by an affine matrix, so a sword can be
    drawn upright and laid diagonally. Light always comes from the upper left of the
    picture, whatever the frame."""

    def __init__(self, canvas, m=(1, 0, 0, 1, 0, 0)):
        self.canvas = canvas
        self.m = m

    def pt(self, p):
        a, b, c, d, e, f = self.m
        return (a * p[0] + b * p[1] + e, c * p[0] + d * p[1] + f)

    def fill(self, contours, paint, opacity=1.0, evenodd=False):
        if contours and not isinstance(contours[0][0], (tuple, list)):
            contours = [contours]
        self.canvas.fill(transform(contours, self.m), paint, opacity, evenodd)

    def linear(self, p0, p1, *stops):
        return Linear(self.pt(p0), self.pt(p1), *stops)

    def radial(self, centre, radius, *stops):
        a, b, c, d = self.m[:4]
        return Radial(self.pt(centre), radius * math.sqrt(abs(a * d - b * c)), *stops)

    def part(self, poly, base, axis="x", outline=2.0, hi=1.35, lo=0.6, evenodd=False):
        """A solid part: dark rim, then a light-to-dark gradient across it."""
        polys = poly if isinstance(poly[0][0], (tuple, list)) else [poly]
        xs = [p[0] for ct in polys for p in ct]
        ys = [p[1] for ct in polys for p in ct]
        x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
        if axis == "x":
            p0, p1 = (x0, (y0 + y1) / 2), (x1, (y0 + y1) / 2)
        elif axis == "y":
            p0, p1 = ((x0 + x1) / 2, y0), ((x0 + x1) / 2, y1)
        else:
            p0, p1 = self._screen_diagonal(x0, y0, x1, y1)
        if outline:
            rim = [piece for ct in polys for piece in stroke(ct, outline * 2, closed=True)]
            self.fill(rim, shade(base, 0.3))
        self.fill(polys, self.linear(p0, p1, [(0.0, shade(base, hi)), (0.45, base), (1.0, shade(base, lo))]),
                  evenodd=evenodd)

    def _screen_diagonal(self, x0, y0, x1, y1):
        """Local end points whose screen images run from upper left to lower right."""
        corners = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
        key = [self.pt(p)[0] + self.pt(p)[1] for p in corners]
        return corners[key.index(min(key))], corners[key.index(max(key))]
