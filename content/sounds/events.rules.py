"""Offers, live events and home decoration."""

from sounds.motifs import *

dry(
    SOFT,
    chainedoffer_check=run(marimba, "G5 D6", 0.05, ring=0.6),
    chainedoffer_slide=whoosh(0.28, 700, 1700, 900),
    chainedoffer_newitem=pop("D5") + kalimba("A5").at(0.05),
    homedecor_placing_decoration=thud("G3", 0.1) + wood("C5").at(0.02) + glass("G6").at(0.1) * 0.25,
    SFX_finish_furniture_spawn=puff(800, 0.18) * 0.6 + pop("G4", 0.1) + sparkle(0.3).at(0.08),
    SFX_TLS_levelup_bar=run(marimba, "C5 D5 E5 G5 A5 C6 D6 E6", 0.07, ring=0.6),
)

ringing(
    CLEAR,
    chainedoffer_popup=reveal("C5 G5 E5 C6"),
    chainedoffer_floatingreward=slide("G4 G5", 0.45, attack=0.15, vibrato=0.015) * 0.3 + sparkle(0.5),
    chainedoffer_unlock=latch() + run(bell, "A5 E6", 0.07).at(0.14) * 0.7,
    chainedoffer_newitem_special=pop("D5") + run(bell, "A5 C6 E6", 0.06).at(0.05) + sparkle().at(0.15),
    managerbundle_popup=reveal("G4 C5 E5 G5", horn, 0.09),
    scheduled_offer_popup=reveal("E5 G5 A5 C6", marimba),
    dollardash_start_end=reveal("G5 G5 C6", marimba, 0.1) + coins(8, 0.5).at(0.3),
    dollardash_milestone=run(bell, "E5 A5 C6", 0.07) + coins(6, 0.35).at(0.12),
    lo_winstreak=run(marimba, "C5 E5 G5 A5", 0.07) + bell("C6").at(0.28),
    lo_winstreak_intro=reveal("C5 C5 G5 . E5 G5", horn, 0.1),
    lo_winstreakbuff_intro=reveal("A4 C5 E5 A5 C6", kalimba),
    lo_winstreakbuff_open_lid=lid() + (pop("C5") + sparkle()).at(0.3),
    lo_winstreakbuff_milestone=rise(0.2) + chord(bell, "G5 C6 E6").at(0.16) + sparkle(0.4).at(0.2),
    lo_sparush_intro=reveal("C5 D5 E5 G5 E5 G5 A5 C6", marimba, 0.055),
    endless_level_prelevel=reveal("C5 G5 D5 A5 E5 C6", harp, 0.08),
    SFX_TLS_teaser=chord(pad, "A3 E4 C5", seconds=1.3) * 0.5 + run(kalimba, "A5 E5 G5 D5 E5 A5", 0.13) * 0.7,
    minigame_affirmation=run(kalimba, "E5 G5 C6", 0.07) + glass("E6").at(0.21) * 0.5,
    homedecor_enter_room=latch() * 0.6 + chord(keys, "C4 G4 B4 E5", ring=0.5).at(0.18),
    homedecor_get_decoration=pop("G4") + run(harp, "E5 G5 D6", 0.07).at(0.05),
    SFX_home_decor_get_furniture=thud("G3") * 0.6 + run(kalimba, "C5 G5 C6 E6", 0.07) + sparkle(0.3).at(0.2),
    SFX_home_decor_ribbon_finish=whoosh(0.3, 900, 3200) * 0.7 + chord(bell, "E5 G5 C6").at(0.25) + sparkle().at(0.3),
)

ringing(
    FESTIVE,
    chainedoffer_allclaimed=fanfare("C5 D5 E5", "C5 E5 G5", step=0.09),
    dollardash_milestone_final=fanfare("G4 A4 C5", "G4 C5 E5") + coins(16, 1.0).at(0.33),
    lo_winstreak_grandprize=fanfare("C4 E4 G4 C5 . G4 C5", "C4 G4 E5 G5", step=0.1, hold=1.2) + coins(10, 0.9).at(0.7),
    homedecor_room_completed=glissando() + fanfare("A4 D5", "G4 C5 E5", step=0.14).at(0.2),
)
