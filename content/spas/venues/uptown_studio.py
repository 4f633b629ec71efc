"""A smart hair studio above the city."""

from kit.drawn_icons import skyline
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Uptown Studio", "アップタウン・スタジオ", "Studio des Beaux Quartiers"),
    emblem=skyline,
    level_count=25,
    manager_level=26,
    palette=Palette(main="#F08BB0", accent="#7C8CE8", wood="#E3C29B", wall="#E2E5FC", floor="#F6E7D6", outside="#B9C6DC"),
    plan="studio",
    flooring="planks",
    decor=["floor_lamp", "plant", "folding_screen"],
    treatments=["HairCut", "HairWash", "DeepCleansing"],
    items=["Coffee", "Cream", "Collagen"],
    traits=["Sleepy", "Dirty"],
    opens={"Cream": 3, "DeepCleansing": 8, "Collagen": 13},
)
