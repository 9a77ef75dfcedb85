#!/usr/bin/env python3
"""Writes the main menu's two clips: the button click and the menu music loop.

Run from the repository root: python3 tools/menu_audio.py
"""
import math
import struct
import wave

RATE = 22050


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767))))
                               for s in samples))


def click():
    # A short, bright tick that fades within 60 ms.
    n = int(RATE * 0.06)
    return [math.sin(2 * math.pi * 1800 * i / RATE) * math.exp(-i / (RATE * 0.012)) * 0.6
            for i in range(n)]


def music():
    # Four bars of a calm arpeggio; the loop point falls on a bar line.
    notes = [261.63, 329.63, 392.00, 523.25, 392.00, 329.63, 293.66, 349.23,
             440.00, 587.33, 440.00, 349.23, 246.94, 293.66, 392.00, 493.88]
    step = 0.25
    out = []
    for k, f in enumerate(notes):
        n = int(RATE * step)
        for i in range(n):
            t = i / RATE
            env = min(1.0, t / 0.01) * math.exp(-t / 0.18)
            bass = math.sin(2 * math.pi * (notes[(k // 4) * 4] / 2) * (k * step + t)) * 0.12
            out.append(math.sin(2 * math.pi * f * t) * env * 0.3 + bass)
    return out


if __name__ == "__main__":
    write("assets/audio/btn_click.wav", click())
    write("assets/audio/menu_music.wav", music())
