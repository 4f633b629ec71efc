"""A deck over a turquoise lagoon."""

from kit.drawn_icons import shell
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Coral Cove", "サンゴの入り江", "Crique de Corail"),
    emblem=shell,
    level_count=40,
    manager_level=272,
    palette=Palette(main="#35C4CF", accent="#FF8A73", wood="#DDB079", wall="#FFF3D6", floor="#FAE6B8", outside="#6FD6E6"),
    plan="gallery",
    flooring="planks",
    decor=["palm", "parasol", "flower_bush"],
    treatments=["ShellMassage", "TropicalFruitFacial", "SandBathTherapy"],
    items=["Collagen", "CoconutWater", "PineappleJuice", "IceCoconutWater", "Pastry", "SeabreezeCandle"],
    traits=["Grumpy", "Smelly", "Toddler"],
)
