"""An adobe ranch among red rocks."""

from kit.drawn_icons import cactus
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Cactus Canyon", "サボテン渓谷", "Canyon des Cactus"),
    emblem=cactus,
    level_count=60,
    manager_level=603,
    palette=Palette(main="#3DB8A5", accent="#F2793D", wood="#B9794C", wall="#F5C9A0", floor="#F3D9B5", outside="#E6A56E"),
    plan="court",
    flooring="mats",
    decor=["cactus", "zen_stones", "lantern"],
    treatments=["DeepCleansing", "Sauna", "MudBath", "ColdWater"],
    items=["MintTea", "AloeBalm", "CaesarSalad", "AgaveCocktail"],
    traits=["Sleepy", "Smelly", "Toddler"],
)
