#!/usr/bin/env python3
"""Writes the program's short wave sounds 500 to 512 (16-bit mono, 22050 Hz) as plain sine-tone phrases."""
import math
import os
import struct
import wave

RATE = 22050

# Each sound: a list of (frequency in Hz, seconds); frequency 0 is a rest.
SOUNDS = {
    500: [(392, 0.10)],                                  # ball
    501: [(660, 0.07), (880, 0.09)],                     # question
    502: [(523, 0.09), (659, 0.09), (784, 0.09), (1047, 0.16)],  # game starts
    503: [(196, 0.16), (0, 0.03), (185, 0.18)],          # warning
    504: [(1175, 0.05), (1568, 0.07)],                   # hit, foul
    505: [(587, 0.10), (440, 0.10), (294, 0.18)],        # strikeout
    506: [(784, 0.08), (988, 0.08), (1175, 0.08), (1568, 0.20)],  # home run
    507: [(330, 0.10)],                                  # strike
    508: [(523, 0.08), (659, 0.12)],                     # walk
    509: [(440, 0.08)],
    510: [(494, 0.08)],
    511: [(1047, 0.10), (1319, 0.10), (1568, 0.10), (2093, 0.24)],  # home run, last
    512: [(554, 0.08)],
}


def samples(phrase):
    out = []
    for freq, seconds in phrase:
        n = int(RATE * seconds)
        fade = max(1, int(RATE * 0.008))
        for i in range(n):
            env = min(1.0, i / fade, (n - 1 - i) / fade)
            value = 0.0 if freq == 0 else math.sin(2 * math.pi * freq * i / RATE)
            out.append(int(12000 * env * value))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for number, phrase in sorted(SOUNDS.items()):
        with wave.open(os.path.join(here, f"{number}.wav"), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            data = samples(phrase)
            w.writeframes(struct.pack(f"<{len(data)}h", *data))


if __name__ == "__main__":
    main()
