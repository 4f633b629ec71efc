"""Buttons, rewards, the map and the shop."""

from sounds.motifs import *

dry(
    SOFT,
    default_click=pop("E5", 0.05) + wood("C6") * 0.4,
    close_btn=run(marimba, "G5 C5", 0.05, ring=0.5),
    pop_sound=pop("G5"),
    general_pop_sound=pop("C5", 0.09) + pop("G5").at(0.03) * 0.4,
    SFX_card_swipe=whoosh(0.16, 1200, 3800) + wood("A5").at(0.13) * 0.3,
    gem_counting=run(glass, "C6 E6 D6 G6 E6 A6 G6 C7", 0.06),
    single_gem=glass("E6", 1.4) + glass("C7").at(0.03) * 0.4,
    SFX_CurrencyGoesIntoHUD=coin("C7") * 0.6 + pop("C6", 0.05),
)

ringing(
    CLEAR,
    affirmative_btn=run(marimba, "E5 A5", 0.07),
    play_btn=pop("C5") + run(kalimba, "C5 G5 C6", 0.06),
    buy_btn=run(marimba, "G5 C6", 0.06) + coins(4, 0.18).at(0.05),
    shop_btn=pop("D5") + bell("A5", 0.6).at(0.04) * 0.7,
    **numbered("button_start", (run(marimba, notes, 0.07) for notes in ("C5 E5 G5", "D5 G5 A5", "E5 G5 C6"))),
    open_shop=run(bell, "E6 C6 E6 C6", 0.08, ring=0.8) * 0.5 + rise(0.2),
    open_spa_map=whoosh(0.4, 600, 1800, 900) * 0.6 + run(harp, "G4 C5 D5 G5", 0.08).at(0.1),
    open_location=glissando() + chord(pad, "C4 G4 E5").at(0.15) * 0.5,
    get_reward=run(bell, "C5 E5 G5 C6", 0.07) + sparkle().at(0.2),
    ad_for_reward=run(kalimba, "G5 E5 G5 C6", 0.09) + coins(5, 0.3).at(0.3),
    booster_effect=slide("C4 G4 C6", 0.35, vibrato=0.02, vibrato_rate=18) * 0.5 + rise() + (bell("C6") + sparkle()).at(0.28),
    station_upgrade=repeat(wood("E5"), 3, 0.09) + (run(bell, "G5 C6 E6", 0.06) * 0.7 + sparkle()).at(0.3),
    prelevel_upgrade_reminder=run(kalimba, "A5 C6 . A5 C6", 0.09),
    SFX_whatsnew_popup=reveal("D5 G5 A5 D6", kalimba),
    daily_login_break=puff(1500, 0.12) + thud("G3") + scatter(wood, "E5 A5 C6 D6", 6, 0.2) + run(bell, "G5 C6", 0.08).at(0.22) * 0.7,
    unlock_spa=latch() + (glissando(0.05) + bell("E6").at(0.5) * 0.6).at(0.15),
    unlock_spa_curtain=whoosh(1.1, 350, 1400, 600) + scatter(wood, "A5 C6 D6", 12, 0.9) * 0.15,
    unlock_spa_chest_open=lid() + (chord(bell, "C5 G5 E6") + coins(9, 0.6) + sparkle(0.7)).at(0.32),
)

ringing(
    FESTIVE,
    unlock_spa_reveal=glissando(0.03) + fanfare("E4 G4 C5 D5", "C4 G4 C5 E5", hold=1.2).at(0.1),
    VIP_Unlock=fanfare("G4 . G4 G4", "E4 A4 C5 E5", step=0.08),
    manager_join_single=fanfare("E4 G4", "E4 G4 C5", hold=0.6),
    manager_join_bundle=fanfare("C4 E4 G4 . E4 G4", "G4 C5 E5", step=0.09),
)


def rocket(note):
    burst = thud("G2", 0.3) + puff(900, 0.45, 0.7) * 0.7 + scatter(lambda it: puff(it, 0.015), "C7 G7 C8", 16, 0.6).at(0.12) * 0.3
    return slide((pitch(note), pitch(note, 12)), 0.35, attack=0.15) * 0.1 + burst.at(0.38)


ringing(
    SOFT,
    fireworks=rocket("G5") + rocket("C6").at(0.45) * 0.7 + rocket("A5").at(0.8) * 0.8,
    applause=scatter(lambda it: puff(it, 0.045, 2), "A5 C6 D6 F6 G6 B6", 150, 2.2, fade=0.95),
)
