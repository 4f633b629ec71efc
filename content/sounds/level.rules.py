"""A level's course: patience, service, checkout and the result."""

from sounds.motifs import *

dry(
    SOFT,
    customer_sit=thud("E3", 0.13) + puff(500, 0.16) * 0.5,
    bubble_thinking=run(pop, "C5 E5 A5", 0.08),
    tick_tock=(wood("A5") + wood("E5").at(0.5)).loop(1.0),
    pick_up_smoothie=glass("G6") * 0.5 + run(pop, "G4 D5", 0.05),
    pick_up_brush=whoosh(0.11, 1500, 3500) * 0.7 + wood("G5").at(0.07),
    **numbered("patience_warning", (run(marimba, f"{it} {it} . {it} {it}", 0.09, ring=0.5) for it in ("A4", "B4", "D5"))),
    **numbered("patience_meter_down", (run(kalimba, it, 0.1) for it in ("E5 D5", "D5 B4", "C5 A4", "A4 F4"))),
    **numbered("patience_run_out", (
        run(marimba, "E4 D4 A3", 0.12, semitones=shift) + voice("m", (pitch("C4", shift), pitch("F3", shift)), 0.35).at(0.24) * 0.7
        for shift in (0, -2, 3, -5, 5)
    )),
)

ringing(
    SOFT,
    **numbered("patience_meter_up", (run(kalimba, it, 0.06) for it in ("C5 E5", "D5 G5", "E5 A5", "G5 C6", "A5 D6"))),
    **numbered("customer_arrive", (run(bell, it, 0.17) for it in ("E5 C5", "G5 E5"))),
    **numbered("service_finished_alert", (bell(it) + glass(pitch(it, 12)).at(0.05) * 0.3 for it in ("G5", "A5", "C6", "D6", "E6"))),
    thumb_up=pop("G5") + run(glass, "C6 G6", 0.06).at(0.04),
)

# A chain of checkouts climbs through the four notes of one set.
REGISTER_SETS = ("C5 E5 G5 C6", "D5 G5 A5 D6", "E5 G5 C6 E6", "G5 A5 C6 G6")
for set_number, notes in enumerate(REGISTER_SETS, 1):
    for step, note in enumerate(notes.split(), 1):
        till = latch() * 0.5 + bell(note).at(0.08) + coins(2 + step, 0.12 + 0.05 * step).at(0.12) * 0.7
        ringing(CLEAR, **{f"SFX_cash_register_{set_number:02}_{step}": till})

ringing(
    CLEAR,
    SFX_Combox2=run(bell, "G5 C6", 0.06),
    SFX_Combox3=run(bell, "G5 C6 E6", 0.06) + sparkle(0.25).at(0.12),
    SFX_Combox4=run(bell, "G5 C6 E6 G6", 0.06) + chord(horn, "C5 E5", seconds=0.4).at(0.18) * 0.6 + sparkle().at(0.18),
    level_finished_fails=run(keys, "E5 D5 C5", 0.22, ring=0.4) + chord(keys, "F3 C4 A4", ring=0.6).at(0.66),
    Talvenia_Lose=voice("o", "A4 G4 E4 D4", 0.6) + run(marimba, "A4 G4 E4", 0.2) * 0.3,
    Talvenia_Win=voice("o", "G4 C5", 0.18) + voice("o", "C5 G5 E5", 0.42).at(0.2) + sparkle().at(0.25) * 0.6,
)

ringing(FESTIVE, level_finished_success=fanfare("G4 C5 E5 G5 . E5", "C4 G4 E5 G5", step=0.1, hold=1.0))


# Treatments swell and fade, so that they can be played once or looped.
def water(seconds):
    return Noise((900, 1300, 1000), seconds, 0.9, 0.25, 0.3) * 0.5 + bubbles(round(seconds * 12), seconds - 0.1) * 0.4


def hum(note, seconds):
    return slide(note, seconds, harmonics=(1, 0.4, 0.15), attack=0.3, release=0.3, vibrato=0.004)


snip = whoosh(0.05, 2500, 5000) + coin("E7", 0.25).at(0.04) * 0.3

dry(
    FAINT,
    making_coffee=water(1.5) * 0.5 + hum("G2", 1.5) * 0.15 + bubbles(12, 1.3, "C4 D4 E4 G4"),
    making_haircut=(repeat(snip, 3, 0.17) + repeat(snip, 2, 0.17).at(0.8)).loop(1.5),
    making_bath=water(2.0) + bubbles(10, 1.8, "C4 E4 G4") * 0.6,
    making_uv=hum("C3", 1.8) + hum("G4", 1.8) * 0.2,
    Station_Massage=(repeat(thud("G3", 0.08) + thud("E3", 0.08).at(0.14), 3, 0.28) + whoosh(0.7, 400, 800, 400).at(0.85)).loop(1.6),
    Station_Facial=repeat(whoosh(0.45, 1200, 2200, 1400), 3, 0.5) + bubbles(4, 1.3, "C6 D6 E6") * 0.25,
    Station_HairWash=water(1.8) + repeat(whoosh(0.2, 2000, 3000), 6, 0.28) * 0.3,
    Station_HairWashBlowout=Noise((500, 1100, 950, 1100, 600), 1.8, 0.9, 0.3, 0.4) + hum("G3", 1.8) * 0.08,
    Station_DeepCleaning=whoosh(1.7, 2500, 3600, 2200) * 0.6 + bubbles(22, 1.5, "A5 C6 D6 E6") * 0.35,
    Station_TLS_General1_StationD=water(1.6) * 0.5 + scatter(kalimba, "C5 D5 G5 A5", 4, 1.1) * 0.4,
)
