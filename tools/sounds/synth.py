"""Signals as lists of samples: making, shaping, mixing and saving them."""

import cmath
import itertools
import math
import random
import struct
import wave

RATE = 32000
CEILING = 0.8
# All is in the pentatonic scale of D, so that effects agree with the music and with each other.
TONIC = 293.66
SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}


def pitch(note):
    """The frequency of a degree of the scale; each ' after it is an octave up, and each , one down."""
    return TONIC * 2 ** (SEMITONES[note[0]] / 12 + note.count("'") - note.count(","))


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return [index / RATE for index in range(samples(seconds))]


def tapered(signal, attack=0.002, release=0.02):
    """Eases both ends to silence, so that neither clicks."""
    result = list(signal)
    for seconds, start, step in ((attack, 0, 1), (release, -1, -1)):
        count = min(samples(seconds), len(result))
        for index in range(count):
            result[start + step * index] *= math.sin(math.pi / 2 * index / count) ** 2
    return result


def scaled(signal, gain):
    return [sample * gain for sample in signal]


def normalised(signal):
    return scaled(signal, 1 / max(map(abs, signal)))


def decaying(signal, life):
    return [sample * math.exp(-index / RATE / life) for index, sample in enumerate(signal)]


def struck(partials, seconds, attack=0.002):
    """A sum of dying sines, each given as (frequency, strength, seconds in which it falls to 1/e)."""
    signal = [0.0] * samples(seconds)
    for frequency, strength, life in partials:
        if frequency > 0.42 * RATE:
            continue
        turn = cmath.exp(complex(-1 / life, math.tau * frequency) / RATE)
        value = complex(strength)
        for index in range(min(len(signal), samples(9 * life))):
            signal[index] += value.imag
            value *= turn
    return tapered(normalised(signal), attack, seconds / 3)


def tone(frequency_at, seconds, harmonics=(1,)):
    """A steady tone whose frequency is a function of time."""
    phases = itertools.accumulate(math.tau * frequency_at(time) / RATE for time in times(seconds))
    return [sum(level * math.sin(order * phase) for order, level in enumerate(harmonics, 1)) for phase in phases]


def noise(start, end, seconds, width=0.6):
    """A band of noise whose middle glides from one frequency to the other."""
    source = random.Random(round(start + end))
    signal, band, low = [], 0.0, 0.0
    for time in times(seconds):
        tuning = math.tan(math.pi * start * (end / start) ** (time / seconds) / RATE)
        out = (band + tuning * (source.uniform(-1, 1) - low)) / (1 + tuning * (tuning + width))
        band, low = 2 * out - band, low + 2 * tuning * out
        signal.append(out)
    return normalised(signal)


def mix(*parts):
    """Adds up parts given as (start in seconds, gain, signal)."""
    result = [0.0] * max(samples(start) + len(signal) for start, _, signal in parts)
    for start, gain, signal in parts:
        span = slice(samples(start), samples(start) + len(signal))
        result[span] = [below + gain * sample for below, sample in zip(result[span], signal)]
    return result


def _echoes(signal, delay, feedback):
    result, soft = [0.0] * len(signal), 0.0
    for index in range(delay, len(signal)):
        soft += 0.55 * (result[index - delay] - soft)
        result[index] = signal[index - delay] + feedback * soft
    return result


def _smeared(signal, delay):
    result = scaled(signal, -0.6)
    for index in range(delay, len(signal)):
        result[index] += signal[index - delay] + 0.6 * result[index - delay]
    return result


def in_hall(signal, wet=0.2, tail=0.5):
    """Adds reverberation that has all but died after `tail` seconds."""
    dry = signal + [0.0] * samples(tail)
    combs = [_echoes(dry, delay, 0.01 ** (delay / RATE / tail)) for delay in (811, 947, 1109, 1259, 1423)]
    hall = _smeared(_smeared([sum(each) / len(each) for each in zip(*combs)], 163), 59)
    return [near + wet * far for near, far in zip(dry, hall)]


def looped(signal, seconds):
    """Folds what rings on past the end back onto the start."""
    length = samples(seconds)
    return mix(*((0, 1, signal[start : start + length]) for start in range(0, len(signal), length)))


def trimmed(signal):
    """Drops a tail too faint to hear."""
    floor = 0.004 * max(map(abs, signal))
    last = max(index for index, sample in enumerate(signal) if abs(sample) > floor)
    return tapered(signal[: last + 1], 0.001, 0.03)


def at_level(signal, decibels):
    """Brings the loudest tenth of a second to that level, or as near as the ceiling allows."""
    window = samples(0.1)
    energy = [0.0, *itertools.accumulate(sample * sample for sample in signal + [0.0] * window)]
    loudest = math.sqrt(max(after - before for before, after in zip(energy, energy[window:])) / window)
    return scaled(signal, min(10 ** (decibels / 20) / loudest, CEILING / max(map(abs, signal))))


def save(signal, path):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(sample * 32767) for sample in signal)))
