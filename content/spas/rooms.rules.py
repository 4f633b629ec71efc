"""Each spa's room and camera."""

from rules import xml
from spas.floor_plan import FloorPlan
from spas.markup import template
from spas.room_builder import camera, room
from spas.saga import SPAS

for spa in SPAS:
    floor = FloorPlan(spa)
    xml(template("main_location", room(floor)) + template("camera_location", camera(floor)), bundle=f"location_{spa.index}")
