"""Old thermal baths under yellow arches."""

from kit.drawn_icons import temple
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Grand Thermae", "大温泉宮", "Les Grands Thermes"),
    emblem=temple,
    level_count=40,
    manager_level=111,
    palette=Palette(main="#4FA8DE", accent="#F2B84B", wood="#D6B88C", wall="#FFF0C9", floor="#E4F0F4", outside="#A5D29A"),
    plan="baths",
    flooring="tiles",
    decor=["column", "fountain", "plant"],
    treatments=["ThermalTreatment", "EyebrowWaxing", "BubbleBath"],
    items=["GoulashSoup", "Lemonade", "Pastry", "IceLemonade"],
    traits=["Smelly", "Sleepy", "Toddler"],
    machine="Heater",
)
