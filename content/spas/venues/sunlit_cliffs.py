"""White terraces above a blue sea."""

from kit.drawn_icons import sailboat
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Sunlit Cliffs", "陽だまりの崖", "Falaises du Soleil"),
    emblem=sailboat,
    level_count=50,
    manager_level=312,
    palette=Palette(main="#3F84DE", accent="#F277AE", wood="#E5D3B5", wall="#FFFFFF", floor="#EDEBE6", outside="#62B8EC"),
    plan="cloister",
    flooring="tiles",
    decor=["column", "flower_bush", "parasol"],
    treatments=["SantoriniHairCut", "SantoriniMassage", "FootMassage", "Pool"],
    items=["Watermelon", "Lemonade", "Grape", "LemonadeCocktail", "GreeceSalad"],
    traits=["Indecisive", "Dirty", "PetOwnerB"],
)
