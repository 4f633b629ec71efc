"""A windmill in the tulip fields."""

from kit.drawn_icons import tulip
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Tulip Mill", "チューリップの風車", "Moulin aux Tulipes"),
    emblem=tulip,
    level_count=60,
    manager_level=786,
    palette=Palette(main="#F2803D", accent="#4F8FDB", wood="#C9985F", wall="#E3EEFA", floor="#F7EAD2", outside="#9BD47A"),
    plan="cloister",
    flooring="mats",
    decor=["flower_bush", "barrel", "floor_lamp"],
    treatments=["LagerBath", "Massage", "HerbalSauna", "RelaxingPod"],
    items=["CheesePlater", "Lemonade", "StroopWaffle", "IceLemonade"],
    traits=["Sleepy", "Dirty", "Toddler", "Indecisive"],
)
