"""What spas, stations and their upgrades are called."""

from rules import copy
from spas.fixtures import FIXTURES, TOOLS
from spas.items import ITEMS
from spas.saga import SPAS
from spas.treatments import SPECIALITIES, TREATMENTS


def worded(key, patterns, names):
    copy(key, *(pattern.replace("*", name) for pattern, name in zip(patterns, names)))


# The word joiner keeps the two letters of 用品 together, so that a long name does not leave 品 alone on a line.
SUPPLIES = ("* Supplies", "*用\u2060品", "Produits : *")
# A katakana word stays on one line, and a drink's name with the counter after it is one long katakana run: the
# invisible space between them lets a card break the name there rather than shrink it past reading.
COUNTER = ("* Counter", "*\u200bカウンター", "Comptoir : *")

for spa in SPAS:
    copy(f"name_chapter_{spa.index}", *spa.names)
    worded(f"title_chapter_{spa.index}", ("Spa *", "スパ*", "Spa *"), [str(spa.index + 1)] * 3)
    worded(f"description_chapter_{spa.index}", ("* is ready for its first guests!", "*がお客様をお待ちしています！", "* attend ses premiers clients !"), spa.names)
    for treatment in spa.treatments:
        if treatment.tasks[0] in SPECIALITIES:
            copy(f"title_{treatment.station}_Station_{spa.index}", *treatment.names)

for treatment in TREATMENTS.values():
    copy(f"title_{treatment.station}_Station", *treatment.names)
    for task in treatment.tasks:
        names = SPECIALITIES.get(task, {}).get("names", treatment.names)
        copy(f"title_{treatment.station}_{task}_Station", *names)
        worded(f"title_{treatment.station}_{task}_Item", SUPPLIES, names)

for item in ITEMS.values():
    if item.station == "Ice":  # One machine ices a different drink in each spa.
        copy("title_Ice_Station", "Ice Machine", "製氷機", "Machine à glaçons")
        copy(f"title_{item.name}_Item", *item.names)
    else:
        worded(f"title_{item.station}_Station", COUNTER, item.names)
        copy(f"title_{item.station}_Item", *item.names)

for station, (_, names) in FIXTURES.items():
    copy(f"title_{station}_Station", *names)
copy("title_Waiting_WaitingArea_Station", *FIXTURES["Waiting"][1])
copy("title_CashRegister_Register_Station", *FIXTURES["CashRegister"][1])

for tool, (_, names, description) in TOOLS.items():
    copy(f"title_{tool}_Station", *names)
    copy(f"desc_{tool}_Station", *description)
