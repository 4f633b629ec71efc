"""A country house in lavender fields."""

from kit.drawn_icons import lavender
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Lavender House", "ラベンダーの館", "Maison Lavande"),
    emblem=lavender,
    level_count=40,
    manager_level=151,
    palette=Palette(main="#9F8BE8", accent="#F7A6C4", wood="#E0C39E", wall="#EDE4FB", floor="#F8EEDF", outside="#B7A8E0"),
    plan="gallery",
    flooring="planks",
    decor=["flower_bush", "floor_lamp", "fountain"],
    treatments=["BodyScrub", "Keratin", "BlueLight"],
    items=["ProYogurt", "Croissant", "MineralWater", "ChocCroissant", "AromaCandle"],
    traits=["Grumpy", "Dirty", "PetOwnerB"],
)
