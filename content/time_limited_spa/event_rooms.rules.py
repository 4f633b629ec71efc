"""Each theme's room, camera, stations and staff, in its location bundle, built as the saga builds a spa's."""

from rules import xml
from spas.floor_plan import FloorPlan
from spas.markup import tag, template
from spas.room_builder import camera, room
from spas.spa import LOOKS
from spas.station_builder import MANAGER_LOOKS, general_templates, spa_templates
from time_limited_spa.event_spa import THEMES

for theme in THEMES:
    spa, bundle = theme.spa, f"tls_location_{theme.bundle}"
    floor = FloorPlan(spa)
    xml(template("main_location", room(floor)) + template("camera_location", camera(floor)), bundle=bundle)
    # The event's level takes every station from its own bundle, the bin and the tools too.
    for look in LOOKS:
        xml("".join(spa_templates(spa, look)) + "".join(general_templates(look)), bundle=bundle)
    # The room has a place for a manager, as every spa's has; no level of the event lists one, so none stays.
    manager = tag("Staff", kind=f"Manager_{spa.index}", person=f"person_manager_{spa.index % MANAGER_LOOKS}")
    xml(template(f"staff_manager_{spa.index}", manager), bundle=bundle)
