"""The kinds of customer, and the statuses that make some of them special."""
from dataclasses import dataclass, field

HEARTS = 3
USUAL_DECAY = (0.07, 0.10, 0.13)  # Hearts a second at green, yellow and red.
VIP_DECAY = (0.08, 0.09, 0.10)


@dataclass(frozen=True)
class Kind:
    look: str  # Its figure is person_<look>.
    gender: str
    tip: int
    decay: tuple = USUAL_DECAY
    status: str = ""
    speed: float = 2.4
    extra: dict = field(default_factory=dict)  # Further fields of its CustomerInfo.


def _celebrity(**influence):
    return {"rareAppearance": "true", **influence}


def _vip(look, gender, tip, status):
    return Kind(f"vip_{look}", gender, tip, VIP_DECAY, status, extra={"rareAppearance": "true"})


def vip_prefab_key(name):
    """The template that a VIP walks in as, which also names its model in the collection book."""
    return name.lower()


VIPS = {
    "Rich": _vip("rich", "Male", 45, "Rich"),
    "Politician": _vip("politician", "Male", 35, "Politician"),
    "Trainer": _vip("trainer", "Female", 35, "Trainer"),
    "Star": _vip("star", "Female", 40, "Star"),
    "Royal": _vip("royal", "Female", 50, "Royal"),
}

KINDS = {
    "SpaRegular": Kind("customer_0", "Female", 27),
    "OfficeWorker": Kind("customer_1", "Male", 28, (0.08, 0.10, 0.13)),
    "Granny": Kind("customer_3", "Female", 22, (0.07, 0.11, 0.13), speed=2),
    "GamerGirl": Kind("customer_6", "Female", 30, (0.07, 0.11, 0.13)),
    "Karen": Kind("customer_4", "Female", 25, (0.09, 0.13, 0.17)),
    "Athlete": Kind("customer_2", "Female", 26, speed=2.8),
    "Influencer": Kind("customer_7", "Female", 30, (0.12, 0.14, 0.16),
                       extra=_celebrity(patienceInfluence=1.1, rewardInfluence=0.3)),
    "Actor": Kind("customer_5", "Male", 30, extra=_celebrity(patienceInfluence=0.8)),
    "Dirty": Kind("dirty", "Male", 32, status="Dirty"),
    "Smelly": Kind("smelly", "Male", 32, status="Smelly", extra={"immuneToNegativeEffects": "true"}),
    "Sleepy": Kind("sleepy", "Female", 30, speed=2),
    "Grumpy": Kind("grumpy", "Male", 34, status="Grumpy"),
    "Indecisive": Kind("indecisive", "Female", 32, status="Indecisive"),
    "PetOwnerA": Kind("pet_owner_a", "Female", 34, status="PetOwner", extra={"companionType": "PetA"}),
    "PetOwnerB": Kind("pet_owner_b", "Female", 34, status="PetOwner", extra={"companionType": "PetB"}),
    "Toddler": Kind("parent", "Female", 36, status="Toddler", extra={"companionType": "Toddler"}),
    **VIPS,
}

_OFF_AT_FIRST = {"isToggleEffect": "true", "initialActiveState": "false"}

# Name: effect type, amount, additional amount, flags.
STATUSES = {
    "Smelly": ("IncreaseOtherCustomerDecaySpeedPercentage", 50, 0, {"isToggleEffect": "true", "hasSatisfiedAnimation": "true"}),
    "Dirty": ("LeftDirtOnStations", 2, 0, {"isAffectingWaitingStation": "true", "hasSatisfiedAnimation": "true"}),
    "Grumpy": ("IncreaseOtherCustomerDecaySpeedPercentage", 40, 0, _OFF_AT_FIRST),
    "Indecisive": ("RandomizeItemRequest", 0.6, 1.5, _OFF_AT_FIRST),
    "PetOwner": ("CompanionOccupyStation", 1.5, 0, _OFF_AT_FIRST),
    "Toddler": ("IncreaseTargetCustomerDecaySpeedPercentage", 60, 1, _OFF_AT_FIRST),
    "Rich": ("BonusTipsOnExit", 100, 0, {}),
    "Politician": ("RestoreAllPatienceOnExit", 8, 0, {}),
    "Trainer": ("GivePlayerBoostSpeedOnExit", 1.5, 12, {}),
    "Star": ("GiveFasterStationsServicePercentageOnExit", 30, 15, {}),
    "Royal": ("LeftBonusMultiplyIncome", 2, 0, {}),
    "RichTrail": ("LeftBonusMultiplyIncome", 1.5, 0, {}),
    "PoliticianTrail": ("LeftBonusSlowerPatienceDecayPercentage", 50, 0, {}),
    "TrainerTrail": ("LeftBonusPlayerBoostSpeedSec", 1.4, 3, {}),
    "StarTrail": ("LeftBonusFasterServicePercentage", 30, 0, {}),
}
# In the experiment on their powers, these VIPs leave a bonus on stations in place of a parting gift.
TRAILS = {name: f"{name}Trail" for name in VIPS if f"{name}Trail" in STATUSES}
