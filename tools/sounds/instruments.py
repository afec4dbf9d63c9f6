"""The band. A pitched instrument takes a note and a length in seconds; all peak near 1."""

import math
from functools import cache

from synth import decaying, mix, noise, normalised, pitch, samples, struck, tapered, tone


def _ringing(frequency, seconds, modes, attack=0.002):
    """Modes are (multiple of the frequency, strength, share of the length for which it lives)."""
    return struck([(frequency * ratio, level, seconds * life) for ratio, level, life in modes], seconds, attack)


def _string(note, seconds, plucked_at, darkness):
    modes = [
        (order * (1 + 0.0001 * order**2), math.sin(math.pi * order * plucked_at) / order**darkness, 0.33 / order**0.7)
        for order in range(1, 13)
    ]
    return _ringing(pitch(note), seconds, modes)


@cache
def zither(note, seconds):
    return _string(note, seconds + 0.7, 0.17, 1.45)


@cache
def lute(note, seconds):
    return _string(note, seconds + 0.22, 0.11, 1.15)


@cache
def bass(note, seconds):
    return _ringing(pitch(note), seconds + 0.1, [(1, 1, 0.6), (2, 0.6, 0.35), (3, 0.3, 0.2), (4, 0.12, 0.12)], 0.006)


@cache
def bell(note, seconds):
    modes = [(1, 1, 0.26), (1.003, 0.3, 0.3), (2, 0.25, 0.16), (2.76, 0.2, 0.09), (5.4, 0.07, 0.04)]
    return _ringing(pitch(note), seconds, modes)


@cache
def marimba(note, seconds):
    return _ringing(pitch(note), seconds, [(1, 1, 0.22), (4, 0.25, 0.06), (9.2, 0.06, 0.025)])


def _blown(note, seconds, harmonics, breath):
    frequency = pitch(note)

    def wavering(time):
        scoop = -0.02 * math.exp(-time / 0.03)
        return frequency * (1 + scoop + 0.006 * min(time / 0.4, 1) * math.sin(math.tau * 5.3 * time))

    length = seconds + 0.04
    air = noise(2 * frequency, 2 * frequency, length, 0.3)
    voice = mix((0, 1, tone(wavering, length, harmonics)), (0, breath, air))
    return tapered(decaying(normalised(voice), 1.6), 0.03, min(0.14, length / 2))


@cache
def flute(note, seconds):
    return _blown(note, seconds, (1, 0.3, 0.16, 0.05, 0.02), 0.1)


@cache
def horn(note, seconds):
    return _blown(note, seconds, (1, 0.8, 0.6, 0.36, 0.22, 0.12, 0.06, 0.03), 0.05)


@cache
def drum(frequency=80, seconds=0.4):
    skin = tone(lambda time: frequency * (1 + 0.9 * math.exp(-time / 0.025)), seconds, (1, 0.35, 0.12))
    stick = decaying(noise(900, 400, seconds, 1), 0.014)
    return tapered(normalised(mix((0, 1, decaying(skin, seconds / 4.5)), (0, 0.6, stick))), 0.001, seconds / 3)


@cache
def block(frequency=880):
    return _ringing(frequency, 0.11, [(1, 1, 0.17), (1.58, 0.35, 0.09), (2.6, 0.18, 0.05)], 0.001)


@cache
def metal(frequency, seconds):
    modes = [(1, 1, 0.22), (1.51, 0.5, 0.17), (2.09, 0.45, 0.13), (2.74, 0.3, 0.09), (3.83, 0.15, 0.06)]
    return _ringing(frequency, seconds, modes, 0.001)


@cache
def gong(note, seconds):
    hum = [(1, 1, 0.33), (1.012, 0.4, 0.3), (1.5, 0.4, 0.25), (2.02, 0.55, 0.24), (2.71, 0.35, 0.2)]
    shimmer = [(3 + 0.37 * order + 0.15 * math.sin(order**2), 1 / (order + 2), 0.18) for order in range(24)]
    frequency = pitch(note)
    # The upper modes bloom a moment after the stroke.
    bloom = _ringing(frequency, seconds, shimmer, 0.12)
    return normalised(mix((0, 1, _ringing(frequency, seconds, hum, 0.004)), (0, 0.9, bloom)))


@cache
def cymbal(seconds=0.6):
    wash = decaying(noise(6500, 4500, seconds, 0.5), seconds / 4.5)
    return tapered(mix((0, 1, wash), (0, 0.2, metal(2350, seconds))), 0.002, seconds / 3)


@cache
def shaker():
    return tapered(decaying(noise(6000, 7000, 0.08, 0.4), 0.025), 0.008, 0.03)


@cache
def whoosh(start, end, seconds, peak_at=0.45):
    return tapered(noise(start, end, seconds, 0.35), seconds * peak_at, seconds * (1 - peak_at))


def swoop(start, end, seconds):
    """A round tone that slides between two notes."""
    low, high = pitch(start), pitch(end)
    glide = tone(lambda time: high + (low - high) * math.exp(-4 * time / seconds), seconds, (0.85, 0.15))
    return tapered(glide, 0.006, seconds * 0.7)


def run(instrument, notes, gap, ring):
    """Notes one after another, `gap` seconds apart."""
    return mix(*((index * gap, 1, instrument(note, ring)) for index, note in enumerate(notes.split())))


def phrase(instrument, score, step):
    """A line of steps, each a note, "-" to hold the last one or "." to rest; "|" only marks the bars."""
    steps = score.replace("|", " ").split()
    parts = [(0, 0, [0.0] * samples(len(steps) * step))]
    for index, note in enumerate(steps):
        if note not in "-.":
            held = next(count for count, later in enumerate([*steps[index + 1 :], "."], 1) if later != "-")
            parts.append((index * step, 1 if index % 2 == 0 else 0.82, instrument(note, held * step)))
    return mix(*parts)


def beat(sound, pattern, step):
    """A line of steps, each "X" for a strong stroke, "x" for a light one or "." to rest."""
    strengths = {"X": 1, "x": 0.55}
    return mix(*((index * step, strengths[mark], sound) for index, mark in enumerate(pattern) if mark != "."))
