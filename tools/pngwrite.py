"""PNG encoding with the standard library only (zlib + struct)."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _cost(row):
    # The usual heuristic: small signed residuals compress best.
    return sum(v if v < 128 else 256 - v for v in row)


def _filtered_rows(raw, stride, bpp):
    """Per row, keep whichever of none / sub / up leaves the smallest residuals."""
    prev = bytes(stride)
    out = bytearray()
    for y in range(0, len(raw), stride):
        row = raw[y:y + stride]
        sub = bytes(row[:bpp]) + bytes((a - b) & 255 for a, b in zip(row[bpp:], row))
        up = bytes((a - b) & 255 for a, b in zip(row, prev))
        best = min(((_cost(row), 0, row), (_cost(sub), 1, sub), (_cost(up), 2, up)),
                   key=lambda c: (c[0], c[1]))
        out.append(best[1])
        out += best[2]
        prev = row
    return bytes(out)


def encode_png(width, height, pixels, channels=4):
    """pixels: bytes of 8-bit RGBA (channels=4) or RGB (channels=3), rows top to bottom."""
    stride = width * channels
    if len(pixels) != stride * height:
        raise ValueError("pixel buffer does not match %dx%dx%d" % (width, height, channels))
    colour_type = 6 if channels == 4 else 2
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    data = zlib.compress(_filtered_rows(bytes(pixels), stride, channels), 9)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", data)
            + _chunk(b"IEND", b""))


def write_png(path, width, height, pixels, channels=4):
    with open(path, "wb") as f:
        f.write(encode_png(width, height, pixels, channels))
