"""Every station of a spa at its three looks, and the items on its counters and in hand."""

import re

from spas.economy import COPIES
from spas.floor_plan import LINE_PLACES, LINE_SPACING, REGISTER_TURN, SEAT_SPACING, SEATS_BY_LOOK, FloorPlan
from spas.markup import colours, tag, template
from spas.spa import LOOKS
from spas.station_tables import icon_key
from spas.treatments import SHARED_STATIONS

MANAGER_LOOKS = 6
MACHINE_MODELS = {"Heater": "heater", "ModernHeater": "heater", "WaterPump": "water_pump"}
LONG_MODELS = ("massage_bed", "bath", "rain_bed", "steam_bed", "plunge_pool")

# The names that GetStationAssetName and GetAddressableKey give where they depart from their rule.
STATION_NAMES = {
    "PediMani": "pedicure_manicure", "Eyebrow": "eyebrows", "GoulashSoup": "goulash", "ShellMassage": "shellmassage",
    "SandBathTherapy": "sandbath_theraphy", "SantoriniHairCut": "santorini_haircut", "RoyalJelly": "item_royal_jelly",
    "AppleCider": "item_apple_cider", "Scones": "item_scone", "StrawberryJam": "item_strawberry_jam", "EnglishTea": "item_english_tea",
}
HAND_ITEM_NAMES = {"GoulashSoup": "goulash", "ChocCroissant": "croissant_choc", "PetFood": "petfood", "ToddlerBalloon": "toddlerballoon"}


def snake_case(name):
    return re.sub("(?<!^)([A-Z])", r"_\1", name).lower()


def station(kind, look, root):
    return template(f"station_{STATION_NAMES.get(kind) or snake_case(kind)}_{look}", root)


def item_templates(name, look, model, count=3, **colouring):
    return (template(f"station_item_{name.lower()}_{look}", tag("ItemView", item=name, model=model, level=look, count=count, **colouring))
            + template(f"hand_item_{HAND_ITEM_NAMES.get(name) or snake_case(name)}_{look}", tag(model, level=look, scale=1.3, **colouring)))


def treatment_station(spa, treatment, look):
    model = tag(f"model_{treatment.model}", level=look, **colours(spa.palette), **treatment.filling)
    effect = treatment.water or spa.palette.accent
    # The sign repeats the picture in the request bubble, so that one sees at a glance where a customer wants to go.
    is_shared = treatment.station in SHARED_STATIONS
    sign = tag("StationSign", sprite=icon_key(treatment.tasks[0]), wood=spa.palette.wood, position=(-1.35 if is_shared else -0.72, 0, 0.7))
    if is_shared:
        # The numbers of the heroine's stops stand at the side of each seat that looks away from the register, so that a
        # shared bath beside the register leaves the bubble of the one who pays clear, and near enough to the seat to keep
        # off the bath's sign. Its seats face the camera.
        mark = -0.3 * FloorPlan(spa).line_side
        return tag("MultiSeatStation", model, sign, type=treatment.station, count=COPIES[look], depth=2.2, effect=effect,
                   markX=mark)
    return tag("TreatmentStation", model, sign, type=treatment.station, depth=1.9 if treatment.model in LONG_MODELS else 1.4, effect=effect)


def spa_templates(spa, look):
    palette = colours(spa.palette)
    yield station("Waiting", look, tag("WaitingSeats", count=SEATS_BY_LOOK[look], spacing=SEAT_SPACING, level=look, **palette))
    floor = FloorPlan(spa)
    line = {"line": floor.line_side, "turn": REGISTER_TURN + floor.line_bend, "places": LINE_PLACES, "spacing": LINE_SPACING,
            "arrows": " ".join(["0.5"] * LINE_PLACES)}
    yield station("CashRegister", look, tag("RegisterStation", tag("model_register_desk", level=look, **palette), **line))
    for treatment in spa.treatments:
        yield station(treatment.station, look, treatment_station(spa, treatment, look))
    for item in spa.items:
        counter = tag("model_item_counter", level=look, machine=item.machine, fill=item.fill, **palette)
        yield station(item.station, look, tag("ItemCounter", counter, type=item.station))
        yield item_templates(item.name, look, f"model_item_{item.shape}", fill=item.fill, accent=spa.palette.accent)
    if spa.machine:
        yield station(spa.machine, look, tag("InteractionTool", tag(f"model_{MACHINE_MODELS[spa.machine]}", **palette), type=spa.machine))


def general_templates(look):
    yield station("TrashCan", look, tag("TrashBin", tag("model_trash_can")))
    yield station("CustomerStatusPerfume", look, tag("ActivationTool", tag("model_perfume_station")))
    yield station("CustomerStatusDirtCleaner", look, tag("CleanerHome", tag("model_cleaning_station")))
    for kind, model in (("CustomerStatusPetFood", "model_pet_food_station"), ("CustomerStatusBalloon", "model_balloon_stand")):
        yield station(kind, look, tag("ItemDispenser", tag(model), type=kind, shelf=0.55, shelfZ=0.16))
    yield item_templates("PetFood", look, "model_item_pet_food", count=1, fill="#A86B3C")
    yield item_templates("ToddlerBalloon", look, "Balloon", count=1, fill="#FF5C7A")
