"""A peach-coloured club by the marina."""

from kit.drawn_icons import motor_boat
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Riviera Club", "リヴィエラ・クラブ", "Club Riviera"),
    emblem=motor_boat,
    level_count=60,
    manager_level=422,
    palette=Palette(main="#FF9A7A", accent="#46B9C9", wood="#E0BC8A", wall="#FFEBD9", floor="#FDF3E3", outside="#7CD0D9"),
    plan="court",
    flooring="tiles",
    decor=["parasol", "palm", "fountain"],
    treatments=["Massage", "FootMassage", "Pool SaltPool", "HairCut"],
    items=["Juice", "Cake", "Perfume"],
    traits=["Dirty", "Toddler", "PetOwnerA"],
    machine="WaterPump",
)
