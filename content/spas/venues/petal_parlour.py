"""A first small parlour in a garden."""

from kit.drawn_icons import blossom
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Petal Parlour", "花びらサロン", "Salon des Pétales"),
    emblem=blossom,
    level_count=15,
    manager_level=11,
    palette=Palette(main="#4FC9BA", accent="#FF8F80", wood="#D9A56F", wall="#CDEFE7", floor="#FBE8D0", outside="#A8DC8C"),
    plan="parlour",
    flooring="tiles",
    decor=["plant", "flower_bush", "floor_lamp"],
    treatments=["Massage", "HairCut", "Facial"],
    items=["Smoothie"],
    opens={"HairCut": 2, "Smoothie": 4, "TrashCan": 4, "Facial": 7},
)
