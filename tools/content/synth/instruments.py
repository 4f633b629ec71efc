"""Instruments, everyday noises and phrases. A note is a name such as "C5", "F#4" or "Bb3", or a frequency."""

import random

from .recipe import Noise, Struck, Tone

_SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
_FORMANTS = {"a": (800, 1200, 2600), "e": (520, 1900, 2600), "i": (320, 2300, 3000), "o": (480, 850, 2500), "m": (250,)}


def pitch(note, semitones=0):
    if isinstance(note, str):
        semitones += _SEMITONES_FROM_A[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) - 4)
        note = 440
    return note * 2 ** (semitones / 12)


def _struck(*partials, attack=0.003):
    def instrument(note, ring=1.0):
        return Struck(pitch(note), tuple((multiple, gain, decay * ring) for multiple, gain, decay in partials), attack)

    return instrument


marimba = _struck((1, 1, 0.09), (4, 0.16, 0.025), (9.2, 0.03, 0.008))
kalimba = _struck((1, 1, 0.14), (2, 0.1, 0.06), (5.4, 0.1, 0.015))
bell = _struck((1, 1, 0.17), (2, 0.25, 0.1), (3, 0.08, 0.06), (4.2, 0.06, 0.03))
glass = _struck((1, 1, 0.07), (2.76, 0.15, 0.03))
coin = _struck((1, 1, 0.05), (1.51, 0.4, 0.035), (2.4, 0.25, 0.02), attack=0.001)
harp = _struck((1, 1, 0.17), (2, 0.4, 0.1), (3, 0.18, 0.06), (4, 0.07, 0.04), attack=0.005)
keys = _struck((1, 1, 0.5), (2, 0.25, 0.3), (3, 0.06, 0.15), (7, 0.02, 0.03), attack=0.008)
bass = _struck((1, 1, 0.25), (2, 0.45, 0.16), (3, 0.15, 0.09), attack=0.01)
wood = _struck((1, 1, 0.016), (2.3, 0.35, 0.007), attack=0.001)


def _pitches(notes):
    return tuple(map(pitch, notes.split() if isinstance(notes, str) else notes))


def slide(notes, seconds, **shape):
    """A pure tone that glides through the notes, like a whistle."""
    return Tone(_pitches(notes), seconds, **{"release": seconds / 2, **shape})


def horn(note, seconds=0.16):
    return Tone((pitch(note),), seconds, (0.7, 0.35, 0.18, 0.08, 0.03), 0.025, seconds * 0.6, vibrato=0.003)


def pad(note, seconds=1.0):
    return Tone((pitch(note),), seconds, (0.8, 0.2, 0.07), seconds * 0.3, seconds * 0.5, vibrato=0.002, vibrato_rate=4)


def voice(vowel, notes, seconds, vibrato=0.012):
    """A cartoon voice on "a", "e", "i", "o" or a hummed "m"."""
    pitches = _pitches(notes)
    middle = sum(pitches) / len(pitches)
    gains = [
        (0.15 + sum(1 / (1 + ((multiple * middle - formant) / 140) ** 2) for formant in _FORMANTS[vowel])) / multiple**1.2
        for multiple in range(1, int(3200 / middle))
    ]
    return Tone(pitches, seconds, tuple(it / sum(gains) for it in gains), min(0.03, seconds / 4), seconds / 2, vibrato)


def pop(note, seconds=0.07):
    """A bubble: its pitch rises as it bursts."""
    return Tone((pitch(note, -7), pitch(note), pitch(note, 5)), seconds, attack=0.003, release=seconds * 0.9)


def thud(note="C3", seconds=0.16):
    return Tone((pitch(note, 7), pitch(note), pitch(note, -5)), seconds, (1, 0.2), 0.003, seconds * 0.95)


def whoosh(seconds, *centres, focus=1.6):
    return Noise(centres, seconds, focus, seconds * 0.45, seconds * 0.55)


def puff(centre, seconds=0.06, focus=1.2):
    return Noise((centre,), seconds, focus, 0.003, seconds * 0.95)


def run(instrument, notes, step, semitones=0, **style):
    """The notes one after another; a "." is a rest."""
    return sum(
        instrument(pitch(note, semitones), **style).at(index * step) for index, note in enumerate(notes.split()) if note != "."
    )


def chord(instrument, notes, **style):
    """The notes together, lightly strummed and about as loud as one."""
    return run(instrument, notes, 0.012, **style) * (len(notes.split()) ** -0.5)


def repeat(recipe, count, step):
    return sum(recipe.at(index * step) for index in range(count))


def scatter(instrument, notes, count, seconds, fade=0.6):
    """Notes picked by chance and strewn over the time, fading by that share."""
    chance, pitches = random.Random(f"{notes}{count}{seconds}"), _pitches(notes)
    moments = [0.0] + [(index + chance.random()) / count for index in range(1, count)]
    return sum((instrument(chance.choice(pitches)) * chance.uniform(0.6, 1) * (1 - fade * it)).at(it * seconds) for it in moments)
