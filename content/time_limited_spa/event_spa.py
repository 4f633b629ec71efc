"""The event spa in each of its themes: a room of its own, twenty levels in four blocks of five, a milestone chest at the
end of each block and the grand prize at the last. Everything else follows from the saga's rules for a spa."""

from typing import Callable, NamedTuple

from kit.drawn_icons import circus_tent, festive_tree, pumpkin, snowflake, turkey

from spas.enums import CURRENCY
from spas.spa import Palette, Spa

LEVEL_COUNT = 20
LEVELS_PER_CHEST = 5
GRAND_PRIZE_CHEST = 2  # The chest type of the last chest.
# Its levels are designed as the saga's levels from here would be: the event opens at level 80.
FIRST_SAGA_LEVEL = 81
# Its prices are those of a spa of the middle of the saga.
PRICE_INDEX = 8


class French(NamedTuple):
    """A spa's French name as a sentence takes it: with its article, which a title leaves out ("Offre du Pavillon des
    Moissons", "Le Pavillon des Moissons a fermé"), and a verb or a possessive that agrees with it."""
    name: str
    plural: bool = False

    @property
    def the(self):
        return ("les " if self.plural else "le ") + self.name

    @property
    def The(self):
        return ("Les " if self.plural else "Le ") + self.name

    @property
    def of(self):
        return ("des " if self.plural else "du ") + self.name

    @property
    def to(self):
        return ("aux " if self.plural else "au ") + self.name

    def agrees(self, singular, plural):
        return plural if self.plural else singular


class Theme(NamedTuple):
    id: str  # As the schedule names it; its bundles and copy keys are made from it.
    emblem: Callable  # The drawing on its coins, its badge and its map.
    ground: str  # The colour of its map's land.
    spa: Spa
    plural_in_french: bool = False  # "Les Sources", "Les Bains"; the others take "le".

    @property
    def bundle(self):
        return self.id.lower()

    @property
    def french(self):
        return French(self.spa.names[2], self.plural_in_french)


def _spa(names, **design):
    spa = Spa(names=names, level_count=LEVEL_COUNT, manager_level=FIRST_SAGA_LEVEL + LEVEL_COUNT, **design)
    spa.index, spa.map_id, spa.first_level, spa.file = PRICE_INDEX, 0, FIRST_SAGA_LEVEL, "content/time_limited_spa/event_spa.py"
    return spa


THEMES = [
    Theme("Halloween", pumpkin, "#5B4A7A", _spa(
        ("Pumpkin Hollow", "パンプキン・ホロウ", "Creux des Citrouilles"), emblem=pumpkin,
        palette=Palette(main="#7A4FA3", accent="#FF8A2A", wood="#6B4A3A", wall="#EADCF2", floor="#D9C3E6", outside="#3E2F5B"),
        plan="gallery", flooring="planks", decor=["lantern", "cypress", "folding_screen"],
        treatments=["BodyScrub", "Keratin", "BlueLight"],
        items=["ProYogurt", "Croissant", "MineralWater", "ChocCroissant", "AromaCandle"], traits=["Grumpy"])),
    Theme("Thanksgiving", turkey, "#E8B86A", _spa(
        ("Harvest Lodge", "ハーベスト・ロッジ", "Pavillon des Moissons"), emblem=turkey,
        palette=Palette(main="#C8652E", accent="#7FA33A", wood="#9A6A3C", wall="#FBEBD3", floor="#EFD2A6", outside="#D9A55B"),
        plan="hall", flooring="planks", decor=["barrel", "flower_bush", "floor_lamp"],
        treatments=["FacialScrub", "BodyWrap", "VinoBath"],
        items=["Elixir", "GrapeSoda", "Salad", "GrapeIceCream", "AvocadoSalad"], traits=["Smelly"])),
    Theme("Christmas", festive_tree, "#E9F3FA", _spa(
        ("Snowglobe Springs", "スノードーム・スプリングス", "Sources de la Boule à Neige"), emblem=snowflake,
        palette=Palette(main="#C8323C", accent="#2E8B57", wood="#8A5A3C", wall="#FFF4EC", floor="#F1E3D7", outside="#CFE6F5"),
        plan="baths", flooring="tiles", decor=["pine", "lantern", "barrel"],
        treatments=["Sauna", "HotTowel", "ColdWater"],
        items=["ChocolateBun", "RedBerries", "CinnamonBun", "HandBalm"], traits=["Sleepy"]), plural_in_french=True),
    Theme("General1", circus_tent, "#E4D7F5", _spa(
        ("Carnival Baths", "カーニバル・バス", "Bains du Carnaval"), emblem=circus_tent,
        palette=Palette(main="#8E6BD8", accent="#FFC23C", wood="#C99A6B", wall="#FFF3E6", floor="#F3DDF0", outside="#C9B6EE"),
        plan="gallery", flooring="mats", decor=["palm", "parasol", "flower_bush"],
        treatments=["ShellMassage", "TropicalFruitFacial", "SandBathTherapy"],
        items=["Collagen", "CoconutWater", "PineappleJuice", "Watermelon"], traits=["Grumpy"]), plural_in_french=True),
]


def currency_item(kind, count, id=0):
    return {"type": CURRENCY[kind], "count": count, "id": id}


def chest_rewards(chest, last):
    """What the chest after each block holds; the grand prize holds the most, and a piece of furniture."""
    if last:
        items = [currency_item("Gems", 60), currency_item("Coins", 3000), currency_item("BoostAssistantSpeed", 2),
                 currency_item("Furniture", 1, -1)]
    else:
        items = [currency_item("Gems", 10 + 5 * chest), currency_item("Coins", 500 * chest),
                 currency_item(("BoostCoins", "BoostStationSpeed", "BoostAssistantSpeed")[chest % 3], 1)]
    return [{"Type": 0, "Items": items}]
