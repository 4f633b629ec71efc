"""A stately home with a rose garden."""

from kit.drawn_icons import rose
from spas.spa import Palette, Spa

SPA = Spa(
    names=("Rose Manor", "バラの館", "Manoir des Roses"),
    emblem=rose,
    level_count=60,
    manager_level=726,
    palette=Palette(main="#D9668A", accent="#5FA88A", wood="#A8744F", wall="#DDEBDA", floor="#F2E4D2", outside="#8CC47C"),
    plan="court",
    flooring="planks",
    decor=["flower_bush", "cypress", "column"],
    treatments=["FacialScrub", "HairCut", "SteamSauna", "TherapyThrone"],
    items=["RoyalJelly", "Scones", "EnglishTea", "StrawberryScones", "AppleCider"],
    traits=["Grumpy", "Smelly", "PetOwnerB"],
)
