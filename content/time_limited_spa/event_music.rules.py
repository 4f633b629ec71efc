"""Each theme's own music for its lobby and its levels, and the chime of its windows: the same soft band as the saga's
tunes, in the theme's key and lead instrument."""

from rules import sound
from synth import *
from time_limited_spa.event_spa import THEMES

# A theme's key, and the lead that carries its melody: bells for the winter, a harp for the harvest.
VOICE = {"Halloween": (-3, glass), "Thanksgiving": (2, harp), "Christmas": (0, bell), "General1": (5, marimba)}

LOBBY = (("C2 G2", "E5 . G5 . A5 . G5 ."), ("A2 E2", "C5 . E5 . D5 . . ."), ("F2 C3", "A4 . C5 . F5 . E5 ."),
         ("G2 D3", "D5 . . B4 . . . ."), ("C2 G2", "G5 . E5 . C6 . A5 ."), ("A2 E2", "E5 . . C5 . . D5 ."),
         ("F2 C3", "F5 . A5 . G5 . E5 ."), ("G2 D3", "D5 . . . . . . ."))
LEVEL = (("C2 G2", "E5 G5 A5 G5 E5 . C5 ."), ("F2 C3", "F5 A5 C6 A5 F5 . E5 ."), ("A2 E2", "E5 . C5 E5 A5 . G5 ."),
         ("G2 D3", "D5 . B4 D5 G5 . . ."))
LOBBY_QUAVER, LEVEL_QUAVER = 30 / 74, 30 / 116


def bar(lead, root, melody, quaver, shift, busy):
    played = run(lead, melody, quaver, semitones=shift, ring=2) * 0.55 + run(bass, f"{root} . . .", quaver * 2, semitones=shift, ring=2) * 0.35
    if busy:
        played += repeat(puff(6000, 0.05) * 0.03, 4, quaver * 2) + run(wood, ". . G5 . . G5 . .", quaver, semitones=shift) * 0.07
    return played


def tune(name, bars, quaver, bundle, tail):
    whole = sum(bar_.at(index * 8 * quaver) for index, bar_ in enumerate(bars))
    sound(name, whole.room(0.2, tail).loop(len(bars) * 8 * quaver).level(0.085), bundle=bundle)


for theme in THEMES:
    shift, lead = VOICE[theme.id]
    bundle = f"tls_{theme.bundle}"
    tune("BGM_TLS_lobby", [bar(lead, root, melody, LOBBY_QUAVER, shift, False) for root, melody in LOBBY * 2], LOBBY_QUAVER, bundle, 1.4)
    tune("BGM_TLS_gameplay", [bar(lead, root, melody, LEVEL_QUAVER, shift, True) for root, melody in LEVEL * 3], LEVEL_QUAVER, bundle, 0.7)
    sound("SFX_TLS_teaser", (chord(pad, "A3 E4 C5", seconds=1.2) * 0.4 + run(lead, "A5 E5 G5 D5 E5 A5", 0.12, semitones=shift) * 0.6)
          .room().level(0.11), bundle=bundle)
