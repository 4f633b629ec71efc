"""The rows that describe the way through the saga: maps, chests, gift boxes and the rewards for a new spa."""

from spas import economy
from spas.enums import currency
from spas.levels import levels_of
from spas.saga import BOX_LEVELS, CHESTS, MAPS, SPAS

LOOSE = 0  # PlayerCurrencyContainer::ContainerType. A box would be shown closed, in place of its items.
MINUTE = 60  # Unlimited energy is counted in seconds.
BOOSTERS = ("BoostAssistantSpeed", "BoostStationSpeed", "BoostCoins")
HELPERS = ("RestorePatienceHelper", "Freeze")


def _loose(*items):
    return [{"Type": LOOSE, "Items": list(items)}]


def _coins(spa, levels):
    """About as much as that many of the spa's levels pay."""
    return currency("Coins", round(levels * sum(map(economy.takings, levels_of(spa))) / spa.level_count / 50) * 50)


def map_rows():
    return [{"map": map_id, "visualStartIndex": spas[0].index, "visualEndIndex": spas[-1].index,
             "startSpaId": spas[0].index + 1, "endSpaId": spas[-1].index + 1, "available": True} for map_id, spas in MAPS.items()]


def chest_rows():
    def rewards(chest):
        spa = SPAS[chest.location]
        if chest.last_level == spa.last_level and spa is not SPAS[-1]:
            return _loose(currency("NextSpaIcon", 1))
        return _loose(_coins(spa, 1), currency("Gems", 10), currency(BOOSTERS[(chest.id - 1) % len(BOOSTERS)], 1))

    return [{"target": chest.keys, "rewards": rewards(chest)} for chest in CHESTS]


def chest_requirement_rows():
    return [{"data": [{"requiredChest": chest.id - 1} for chest in CHESTS if chest.location == spa.index for _ in range(chest.keys)]}
            for spa in SPAS]


def box_rows():
    gifts = (*BOOSTERS, *HELPERS)
    return [{"id": turn + 1, "level": level, "rewards": _loose(currency("Gems", 5), currency(gifts[turn % len(gifts)], 1))}
            for turn, level in enumerate(BOX_LEVELS)]


def _spa_gifts(spa):
    return [_coins(spa, 1), currency("Gems", 20), currency("InfiniteEnergy", 15 * MINUTE)]


def spa_reward_rows():
    return [{"rewards": _loose(*_spa_gifts(spa))} for spa in SPAS]


def location_complete_rows():
    return [{"location": spa.index, "rewards": _spa_gifts(spa)} for spa in SPAS]
