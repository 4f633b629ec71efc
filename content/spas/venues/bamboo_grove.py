"""A quiet inn among bamboo."""

from kit.drawn_icons import bamboo
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Bamboo Grove", "竹林の宿", "La Bambouseraie"),
    emblem=bamboo,
    level_count=20,
    manager_level=48,
    palette=Palette(main="#7DBB63", accent="#F2705F", wood="#C9975F", wall="#F6EFD6", floor="#E9DDAE", outside="#86BF7C"),
    plan="gallery",
    flooring="mats",
    decor=["bamboo", "zen_stones", "lantern"],
    treatments=["Reflexology", "FacialScrub", "Pedicure"],
    items=["Matcha", "ProYogurt", "GoulashSoup"],
    traits=["Sleepy", "Smelly", "Grumpy"],
    opens={"GoulashSoup": 10},
)
