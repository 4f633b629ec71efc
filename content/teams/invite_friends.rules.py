"""The invite milestones of the friends window: each friend who starts playing on the player's invitation opens one."""
from rules import *
from spas.enums import currency

LOOSE = 0  # PlayerCurrencyContainer::ContainerType


def loose(*items):
    return [{"Type": LOOSE, "Items": list(items)}]


# The first row is no milestone.
MILESTONES = [loose()] + [
    loose(currency("Gems", 10), currency("Coins", 500)),
    loose(currency("Gems", 15), currency("BoostCoins", 1)),
    loose(currency("Gems", 20), currency("Coins", 1000)),
    loose(currency("Gems", 25), currency("BoostStationSpeed", 1), currency("Coins", 1500)),
    loose(currency("Gems", 40), currency("BoostAssistantSpeed", 2), currency("Coins", 3000)),
]
table("inviteFriendsDBs", [{"id": number, "rewards": rewards} for number, rewards in enumerate(MILESTONES)])
