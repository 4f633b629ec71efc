"""The voices of customers and their companions."""

from sounds.motifs import *


def syllables(vowel, notes, step):
    def syllable(note):
        return puff(1500, 0.03) * 0.12 + voice(vowel, (note * 1.06, note * 0.94), step * 0.75).at(0.015)

    return run(syllable, notes, step)


for speaker, octave in (("Male", 3), ("Female", 4)):
    def tune(letters):
        return " ".join(f"{letter}{octave}" for letter in letters)

    dry(SOFT, **{
        # Glad voices end higher than they start; a fall would sound let down.
        f"{speaker}_Happy1": voice("a", tune("CEAG"), 0.5),
        f"{speaker}_Happy2": voice("m", tune("DD"), 0.15) + voice("m", tune("EAG"), 0.3).at(0.19),
        f"{speaker}_Hmm1": voice("m", tune("DCDG"), 0.45),
        f"{speaker}_Hmm2": voice("m", tune("FGDC"), 0.5),
    })

bark = voice("a", "D4 A4 C4", 0.12) + puff(900, 0.08) * 0.25

dry(
    SOFT,
    customerstatus_perfume=repeat(puff(4500, 0.16), 2, 0.2) + sparkle(0.35).at(0.3),
    customerstatus_station_dirty=thud("A2") + puff(600, 0.18) * 0.6 + bubbles(4, 0.25, "E3 G3 A3").at(0.06) * 0.6,
    customerstatus_dirt_cleaner=repeat(whoosh(0.17, 1200, 2600), 3, 0.17) + slide("C6 G6", 0.08).at(0.5) * 0.3 + sparkle(0.25).at(0.58),
    customerstatus_grumpy_warning=voice("m", "D3 E3 A2", 0.3, vibrato=0.04) + puff(700, 0.16).at(0.26) * 0.3,
    customerstatus_grumpy_cry=syllables("a", "A4 G4", 0.2) + voice("a", "A4 G4 D4", 0.6, vibrato=0.04).at(0.42),
    customerstatus_sleep=whoosh(0.7, 250, 500) + voice("m", "G2 A2", 0.6).at(0.1) * 0.3 + slide("G5 C5", 0.6, attack=0.2).at(0.85) * 0.15,
    customerstatus_indecisive_randomize=run(marimba, "C5 G5 D5 A5 E5 G5 D5 . C6", 0.065, ring=0.5),
    customerstatus_companion_exclamation=slide("G5 E6", 0.09) * 0.6 + glass("E6").at(0.08),
    customerstatus_pet_barking=repeat(bark, 2, 0.2),
    customerstatus_pet_meowing=voice("i", "C5 G5", 0.2) * 0.7 + voice("a", "F5 G5 E5 B4", 0.45).at(0.12),
    customerstatus_pet_owner_whistle=slide("C6 G6", 0.16, attack=0.03) + slide("D6 A6 E6", 0.32, attack=0.03).at(0.2),
    customerstatus_toddler_laughing=syllables("a", "E5 G5 E5 D5 C5 C5", 0.12),
    customerstatus_toddler_hehe=syllables("e", "G5 E5", 0.14),
)

ringing(
    CLEAR,
    customerstatus_vip_enter=fanfare("C5 C5", "G4 C5 E5", step=0.09, hold=0.55),
    customerstatus_vip_buff=glissando(0.03) + sparkle(0.6).at(0.2),
    customerstatus_vip_perform=run(keys, "E5 G5 A5 . G5 C6", 0.12, ring=0.4) + run(bass, "C3 . G3 . C3", 0.15, ring=0.6) * 0.5,
)
