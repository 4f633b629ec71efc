"""A log cabin in the snow."""

from kit.drawn_icons import fir_tree
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Aurora Lodge", "オーロラ・ロッジ", "Chalet des Aurores"),
    emblem=fir_tree,
    level_count=40,
    manager_level=233,
    palette=Palette(main="#5A9BC9", accent="#E8605A", wood="#C48F5C", wall="#E9CBA3", floor="#F3E2C8", outside="#E3F0FA"),
    plan="baths",
    flooring="planks",
    decor=["pine", "lantern", "barrel"],
    treatments=["Sauna", "HotTowel", "ColdWater", "Acupuncture"],
    items=["ChocolateBun", "RedBerries", "CinnamonBun", "HandBalm"],
    traits=["Sleepy", "Dirty", "PetOwnerA"],
)
