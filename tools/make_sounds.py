#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/sounds/ (or --out DIR): 16-bit mono PCM,
effects at 44100 Hz and the music loop at 22050 Hz to keep it small.

    tools/make_sounds.py [--out DIR]"""

import argparse
import array
import math
import os
import sys
import time
import wave

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from raster import Rng  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FX_RATE = 44100
MUSIC_RATE = 22050
TAU = 2 * math.pi


def note(n):
    """Frequency of MIDI note n (69 is A4)."""
    return 440.0 * 2 ** ((n - 69) / 12)


def voice(freq, dur, rate, partials=((1, 1.0),), decay=None, attack=0.005, release=0.03, glide=0.0):
    """One note: a sum of sine partials (ratio, amplitude) with a short linear attack, an
    optional exponential decay (seconds to fall by 1/e), and a release that reaches exactly
    zero, so nothing clicks at either end. glide bends the pitch by that many octaves."""
    n = int(dur * rate)
    a_n, r_n = max(1, int(attack * rate)), max(1, int(release * rate))
    env = [min(1.0, i / a_n, (n - 1 - i) / r_n) for i in range(n)]
    if decay:
        k = -1.0 / (decay * rate)
        env = [e * math.exp(k * i) for i, e in enumerate(env)]
    out = [0.0] * n
    for ratio, amp in partials:
        if glide:
            phase, step = 0.0, TAU * freq * ratio / rate
            wave_ = []
            for i in range(n):
                wave_.append(math.sin(phase))
                phase += step * 2 ** (glide * i / n)
        else:
            w = TAU * freq * ratio / rate
            wave_ = [math.sin(w * i) for i in range(n)]
        out = [o + amp * s for o, s in zip(out, wave_)]
    return [o * e for o, e in zip(out, env)]


def noise_burst(dur, rate, decay, seed, smooth=0.6):
    """Softened white noise with a fast exponential fall: the body of clicks and ticks."""
    rng = Rng(seed)
    n = int(dur * rate)
    out, last = [], 0.0
    for i in range(n):
        last = last * smooth + (rng.random() * 2 - 1) * (1 - smooth)
        out.append(last * math.exp(-i / (decay * rate)) * min(1.0, i / (0.0004 * rate), (n - 1 - i) / (0.003 * rate)))
    return out


def add(buf, samples, start, gain=1.0, wrap=False):
    n = len(buf)
    for i, s in enumerate(samples):
        j = start + i
        if wrap:
            j %= n
        elif j >= n:
            break
        buf[j] += s * gain


def write_wav(path, rate, samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    scale = peak * 32767 / top
    pcm = array.array("h", (int(round(s * scale)) for s in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


# ---------------------------------------------------------------- effects

def click():
    r = FX_RATE
    buf = [0.0] * int(0.06 * r)
    add(buf, noise_burst(0.02, r, 0.003, "click"), 0, 0.6)
    add(buf, voice(1800, 0.05, r, ((1, 1.0), (2.3, 0.3)), decay=0.008, attack=0.0007, release=0.01), 0, 0.8)
    return buf


def tick():
    r = FX_RATE
    buf = [0.0] * int(0.045 * r)
    add(buf, voice(3900, 0.04, r, ((1, 1.0), (1.6, 0.4)), decay=0.005, attack=0.0004, release=0.006), 0)
    add(buf, noise_burst(0.01, r, 0.0015, "tick", smooth=0.2), 0, 0.4)
    return buf


def wheel_tick():
    """The peg of the wheel flicking the pointer: a woody knock, lower and drier than the
    strip's tick, short enough for the fastest turn (some ten sectors a second)."""
    r = FX_RATE
    buf = [0.0] * int(0.05 * r)
    add(buf, voice(1150, 0.045, r, ((1, 1.0), (2.7, 0.35), (4.1, 0.1)), decay=0.006, attack=0.0005, release=0.008), 0)
    add(buf, noise_burst(0.015, r, 0.002, "wheel_tick", smooth=0.45), 0, 0.55)
    return buf


BELL = ((1, 1.0), (2.0, 0.35), (3.01, 0.12), (4.2, 0.05))


def stop():
    r = FX_RATE
    buf = [0.0] * int(1.4 * r)
    for k, (n, at) in enumerate(((76, 0.0), (83, 0.06))):
        add(buf, voice(note(n), 1.3, r, BELL, decay=0.45, attack=0.004, release=0.3), int(at * r), 1.0 - 0.3 * k)
    return buf


def stop_rare():
    r = FX_RATE
    buf = [0.0] * int(2.0 * r)
    for k, n in enumerate((72, 76, 79, 84, 88)):
        add(buf, voice(note(n), 1.5, r, BELL, decay=0.5, attack=0.003, release=0.35), int(k * 0.075 * r), 0.8)
    rng = Rng("stop_rare sparkle")
    for k in range(8):
        at = 0.4 + k * 0.09 + rng.uniform(0, 0.03)
        add(buf, voice(note(rng.choice((96, 100, 103, 108))), 0.3, r, ((1, 1.0),), decay=0.07, attack=0.002, release=0.05),
            int(at * r), 0.18)
    return buf


