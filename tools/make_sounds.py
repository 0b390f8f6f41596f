#!/usr/bin/env python3
"""Synthesises the sound effects and the music into assets/sound/. Every run gives the same files."""

import math
import random
import struct
import wave
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sound"
EFFECT_RATE = 22050
MUSIC_RATE = 16000

BEAT = 0.75  # Seconds.
BEATS_PER_BAR = 4

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "Bb": 10, "B": 11}

# Eight bars in the yo scale on D. A bar is its bass string and its melody; a note is "name:beats".
BARS = [
    ("D3", "A4:1 B4:.5 D5:.5 E5:1.5 D5:.5"),
    ("G3", "B4:1 A4:1 G4:2"),
    ("E3", "E4:1 G4:.5 A4:.5 B4:1 D5:1"),
    ("A2", "A4:3 G4:.5 A4:.5"),
    ("G3", "B4:1 D5:.5 E5:.5 G5:1.5 E5:.5"),
    ("B2", "D5:1 E5:.5 D5:.5 B4:2"),
    ("E3", "A4:1 B4:.5 A4:.5 G4:1 E4:1"),
    ("D3", "D4:3 E4:.5 G4:.5"),
]


def pitch(name):
    """The frequency of a note such as "A4"."""
    return 440 * 2 ** ((SEMITONES[name[:-1]] - 9) / 12 + int(name[-1]) - 4)


def ring(modes, seconds, rate, attack):
    """A struck body. A mode is (frequency, strength, decay per second). Starts and ends in silence."""
    count = int(seconds * rate)
    samples = [0.0] * count
    for frequency, strength, decay in modes:
        if frequency < rate * 0.45:
            step = 2 * math.pi * frequency / rate
            for i in range(count):
                samples[i] += strength * math.exp(-decay * i / rate) * math.sin(step * i)
    return [s * min(1, i / (attack * rate), 4 * (1 - i / count)) for i, s in enumerate(samples)]


def pluck(frequency, seconds, rate):
    """A string plucked near its bridge: bright at first, since the high partials die soonest."""
    pluck_point, stiffness = 0.17, 0.0002
    modes = [
        (frequency * n * math.sqrt(1 + stiffness * n * n), math.sin(math.pi * n * pluck_point) / n**1.5, 0.6 + 1.1 * n)
        for n in range(1, 11)
    ]
    return ring(modes, seconds, rate, attack=0.003)


def mix(track, sound, start, gain):
    """Adds a sound to a track. What runs past the end comes in at the start, so that a loop has no seam."""
    for i, sample in enumerate(sound):
        track[(start + i) % len(track)] += gain * sample


def phrase(names, gap, sustain):
    notes = names.split()
    track = [0.0] * int((gap * len(notes) + sustain) * EFFECT_RATE)
    for index, name in enumerate(notes):
        mix(track, pluck(pitch(name), sustain, EFFECT_RATE), int(index * gap * EFFECT_RATE), 1)
    return track


def press():
    return ring([(880, 1, 70), (1760, 0.25, 120)], 0.08, EFFECT_RATE, attack=0.002)


def piece():
    """Boxwood on a thick board: the snap of the piece over the knock of the board."""
    modes = [(310, 0.5, 45), (740, 0.6, 60), (1480, 1, 85), (2350, 0.9, 120), (3620, 0.6, 170), (5100, 0.3, 260)]
    noise = random.Random(1)
    body = ring(modes, 0.16, EFFECT_RATE, attack=0.0003)
    return [s + noise.uniform(-1, 1) * math.exp(-700 * i / EFFECT_RATE) for i, s in enumerate(body)]


def music():
    beat = int(BEAT * MUSIC_RATE)
    dry = [0.0] * (len(BARS) * BEATS_PER_BAR * beat)
    touch = random.Random(2)
    fifth = 1.5
    for bar, (bass, melody) in enumerate(BARS):
        start = bar * BEATS_PER_BAR * beat
        for beats, interval, gain in [(0, 1, 0.6), (1, fifth, 0.3), (2, 2, 0.3)]:
            mix(dry, pluck(pitch(bass) * interval, 3, MUSIC_RATE), start + beats * beat, gain)
        for note in melody.split():
            name, beats = note.split(":")
            mix(dry, pluck(pitch(name), 2.5, MUSIC_RATE), start, touch.uniform(0.65, 0.85))
            start += int(float(beats) * beat)

    room = list(dry)
    for delay, gain in [(0.067, 0.2), (0.149, 0.14), (0.263, 0.1), (0.419, 0.06)]:
        mix(room, dry, int(delay * MUSIC_RATE), gain)
    return room


def write(name, samples, rate, peak):
    scale = peak * 32767 / max(map(abs, samples))
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, rate, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * scale) for s in samples)))


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    write("press", press(), EFFECT_RATE, peak=0.25)
    write("piece", piece(), EFFECT_RATE, peak=0.7)
    write("win", phrase("D4 G4 A4 B4 D5 E5 G5", gap=0.08, sustain=1.4), EFFECT_RATE, peak=0.55)
    write("loss", phrase("Bb4 A4 F4 E4", gap=0.22, sustain=1.2), EFFECT_RATE, peak=0.4)
    write("music", music(), MUSIC_RATE, peak=0.2)


if __name__ == "__main__":
    main()
