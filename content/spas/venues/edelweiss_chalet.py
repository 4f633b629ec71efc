"""A chalet on a high meadow."""

from kit.drawn_icons import mountain
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Edelweiss Chalet", "エーデルワイス山荘", "Chalet Edelweiss"),
    emblem=mountain,
    level_count=60,
    manager_level=543,
    palette=Palette(main="#D9534F", accent="#6FAF7A", wood="#BF8A55", wall="#F7EBD7", floor="#E8CDA4", outside="#9CCF86"),
    plan="gallery",
    flooring="planks",
    decor=["pine", "flower_bush", "barrel"],
    treatments=["Massage", "Pedicure", "UvTanning", "VinoBath"],
    items=["ProYogurt", "AppleStrudel", "AromaCandle", "Elixir", "MineralWater"],
    traits=["Grumpy", "Dirty", "PetOwnerB"],
)
