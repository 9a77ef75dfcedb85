#!/usr/bin/env python3
"""Writes the game's sound clips to assets/audio/ (mono, 22050 Hz, 16-bit WAV).

Every clip is synthesised here from sines and seeded noise, so the files can
be made again exactly: python3 tools/make_audio.py [--output FOLDER]. `--check`
tells whether the committed clips are what this file makes (a ctest case runs
it); `--help` for the rest.
Loops (engine_hum, music_loop) are built from whole periods, or written into
a circular buffer, so that their end joins their start without a click.
"""
import io
import math
import random
import struct
import wave

import generated

RATE = 22050
TAU = 2 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(n, attack, release, curve=1.0):
    """Linear attack, then an exponential-ish fall to zero over the rest."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        elif i >= n - r:
            out.append(((n - i) / r) ** curve)
        else:
            out.append(1.0)
    return out


def tone(freq, seconds, partials=((1, 1.0),), phase=0.0):
    n = int(seconds * RATE)
    return [sum(g * math.sin(TAU * freq * k * i / RATE + phase) for k, g in partials) for i in range(n)]


def mix_into(buf, sound, at, gain=1.0, wrap=False):
    """Adds `sound` into `buf` from sample `at`; with `wrap`, the tail comes round to the start."""
    for i, s in enumerate(sound):
        j = at + i
        if wrap:
            j %= len(buf)
        elif j >= len(buf):
            break
        buf[j] += s * gain


def lowpass(samples, cutoff_at):
    """A one-pole low-pass whose cutoff (Hz) may change with the sample index."""
    out, y = [], 0.0
    for i, x in enumerate(samples):
        c = cutoff_at(i) if callable(cutoff_at) else cutoff_at
        k = 1 - math.exp(-TAU * c / RATE)
        y += k * (x - y)
        out.append(y)
    return out


def noise(seconds, rng):
    return [rng.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def normalise(samples, peak=0.9):
    top = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / top for s in samples]


def button_click(rng):
    n = int(0.045 * RATE)
    body = tone(1900, 0.045, ((1, 1.0), (2.7, 0.3)))
    grit = lowpass(noise(0.045, rng), 5000)
    return normalise([(b * 0.8 + g * 0.4) * math.exp(-i / (0.006 * RATE)) for i, (b, g) in
                      enumerate(zip(body, grit))][:n], 0.7)


def countdown_beep(rng):
    t = tone(880, 0.22, ((1, 1.0), (2, 0.25), (3, 0.12)))
    env = envelope(len(t), 0.004, 0.08)
    return normalise([s * e for s, e in zip(t, env)], 0.75)


def start_horn(rng):
    a = tone(1320, 0.85, ((1, 1.0), (2, 0.35), (3, 0.2), (4, 0.1)))
    b = tone(990, 0.85, ((1, 0.6), (2, 0.2)))
    env = envelope(len(a), 0.01, 0.25, 2.0)
    return normalise([(x + y) * e for x, y, e in zip(a, b, env)], 0.85)


def engine_hum(rng):
    # One second of whole periods: 55 Hz and its harmonics, pulsing at 11 Hz,
    # with a rumble of integer-frequency partials in place of noise.
    n = RATE
    partials = [(55, 1.0), (110, 0.6), (165, 0.35), (220, 0.25), (330, 0.12), (440, 0.06)]
    rumble = [(f, rng.uniform(0.01, 0.04), rng.uniform(0, TAU)) for f in range(60, 400, 7)]
    out = []
    for i in range(n):
        t = i / RATE
        s = sum(g * math.sin(TAU * f * t) for f, g in partials)
        s += sum(g * math.sin(TAU * f * t + p) for f, g, p in rumble)
        s *= 0.75 + 0.25 * math.sin(TAU * 11 * t)
        out.append(s)
    return normalise(out, 0.6)


def splash(rng):
    n = int(0.7 * RATE)
    hiss = lowpass(noise(0.7, rng), lambda i: 6000 * math.exp(-i / (0.18 * RATE)) + 300)
    out = [h * math.exp(-i / (0.2 * RATE)) * min(1, i / (0.005 * RATE)) for i, h in enumerate(hiss)]
    for _ in range(7):  # bubbles: short rising blips
        at = int(rng.uniform(0.05, 0.45) * RATE)
        f = rng.uniform(500, 1100)
        blip = [math.sin(TAU * f * (1 + 0.8 * i / RATE * 8) * i / RATE) * math.exp(-i / (0.02 * RATE))
                for i in range(int(0.06 * RATE))]
        mix_into(out, blip, at, 0.25)
    return normalise(out[:n], 0.8)


def crate_hit(rng):
    """A crate breaking: a dull knock with the crack of its boards."""
    n = int(0.35 * RATE)
    knock = [math.sin(TAU * (140 - 60 * i / n) * i / RATE) * math.exp(-i / (0.05 * RATE))
             for i in range(n)]
    crack = lowpass(noise(0.35, rng), lambda i: 5000 * math.exp(-i / (0.03 * RATE)) + 400)
    out = [k + 0.7 * c * math.exp(-i / (0.04 * RATE)) for i, (k, c) in enumerate(zip(knock, crack))]
    for _ in range(4):  # splinters: short clicks after the break
        at = int(rng.uniform(0.02, 0.15) * RATE)
        click = lowpass(noise(0.01, rng), lambda i: 7000)
        mix_into(out, click, at, 0.3)
    return normalise(out, 0.85)


def checkpoint(rng):
    def bell(freq, seconds):
        t = tone(freq, seconds, ((1, 1.0), (2.76, 0.3), (5.4, 0.1)))
        return [s * math.exp(-i / (0.12 * RATE)) * min(1, i / 40) for i, s in enumerate(t)]
    out = silence(0.45)
    mix_into(out, bell(1046.5, 0.3), 0)
    mix_into(out, bell(1568.0, 0.35), int(0.09 * RATE))
    return normalise(out, 0.75)


def air_whoosh(rng):
    n = int(0.8 * RATE)
    base = noise(0.8, rng)
    # A band that sweeps up and back down, swelling in the middle.
    hi = lowpass(base, lambda i: 400 + 2600 * math.sin(math.pi * i / n))
    lo = lowpass(hi, 250)
    band = [h - l for h, l in zip(hi, lo)]
    return normalise([b * math.sin(math.pi * i / n) ** 2 for i, b in enumerate(band)], 0.7)


def air_swoop(rng):
    # The other air sound: a falling whistle over a soft rush, like wind past the rider.
    n = int(0.9 * RATE)
    rush = lowpass(noise(0.9, rng), 900)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        phase += TAU * (1500 - 900 * t) / RATE
        swell = math.sin(math.pi * t) ** 1.5
        out.append((0.35 * math.sin(phase) + rush[i]) * swell)
    return normalise(out, 0.7)


def music_loop(rng):
    # Four bars at 120 beats a minute, C - G - Am - F, written into a circular
    # buffer so that notes ringing past the end sound again at the start.
    beat = 0.5
    bars = [(48, (60, 64, 67)), (43, (59, 62, 67)), (45, (60, 64, 69)), (41, (60, 65, 69))]
    buf = silence(16 * beat)

    def hz(note):
        return 440.0 * 2 ** ((note - 69) / 12)

    def pluck(note, seconds, bright):
        t = tone(hz(note), seconds, ((1, 1.0), (2, 0.3 * bright), (3, 0.12 * bright)))
        return [s * math.exp(-i / (0.25 * RATE)) * min(1, i / 60) for i, s in enumerate(t)]

    def kick():
        return [math.sin(TAU * (55 + 90 * math.exp(-i / 400)) * i / RATE) * math.exp(-i / 2500)
                for i in range(int(0.25 * RATE))]

    def hat():
        return [rng.uniform(-1, 1) * math.exp(-i / 300) for i in range(int(0.05 * RATE))]

    hats = lowpass(noise(0.05, rng), 8000)
    for bar, (bass, chord) in enumerate(bars):
        start = bar * 4 * beat
        for b in range(4):
            at = int((start + b * beat) * RATE)
            mix_into(buf, pluck(bass, 0.9, 0.3), at, 0.55, wrap=True)
            if b in (0, 2):
                mix_into(buf, kick(), at, 0.5, wrap=True)
            mix_into(buf, [h * e for h, e in zip(hats, hat())], at + int(beat / 2 * RATE), 0.12, wrap=True)
        pattern = [0, 1, 2, 1, 0, 2, 1, 2]  # up and down the chord in eighths
        for k, idx in enumerate(pattern):
            at = int((start + k * beat / 2) * RATE)
            mix_into(buf, pluck(chord[idx] + 12, 0.6, 1.0), at, 0.28, wrap=True)
    return normalise(buf, 0.7)


CLIPS = {
    "btn_click": button_click,
    "countdown_beep": countdown_beep,
    "start_horn": start_horn,
    "engine_hum": engine_hum,
    "splash": splash,
    "crate_hit": crate_hit,
    "checkpoint": checkpoint,
    "air_whoosh": air_whoosh,
    "air_swoop": air_swoop,
    "music_loop": music_loop,
}


def wav(samples):
    data = io.BytesIO()
    with wave.open(data, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))
    return data.getvalue()


def clips():
    return {name + ".wav": wav(make(random.Random(name))) for name, make in CLIPS.items()}


if __name__ == "__main__":
    raise SystemExit(generated.main(__doc__.splitlines()[0], "assets/audio", clips, folder=True))
