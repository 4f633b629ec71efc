"""A room's shell, decoration and surroundings, as one merged model."""

import itertools
import random

from art import darker, lighter, mix
from spas.floor_plan import BACK_ROW, BACK_WALL, DEPTH, FACING_CAMERA, FRONT_ROW
from spas.markup import colours, tag
from spas.view import under_hand_buttons

GROUND_LEVEL = -0.35
WALL_HEIGHT, PARAPET_HEIGHT = 2.8, 1
TALL_DECOR = ("palm", "bamboo", "floor_lamp", "folding_screen", "column", "cypress", "pine", "parasol")
GARDEN_DECOR = ("palm", "bamboo", "cypress", "pine", "cactus", "flower_bush", "parasol", "zen_stones")
BOARD_SIZES = {"tiles": (1, 1), "planks": (2.5, 0.5), "mats": (3, 1.5)}


def _model(thing, palette, x, z, y=0, yaw=FACING_CAMERA, **more):
    return tag(f"model_{thing}", position=(x, y, z), rotation=(0, yaw, 0), **colours(palette), **more)


def _patch(x, y, z, width, depth, colour):
    return tag("Quad", position=(x, y, z), rotation=(90, 0, 0), size=(width, depth), color=colour)


def _floor(floor):
    palette, flooring = floor.spa.palette, floor.spa.flooring
    length, breadth = BOARD_SIZES[flooring]
    shade = mix(palette.floor, palette.wood, 0.2)
    chance = random.Random(floor.spa.index)
    yield tag("Box", size=(floor.width + 0.4, 0.4, DEPTH + 0.4), position=(0, -0.22, 0), round=0.08, color=palette.wood)
    yield _patch(0, -0.01, 0, floor.width, DEPTH, mix(palette.floor, palette.wood, 0.4))
    for row in range(round(DEPTH / breadth)):
        shift = 0 if flooring == "tiles" else row % 2 * length / 2
        for column in range(int(floor.width / length) + 2):
            left, right = (min(max((column + side) * length - shift, 0), floor.width) for side in (0, 1))
            amount = chance.random() if flooring == "planks" else (row + column) % 2
            if right > left:
                yield _patch((left + right - floor.width) / 2, 0, (row + 0.5) * breadth - DEPTH / 2, right - left - 0.03, breadth - 0.03,
                             mix(palette.floor, shade, amount))


def _rugs(floor):
    """Each treatment's corner has a rug, which also shows where a second one will stand."""
    palette = floor.spa.palette
    for name, zone in floor.zones.items():
        if name in floor.treatments or name == "seats":
            colour = palette.accent if name == "seats" else palette.main
            depth, z = (2, zone.z + 0.4) if name == "seats" else (2.75, zone.z)
            for inset, y, tint in ((0, 0.001, 0.55), (0.2, 0.003, 0.8)):
                yield tag("Box", size=(zone.width - 0.1 - inset, 0.002, depth - inset), position=(zone.x, y, z), round=0, corner=0.5 - inset / 2,
                          color=lighter(colour, tint))


def _walls(floor):
    palette = floor.spa.palette

    def wall(width, height, x, z, yaw):
        return tag("model_wall", width=width, height=height, main=palette.wall, accent=lighter(palette.main, 0.35), position=(x, 0, z),
                   rotation=(0, yaw, 0))

    side_height = PARAPET_HEIGHT if floor.plan.is_open_air else WALL_HEIGHT
    yield wall(floor.width + 0.48, WALL_HEIGHT, 0, BACK_WALL, FACING_CAMERA)
    for side in (-1, 1):
        x = side * floor.width / 2
        yield wall(DEPTH / 3, side_height, x, DEPTH / 3, -side * 90)
        yield wall(DEPTH * 2 / 3, PARAPET_HEIGHT, x, -DEPTH / 6, -side * 90)


def _wall_hangings(floor):
    hangings = itertools.cycle(("wall_shelf", "window", "picture", "window"))
    for name, zone in floor.zones.items():
        if zone.z == BACK_ROW and name != "door":
            count = round(zone.width / 2)
            for turn in range(count):
                thing = ("picture", "window")[turn == 1] if name == "seats" else next(hangings)
                yield _model(thing, floor.spa.palette, zone.x + (turn + 0.5 - count / 2) * zone.width / count, BACK_WALL)


def decor_places(floor):
    """(thing, x, z) for the ornaments that stand on the floor. Tall ones keep to the sides, where they hide nothing, and
    none stands where the widest screen puts the level's hand buttons over it."""
    for thing, x, z in _decor_spots(floor):
        if not under_hand_buttons(floor, x, z):
            yield thing, x, z


def _decor_spots(floor):
    decor = floor.spa.decor
    taken = [(spot.x, spot.z) for spot in floor.spots()] + [floor.stage]
    low = itertools.cycle([thing for thing in decor if thing not in TALL_DECOR] + ["towel_cabinet", "coffee_table"])
    for side in (-1, 1):
        yield decor[0], side * (floor.width / 2 - 0.6), FRONT_ROW - 0.7
        yield decor[1] if decor[1] != "fountain" else decor[2], side * (floor.width / 2 - 0.5), FRONT_ROW + 0.55
    count = int((floor.width - 4) / 1.9)
    for x in ((turn - (count - 1) / 2) * 1.9 for turn in range(count)):
        if all(abs(x - other_x) > 1.6 or other_z > FRONT_ROW for other_x, other_z in taken):
            yield next(low), x, FRONT_ROW - 0.7


def _surroundings(floor):
    palette, chance = floor.spa.palette, random.Random(floor.spa.index)
    yield _patch(0, GROUND_LEVEL, 10, 90, 70, palette.outside)
    for _ in range(70):
        size = chance.uniform(0.8, 2.6)
        tone = lighter(palette.outside, 0.12) if chance.random() < 0.6 else darker(palette.outside, 0.05)
        yield tag("Cylinder", size=(size * 1.5, 0.002, size), round=0, color=tone,
                  position=(chance.uniform(-17, 17), GROUND_LEVEL + chance.uniform(0.002, 0.03), chance.uniform(-9, 13)))
    plants = [thing for thing in floor.spa.decor if thing in GARDEN_DECOR] or ["plant"]
    places = [(side * (floor.width / 2 + chance.uniform(1.1, 2.2)), z) for side in (-1, 1) for z in range(-3, 8, 2)]
    places += [(x, BACK_WALL + chance.uniform(2, 3.5)) for x in range(-int(floor.width / 2), int(floor.width / 2) + 1, 3)]
    for x, z in places:
        yield _model(chance.choice(plants), palette, x, z, GROUND_LEVEL, FACING_CAMERA + chance.uniform(-30, 30), scale=chance.uniform(1.1, 1.6))


def scenery(floor):
    palette = floor.spa.palette
    ornaments = [_model(thing, palette, x, z) for thing, x, z in decor_places(floor)]
    stage = _model("vip_stage", palette, *floor.stage, scale=(1, 0.5, 1))
    return tag("Model", *_surroundings(floor), *_floor(floor), *_rugs(floor), *_walls(floor), *_wall_hangings(floor), *ornaments, stage,
               name="Scenery", merge=True)
