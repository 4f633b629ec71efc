"""A spa's room and its camera, for the saga's spas and the event spa's themes."""

import math

from spas.floor_plan import BACK_WALL, DEPTH, FACING_CAMERA, LINE_PLACES, LINE_SPACING, FloorPlan
from spas.markup import colours, tag, template
from spas.scenery import decor_places, scenery
from spas.view import FIELD_OF_VIEW, PITCH, camera_position

AISLE = 0.9
# The heroine waits in the open floor before the counters, where no station hides her and she hides none.
HOME_BEFORE_COUNTERS = 1.5


def camera(floor):
    return tag("Camera", component="PhysicsRaycaster DynamicCameraPhysics", tag="MainCamera", raycaster=".",
               draggingCustomerLayerMask="Station", fieldOfView=FIELD_OF_VIEW, nearClip=5, farClip=80,
               backgroundColor=floor.spa.palette.outside, rotation=(PITCH, 0, 0), position=camera_position(floor))


def placed(kind, x, z, yaw=FACING_CAMERA, **attributes):
    return tag(kind, position=(x, 0, z), rotation=(0, yaw, 0), **attributes)


def register_line(floor):
    register = floor.register
    yaw = math.radians(register.yaw)
    return placed("RegisterLine", register.x + 0.9 * math.sin(yaw), register.z + 0.9 * math.cos(yaw), floor.line_side * (90 + floor.line_bend),
                  count=LINE_PLACES, spacing=LINE_SPACING)


def room(floor):
    spa, door = floor.spa, floor.zones["door"].x
    return tag(
        "Node",
        scenery(floor),
        placed("SpaDoor", door, BACK_WALL, **colours(spa.palette)),
        tag("StationSpawner", *(placed("StationSpot", spot.x, spot.z, spot.yaw, type=spot.station) for spot in floor.spots())),
        register_line(floor),
        placed("StaffSpot", floor.zones["items"].x, floor.zones["items"].z - HOME_BEFORE_COUNTERS, staff="staff_heroine"),
        placed("StaffSpot", floor.zones["A"].x, AISLE, staff=f"staff_manager_{spa.index}"),
        placed("VIPStage", *floor.stage, radius=0.3),
        *(placed("NavMeshObstacle", x, z, extent=(0.8, 0.6)) for _, x, z in decor_places(floor)),
        tag("BoundsObject", extent=(floor.width - 3, 4, DEPTH - 2)),
        tag("NavMeshSurface", extent=(floor.width, DEPTH)),
        tag("BoxCollider", name="Floor", layer="Floor", center=(0, -0.05, 0), extent=(90, 0.1, 70)),
    )
