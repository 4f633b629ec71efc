"""Every station at its three looks, the items on counters and in hand, and the managers."""

from rules import xml
from spas.markup import tag, template
from spas.saga import SPAS
from spas.spa import LOOKS
from spas.station_builder import MANAGER_LOOKS, general_templates, spa_templates

for look in LOOKS:
    xml("".join(general_templates(look)), bundle="location_general")
    for spa in SPAS:
        xml("".join(spa_templates(spa, look)), bundle=f"location_{spa.index}")

for spa in SPAS:
    manager = tag("Staff", kind=f"Manager_{spa.index}", person=f"person_manager_{spa.index % MANAGER_LOOKS}")
    xml(template(f"staff_manager_{spa.index}", manager), bundle=f"location_{spa.index}")
