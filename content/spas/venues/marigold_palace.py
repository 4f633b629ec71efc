"""A palace court hung with garlands."""

from kit.drawn_icons import elephant
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Marigold Palace", "マリーゴールド宮殿", "Palais des Œillets"),
    emblem=elephant,
    level_count=60,
    manager_level=482,
    palette=Palette(main="#F59B31", accent="#D9488F", wood="#B5794A", wall="#FFD9C2", floor="#F9E2BC", outside="#8FC47A"),
    plan="terrace",
    flooring="tiles",
    decor=["lantern", "fountain", "palm"],
    treatments=["MukhaLepa", "Shirodara", "Pedicure"],
    items=["StarFruit", "Ayurveda", "MangoLassi", "PassionFruit", "ChaiTea"],
    traits=["Indecisive", "Smelly", "Sleepy"],
)
