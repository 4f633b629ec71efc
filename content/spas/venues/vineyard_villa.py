"""A terracotta villa between the vines."""

from kit.drawn_icons import grapes
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Vineyard Villa", "ぶどう畑のヴィラ", "Villa des Vignes"),
    emblem=grapes,
    level_count=40,
    manager_level=190,
    palette=Palette(main="#B5527E", accent="#9BC25B", wood="#B9824F", wall="#FBE3C0", floor="#EDC3A0", outside="#B5C96F"),
    plan="hall",
    flooring="tiles",
    decor=["barrel", "cypress", "flower_bush"],
    treatments=["FacialScrub", "BodyWrap", "VinoBath"],
    items=["Elixir", "GrapeSoda", "Salad", "GrapeIceCream", "AvocadoSalad"],
    traits=["Indecisive", "Smelly", "Toddler"],
)
