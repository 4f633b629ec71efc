"""A tiled courtyard in the dunes."""

from kit.drawn_icons import crescent_moon
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Moonlit Oasis", "月夜のオアシス", "Oasis au Clair de Lune"),
    emblem=crescent_moon,
    level_count=65,
    manager_level=662,
    palette=Palette(main="#5468D4", accent="#F5B942", wood="#C08850", wall="#F3CFA8", floor="#F7E6CB", outside="#EBCB8B"),
    plan="cloister",
    flooring="tiles",
    decor=["lantern", "palm", "fountain"],
    treatments=["SeaButterMassage", "OasisFloat", "HairWash", "BlackSoapMask"],
    items=["MyrrhPerfume", "SpiceCoffee", "OrganicChocolate", "CoconutWater", "FruitSalad"],
    traits=["Indecisive", "Dirty", "PetOwnerA"],
)
