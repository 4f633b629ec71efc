"""The two looping tunes. A bar is its chord and eight quavers of melody."""

from rules import sound
from synth import *

# The bass's root and fifth, then the voicing.
CHORDS = {
    "C": ("C2 G2", "E4 G4 B4 D5"),
    "C6": ("C2 G2", "E4 G4 A4 C5"),
    "Dm": ("D2 A2", "D4 F4 A4 C5"),
    "Em": ("E2 B2", "D4 E4 G4 B4"),
    "F": ("F2 C3", "C4 E4 F4 A4"),
    "G": ("G2 D3", "D4 E4 G4 B4"),
    "Gsus": ("G2 D3", "D4 F4 G4 C5"),
    "Am": ("A2 E2", "C4 E4 G4 A4"),
}

LOBBY = """
    C    E5 .  .  G5 .  .  D5 .
    Am   C5 .  .  .  .  .  A4 C5
    F    E5 .  .  C5 .  .  A4 .
    Gsus D5 .  .  .  .  .  .  .
    C    E5 .  .  G5 .  .  A5 .
    Em   G5 .  .  E5 .  .  D5 E5
    Dm   F5 .  .  E5 .  .  C5 .
    Gsus D5 .  .  .  .  .  .  .
    F    A5 .  .  C6 .  .  A5 .
    Em   G5 .  .  .  .  .  E5 G5
    Dm   A5 .  .  F5 .  .  D5 .
    Am   E5 .  .  .  .  .  .  .
    F    C5 .  E5 .  A5 .  G5 .
    Em   E5 .  .  G5 .  .  D5 .
    Dm   C5 .  .  A4 .  .  C5 .
    Gsus D5 .  .  .  .  .  .  .
"""

LEVEL_VERSE = """
    C6   E5 .  G5 .  A5 G5 .  E5
    Am   .  .  C5 D5 E5 .  .  .
    Dm   F5 .  A5 .  F5 E5 .  D5
    G    .  .  B4 C5 D5 .  .  .
    C6   E5 .  G5 .  A5 G5 .  C6
    Am   .  .  A5 G5 E5 .  .  .
    Dm   F5 .  E5 D5 .  A4 .  C5
    Gsus D5 .  .  .  .  .  .  .
"""

LEVEL_BRIDGE = """
    F    A5 .  .  A5 .  G5 F5 .
    Em   G5 .  .  E5 .  .  .  .
    Dm   F5 .  .  F5 .  E5 D5 .
    C6   E5 .  .  G5 .  .  .  .
    F    A5 .  .  C6 .  A5 G5 .
    Am   E5 .  .  C5 .  .  D5 E5
    Dm   F5 .  D5 .  A4 .  C5 .
    G    D5 .  .  .  G4 .  A4 B4
"""


def bars(score):
    for line in score.strip().splitlines():
        name, melody = line.split(maxsplit=1)
        yield *CHORDS[name], melody


def lobby_bar(bass_notes, voicing, melody, quaver):
    low, second, third, high = voicing.split()
    return (
        run(kalimba, melody, quaver, ring=3) * 0.6
        + run(harp, f"{low} {second} {third} {high} . {third} {second} .", quaver, ring=2) * 0.2
        + run(pad, voicing, 0, semitones=-12, seconds=quaver * 10) * 0.09
        + run(bass, bass_notes, quaver * 5, ring=2) * 0.35
    )


def level_bar(bass_notes, voicing, melody, quaver, lead):
    root, fifth = bass_notes.split()
    stab = chord(keys, voicing, ring=0.3)
    shaker = puff(6000, 0.05) * 0.03 + (puff(5200, 0.08) * 0.06).at(quaver)
    return (
        run(lead, melody, quaver, ring=1.5) * 0.55
        + (stab.at(quaver) + stab.at(quaver * 4) * 0.7 + stab.at(quaver * 6)) * 0.22
        + run(bass, f"{root} . . {fifth} {fifth} . . {root}", quaver, ring=0.7) * 0.45
        + repeat(shaker, 4, quaver * 2)
        + run(wood, ". . G5 . . G5 . .", quaver) * 0.08
    )


def tune(name, played_bars, quaver, tail):
    whole = sum(bar.at(index * 8 * quaver) for index, bar in enumerate(played_bars))
    # The root scene holds the music, so it lives in the bundle that is never reloaded.
    sound(name, whole.room(0.2, tail).loop(len(played_bars) * 8 * quaver).level(0.085), bundle="core")


LOBBY_QUAVER = 30 / 78
LEVEL_QUAVER = 30 / 112
LEVEL_FORM = ((LEVEL_VERSE, marimba), (LEVEL_VERSE, kalimba), (LEVEL_BRIDGE, marimba))

tune("BGM_lobby", [lobby_bar(*bar, LOBBY_QUAVER) for bar in bars(LOBBY)], LOBBY_QUAVER, tail=1.4)
tune("BGM_gameplay", [level_bar(*bar, LEVEL_QUAVER, lead) for score, lead in LEVEL_FORM for bar in bars(score)], LEVEL_QUAVER, tail=0.7)
