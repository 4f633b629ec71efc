"""The rows that describe a spa's stations: when they open, their upgrades and prices, and its manager."""

from spas import economy
from spas.enums import STATION, TASK, UPGRADE, currency


def icon_key(name):
    """The sprite that stands for a station or an item in request bubbles."""
    return f"request_{name}"


def unlock_row(spa):
    products = {it.station: it.name for it in spa.items} | {it.station: it.tasks[0] for it in spa.treatments}

    def tooltip(station, level):
        return icon_key(products[station]) if level > 1 and station in products else ""

    return {"location": spa.index, "unlockConfigs": [
        {"stationType": STATION[station], "unlockLevel": level, "tooltipIcon": tooltip(station, level)}
        for station, level in spa.openings().items()
    ]}


def _address(step):
    return {"stationType": STATION[step.station], "task": TASK[step.task], "upgradeGroup": step.group, "upgradeLevel": step.level}


def upgrade_row(spa):
    order, configs, score = list(spa.openings()), [], 0
    for step in economy.upgrade_steps(spa):
        score = score + economy.score(step) if step.level else 0
        configs.append({
            "location": spa.index,
            **_address(step),
            "upgrades": [{"stationUpgradeType": UPGRADE[name], "upgradeValue": value} for name, value in step.values.items()],
            "upgradePriorityNr": step.priority,
            "order": order.index(step.station),
            "recommendedLevel": step.due,
            "upgradeScore": score,
            "upgradeScoreIncrease": economy.score(step),
            "visualLevel": step.look,
        })
    return {"location": spa.index, "configs": configs}


def price_row(spa):
    return {"location": spa.index,
            "configs": [_address(step) | {"price": [currency("Coins", step.cost)]} for step in economy.upgrade_steps(spa)]}


def manager_row(spa):
    """The first manager comes with the story, and so belongs to no map's set."""
    return {"index": spa.index, "stationName": spa.treatments[0].station, "unlockLevel": spa.manager_level,
            "endLevel": spa.last_level, "worldIndex": spa.map_id if spa.index else 0}
