"""What the sounds share. All are tuned to C major, like the music, so that any two of them agree when they overlap."""

import rules
from synth import *

FAINT, SOFT, CLEAR, FESTIVE = 0.035, 0.07, 0.11, 0.15


def dry(loudness, **recipes):
    for name, recipe in recipes.items():
        rules.sound(name, recipe.level(loudness))


def ringing(loudness, **recipes):
    dry(loudness, **{name: recipe.room() for name, recipe in recipes.items()})


def numbered(prefix, recipes):
    return {f"{prefix}_{number:02}": recipe for number, recipe in enumerate(recipes, 1)}


def sparkle(seconds=0.5):
    return scatter(glass, "C7 D7 E7 G7 A6 G6", round(seconds * 18), seconds) * 0.25


def coins(count, seconds):
    return scatter(coin, "G6 A6 C7 D7 E7", count, seconds) * 0.5


def bubbles(count, seconds, notes="G4 A4 C5 D5 E5 G5 A5"):
    return scatter(pop, notes, count, seconds, fade=0.2)


def rise(seconds=0.3):
    return whoosh(seconds, 400, 2400) * 0.5


def glissando(step=0.04):
    return run(harp, "C4 E4 G4 A4 C5 D5 E5 G5 A5 C6", step) * 0.45


def fanfare(lead_in, final_chord, step=0.11, hold=0.8):
    """Horns climb through the lead-in and land on a glittering chord."""
    landing = chord(horn, final_chord, seconds=hold) + chord(bell, final_chord, ring=1.3) * 0.6 + bass("C3") * 0.5 + sparkle(hold)
    return (run(horn, lead_in, step) + run(marimba, lead_in, step) * 0.5) * 0.7 + landing.at(len(lead_in.split()) * step)


def reveal(notes, instrument=bell, step=0.07):
    """A window sweeps in and a little phrase presents it."""
    return rise(0.22) + (run(instrument, notes, step) * 0.7 + sparkle(0.4).at(step * 2)).at(0.14)


def latch():
    return wood("G5") + wood("D5").at(0.07) + puff(2500, 0.03) * 0.4


def lid():
    return latch() + slide("G3 D4", 0.22, harmonics=(0.2, 0.2, 0.15, 0.1), vibrato=0.05, vibrato_rate=32).at(0.1)
