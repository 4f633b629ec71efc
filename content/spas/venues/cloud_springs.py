"""A glass retreat high in the mist."""

from kit.drawn_icons import cloud
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Cloud Springs", "雲の泉", "Sources des Nuages"),
    emblem=cloud,
    level_count=60,
    manager_level=362,
    palette=Palette(main="#6CC7C0", accent="#A99BF0", wood="#CFC6BC", wall="#E6F3F7", floor="#F1F1F4", outside="#C4DDF2"),
    plan="hall",
    flooring="mats",
    decor=["zen_stones", "bamboo", "floor_lamp"],
    treatments=["VichyShower", "FloatTherapy FloatAromaTherapy", "HeatBath"],
    items=["Yogurt", "SaladChopper", "Granola", "Smoothie"],
    traits=["Sleepy", "Smelly", "Grumpy"],
    machine="ModernHeater",
)
