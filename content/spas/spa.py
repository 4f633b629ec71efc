"""What a file in venues/ says about its spa, and what follows from that."""

from typing import NamedTuple

from spas.items import ITEMS
from spas.treatments import offered

LOOKS = range(3)  # A station looks finer as it is upgraded.
LEVELS_BETWEEN_OPENINGS = 3

# The level of the saga at which each kind of difficult customer first comes, and the tool that comes with it.
TRAIT_DEBUTS = {"Sleepy": 21, "Dirty": 35, "Smelly": 45, "Grumpy": 55, "Indecisive": 74, "PetOwnerA": 85, "Toddler": 122, "PetOwnerB": 157}
TOOL_OF_TRAIT = {
    "Dirty": "CustomerStatusDirtCleaner",
    "Smelly": "CustomerStatusPerfume",
    "PetOwnerA": "CustomerStatusPetFood",
    "PetOwnerB": "CustomerStatusPetFood",
    "Toddler": "CustomerStatusBalloon",
}

# Machines that must be kept running, and the station whose customers freeze when they stop.
HEATED_BY = {"Heater": "HotTub", "ModernHeater": "HeatBath", "WaterPump": "Pool"}


class Palette(NamedTuple):
    main: str
    accent: str
    wood: str
    wall: str
    floor: str
    outside: str


class Spa:
    """`treatments` and `items` are listed in the order in which they open. `opens` overrides a station's level."""

    index = first_level = map_id = file = None  # Set by the saga.

    def __init__(self, *, names, emblem, level_count, manager_level, palette, plan, flooring, decor, treatments, items,
                 traits=(), machine="", opens=None):
        self.names, self.emblem, self.level_count, self.manager_level = names, emblem, level_count, manager_level
        self.palette, self.plan, self.flooring, self.decor = palette, plan, flooring, decor
        self.treatments = [offered(tasks) for tasks in treatments]
        self.items = [ITEMS[name] for name in items]
        self.traits, self.machine = traits, machine
        self._opens = opens or {}

    @property
    def last_level(self):
        return self.first_level + self.level_count - 1

    def trait_level(self, trait):
        """The level of this spa, from 1, at which the trait starts to come."""
        return max(TRAIT_DEBUTS[trait] - self.first_level + 1, 1)

    @property
    def tools(self):
        return list(dict.fromkeys(TOOL_OF_TRAIT[trait] for trait in self.traits if trait in TOOL_OF_TRAIT))

    def openings(self):
        """Each station with the level of this spa, from 1, at which it appears."""
        treatments, items = [it.station for it in self.treatments], [it.station for it in self.items]
        levels = dict.fromkeys(["Waiting", "CashRegister", *treatments[:2], items[0], "TrashCan"], 1)
        later = sorted([*enumerate(items[1:]), *enumerate(treatments[2:])], key=lambda entry: entry[0])
        for turn, station in enumerate([station for _, station in later] + [self.machine] * bool(self.machine), 1):
            levels[station] = turn * LEVELS_BETWEEN_OPENINGS
        for trait in self.traits:
            if trait in TOOL_OF_TRAIT:
                levels.setdefault(TOOL_OF_TRAIT[trait], self.trait_level(trait))
        return levels | self._opens
