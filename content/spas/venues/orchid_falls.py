"""A teak pavilion in the rainforest."""

from kit.drawn_icons import hibiscus
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Orchid Falls", "蘭の滝", "Cascade aux Orchidées"),
    emblem=hibiscus,
    level_count=40,
    manager_level=70,
    palette=Palette(main="#B07FE0", accent="#FFB347", wood="#B57E52", wall="#FFE9C7", floor="#EBCB9C", outside="#63BE8A"),
    plan="hall",
    flooring="planks",
    decor=["palm", "flower_bush", "lantern"],
    treatments=["LavaStoneMassage", "HeadMassage HeadOilMassage", "Pedicure"],
    items=["PapayaJuice", "HerbalTea", "SpiceTea", "PapayaSalad"],
    traits=["Dirty", "Indecisive", "PetOwnerA"],
)