def win_epic():
    """An epic win: a rising arpeggio over a low swell, brighter and longer than the stop."""
    r = FX_RATE
    buf = [0.0] * int(2.2 * r)
    add(buf, voice(note(48), 2.0, r, ((1, 1.0), (2, 0.4), (3, 0.15)), attack=0.08, release=0.6), 0, 0.35)
    for k, n in enumerate((67, 71, 74, 79, 83, 86)):
        add(buf, voice(note(n), 1.4, r, BELL, decay=0.45, attack=0.003, release=0.35), int(k * 0.09 * r), 0.7)
    return buf


def win_legendary():
    """A legendary win: a fanfare of two rising chords, a held major chord and a shower of
    sparkles, the longest sound of the game."""
    r = FX_RATE
    buf = [0.0] * int(3.2 * r)
    for at, chord in ((0.0, (60, 64, 67)), (0.22, (65, 69, 72)), (0.44, (67, 72, 76, 79))):
        for m in chord:
            add(buf, voice(note(m), 2.6 - at, r, ((1, 1.0), (2, 0.45), (3, 0.2), (4, 0.08)), decay=0.9, attack=0.01,
                           release=0.5), int(at * r), 0.4)
    add(buf, voice(note(36), 2.8, r, ((1, 1.0), (2, 0.3)), attack=0.05, release=0.8), 0, 0.45)
    rng = Rng("win_legendary sparkle")
    for k in range(18):
        at = 0.5 + k * 0.08 + rng.uniform(0, 0.04)
        add(buf, voice(note(rng.choice((96, 100, 103, 108, 112))), 0.35, r, ((1, 1.0),), decay=0.08, attack=0.002,
                       release=0.05), int(at * r), 0.15)
    return buf


def loading():
    r = FX_RATE
    dur = 1.6
    buf = [0.0] * int(dur * r)
    n = len(buf)
    swell = [0.0] * n
    for m in (48, 55, 60, 64, 67):
        add(swell, voice(note(m), dur, r, ((1, 1.0), (2, 0.3), (3, 0.1)), attack=0.01, release=0.25, glide=0.08), 0, 0.25)
    shape = [(i / n) ** 2 * (1 - max(0.0, (i / n - 0.85) / 0.15)) for i in range(n)]
    add(buf, [s * e for s, e in zip(swell, shape)], 0)
    add(buf, voice(note(84), 0.5, r, BELL, decay=0.2, attack=0.003, release=0.2), int(1.05 * r), 0.5)
    add(buf, voice(note(91), 0.45, r, BELL, decay=0.18, attack=0.003, release=0.2), int(1.12 * r), 0.3)
    return buf


# ---------------------------------------------------------------- music

BEAT = 0.6  # 100 beats a minute
CHORDS = [(57, 60, 64), (53, 57, 60), (48, 52, 55), (55, 59, 62)]  # A minor, F, C, G


def music():
    """Four bars that loop without a seam: every note is written modulo the loop length,
    so tails that run past the end sound again at the start."""
    r = MUSIC_RATE
    bar = 4 * BEAT
    buf = [0.0] * int(round(4 * bar * r))
    for b, chord in enumerate(CHORDS):
        start = int(b * bar * r)
        for m in chord:
            add(buf, voice(note(m), bar + 0.8, r, ((1, 1.0), (2, 0.25), (3, 0.08)), attack=0.6, release=0.8),
                start, 0.11, wrap=True)
        add(buf, voice(note(chord[0] - 12), bar, r, ((1, 1.0), (2, 0.3)), decay=1.2, attack=0.02, release=0.3),
            start, 0.28, wrap=True)
        pattern = [chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[1] + 12] * 2
        for k, m in enumerate(pattern):
            at = start + int(k * BEAT / 2 * r)
            add(buf, voice(note(m), 0.9, r, ((1, 1.0), (2, 0.2)), decay=0.22, attack=0.004, release=0.2),
                at, 0.16 if k % 2 else 0.2, wrap=True)
        if b % 2 == 1:
            at = start + int(3.5 * BEAT * r)
            add(buf, voice(note(chord[2] + 24), 1.2, r, BELL, decay=0.4, attack=0.004, release=0.4), at, 0.06, wrap=True)
    return buf


SOUNDS = [("click", click, FX_RATE, 0.7), ("tick", tick, FX_RATE, 0.6),
          ("wheel_tick", wheel_tick, FX_RATE, 0.6), ("stop", stop, FX_RATE, 0.7),
          ("stop_rare", stop_rare, FX_RATE, 0.75), ("win_epic", win_epic, FX_RATE, 0.75),
          ("win_legendary", win_legendary, FX_RATE, 0.8), ("loading", loading, FX_RATE, 0.7),
          ("music", music, MUSIC_RATE, 0.45)]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "assets/sounds"))
    args = ap.parse_args()
    start = time.time()
    for name, fn, rate, peak in SOUNDS:
        write_wav(os.path.join(args.out, name + ".wav"), rate, fn(), peak)
    print("%d sounds in %s (%.1f s)" % (len(SOUNDS), args.out, time.time() - start))


if __name__ == "__main__":
    main()
