"""The design assets that the root scene holds: station infos, managers, and the order of the saga with its scripts."""

from rules import xml
from spas import lessons
from spas.items import ITEMS
from spas.levels import SUB_LEVELS, levels_of
from spas.markup import tag, template
from spas.saga import SPAS
from spas.spa import HEATED_BY
from spas.station_tables import icon_key
from spas.treatments import TREATMENTS
from tutorials.catalogue import TUTORIALS, premium_manager

HEROINE = "assistant_heroine"
REMINDER_SECONDS = 0.3
MANAGER_DELAY_SECONDS = 0.3


def info(kind, station, *children, name=None, **fields):
    name = name or station
    return f"info_{name}", tag(kind, *children, name=f"info_{name}", type=station, stationIconKey=icon_key(name), **fields)


def treatment_info(treatment):
    tasks = (tag("stationTasks", type=task, reminderIconStartKey=icon_key("Attention"), reminderIconEndKey=icon_key("Attention"))
             for task in treatment.tasks + treatment.variations)
    return info("CustomerStationInfo", treatment.station, *tasks, reminderTime=REMINDER_SECONDS, playerAssistAtStart=True,
                playerAssistAtEnd=bool(treatment.pace.finish))


def counter_info(station, item, base=""):
    return info("ItemStationInfo", station, name=item, itemStartDelay=0.3, producedItemType=item, requiredItemType=base or None,
                itemMakingAssistant=HEROINE, itemPickUpAssistant=HEROINE)


def station_infos():
    checkout = tag("stationTasks", type="Register", reminderIconStartKey=icon_key("CashRegister"), reminderIconEndKey=icon_key("CashRegister"))
    return dict([
        info("WaitingStationInfo", "Waiting", tag("patienceRewardArrive", hearts=3)),
        info("CustomerStationInfo", "CashRegister", checkout, isRegister=True, playerAssistAtStart=True),
        info("GarbageBinStationInfo", "TrashCan"),
        info("ActivationStationInfo", "CustomerStatusPerfume", needsAssistant=True, startAssistant=HEROINE),
        info("ActivationStationInfo", "CustomerStatusDirtCleaner", startAssistant=HEROINE),
        counter_info("CustomerStatusPetFood", "PetFood"),
        counter_info("CustomerStatusBalloon", "ToddlerBalloon"),
        *(info("InteractionStationInfo", machine, statusEffect="FreezeDebuff", affectedStation=heated,
               activeStatusIconKey=icon_key("Cold"), inactiveStatusIconKey=icon_key(machine)) for machine, heated in HEATED_BY.items()),
        *map(treatment_info, TREATMENTS.values()),
        *(counter_info(item.station, item.name, item.base) for item in ITEMS.values()),
    ])


def manager_info(spa):
    return tag("AssistantInfo", name=f"assistant_manager_{spa.index}", assistantName=f"Manager_{spa.index}", id=spa.index + 1,
               stationsToAssist=spa.treatments[0].station, isPremium=spa.index > 0, actionDelay=MANAGER_DELAY_SECONDS,
               shrugDuration=0.3, queueUISpriteKey="kit_disc_sky")


def location(spa):
    """Plain levels share their data: one asset before the manager joins, and one after."""
    def data(name, has_manager, script=""):
        staff = HEROINE + f" assistant_manager_{spa.index}" * has_manager
        assets[name] = tag("LevelData", script, name=name, assistantInfos=staff, skipActionsIfAlreadyCompleted=True)
        return name

    assets, levels = {}, []
    for level in levels_of(spa):
        has_manager, script = level.number >= spa.manager_level, lessons.script(level)
        plain = data(f"level_of_spa_{spa.index}" + "_with_manager" * has_manager, has_manager)
        first = data(f"level_{level.number}", has_manager, script) if script else plain
        levels.append(tag("UpperLevels", SubLevels=" ".join([first] + [plain] * (SUB_LEVELS - 1))))
    return "".join(assets.values()) + tag("LocationLevelData", *levels, name=f"levels_of_spa_{spa.index}", locationIndex=spa.index,
                                          startingLevelIndex=spa.first_level)


infos = station_infos()
managers = " ".join(f"assistant_manager_{spa.index}" for spa in SPAS)
xml("".join([
    *infos.values(),
    *map(manager_info, SPAS),
    *map(location, SPAS),
    tag("LocationSequenceData", name="LocationSequenceData", Locations=" ".join(f"levels_of_spa_{spa.index}" for spa in SPAS)),
    template("SpaDesigns", tag("DBService", stations=" ".join(infos), assistants=f"{HEROINE} assistant_cleaner {managers}",
                               tutorialActions=" ".join(f"steps_{name}" for _, name, *_ in TUTORIALS),
                               tutorialActionsPremiumManager=" ".join(f"steps_{premium_manager(spa.index)[0]}" for spa in SPAS))),
]), bundle="core")
