"""The pages of the saga map, one per spa, in the bundle of its map: a landscape of its own map (meadows, vineyards under
mountains, a coast, dunes, rose gardens) with a path of stepping stones through it, a pin on the path for every level,
the spa's house at the start and its chests on the way, each a stop of its own after the levels whose keys it takes.
Everything is placed by rule from the spa's level count, so a page grows with its spa."""

import math
import random
from typing import NamedTuple

from art import *
from pipeline.model import ContentError, Origin
from kit.drawn_icons import (butterfly, cactus, crescent_moon, dunes, fir_tree, flower_on_stalk, grapes, leafy_tree, mark, mountain,
                             mushroom, palm, parasol, pictured, rose, shell, sparkle, tulip, wave, wheat)
from rules import *
from spas.saga import CHESTS, MAPS, SPAS

HEIGHT = 2000            # Taller than the tallest screen, 2436 x 1827.
LEVEL_STEP = 210         # Between two pins along the path.
START = 760              # From the page's left edge to the first pin: room for the spa's house.
# From the spa's house to its first pin. While that pin is the player's, the map rests with it in the middle of the
# screen, and the house's Upgrade button must stand right of the lobby's left badges, which on the widest screens flow
# into a third column, about 650 in from the left edge.
HOUSE_BEFORE_FIRST_PIN = 330
END = 620                # From the last pin to the right edge: room for the way to the next map.
# On a map's last page the scroll stops at the page's end, and the last pin must still come to rest clear of the lobby's
# Play button, so this much room follows it: the gate, and the map's last offset, which keeps the pin left of Play.
END_OF_MAP = 1300
# The centre of the gate to the next map, from the last page's right edge: left of the lobby's badge columns, which
# reach about 600 in from the right edge on every screen when they flow into a second column, so that no badge stands
# over the next-map button.
GATE_FROM_RIGHT = 820
GATE_SIZE = 300
NEXT_MAP_BUTTON = (400, 116)
# The centre of the button back to the last map, under the first page's house: right of the lobby's first badge column,
# which reaches about 240 in from the left edge at its height and, on a 4:3 screen, down past the button once the event
# spa's badge has joined it; left of the first pin; and low enough to pass under the column's second row, where the
# event spa's badge stands below the free gems' on the widest screens.
BACK_FROM_LEFT = 540
BACK_Y = -330
NEXT_MAP_BUTTON_Y = -160
CHEST_REACH = 140        # Half a chest pin with its key counter, which must keep clear of the gate.
CHEST_HALF = 115         # Half a chest pin, across.
# A chest stands on the way between two pins, this far from each: clear of their marks, keys and bubbles.
CHEST_GAP = 250
CHEST_TOP = 195          # From a chest pin to the top of the hand that points at it when it can be opened.
COUNTER_BOTTOM = -153    # From a chest pin to the bottom of its key counter.
# The map scrolls sideways under the lobby's fixed buttons, so whatever stands above or below the way passes under one of
# them. On the shortest screen (2436 x 1125 units) the bar of counters and the settings take the top 200 units, and the
# round buttons and Play the bottom 240: a chest with its hand and its count keeps to the band between.
FREE_TOP = 1125 / 2 - 200
FREE_BOTTOM = -1125 / 2 + 240
# The bubble of what a level brings stands above its pin, its gift box and its hand (whose top reaches 189 units up as it
# pulses), or, where that would reach under the bar of counters, below the pin's marks.
BUBBLE_ABOVE = 270
BUBBLE_BELOW = -200
BUBBLE_HALF = 75
CHEST_LOWEST = FREE_BOTTOM - COUNTER_BOTTOM + 10
CHEST_HIGHEST = FREE_TOP - CHEST_TOP - 10
MIN_WIDTH = 4400         # Wider than the widest view and its loading margin, or the next page would never load.
PATH_SWING = 160
PATH_WAVE = 0.62
PATH_MIDDLE = -35
STONES_BETWEEN = 3
# A page has hundreds of stones, hills and props, most of them beside the screen, which the painter passes by at a
# glance from their rectangles. What draws beyond its own rectangle says how far: a spa house's ribbon, button, heroine
# and her bubble, and a chest's hand and count, reach this far past theirs; a pin's bubble, hand and marks this far
# (as the pin itself says); the buttons to the next and the last map not past their glow.
SCENERY_REACH = 500
PIN_REACH = 280
BUTTON_REACH = 100
# A pin's bubbles hang in the page's own layer above the pins, each from a point: the widest reaches this far from it.
TOOLTIP_REACH = 150

# Each map its own landscape, drawn as the spa houses among it are.
SCENERY_DRAWINGS = {
    "tree": leafy_tree, "fir": fir_tree, "palm": palm, "tulip": tulip, "rose": rose, "mushroom": mushroom, "grapes": grapes,
    "mountains": mountain, "wheat": wheat, "shell": shell, "wave": wave, "parasol": parasol, "cactus": cactus, "dunes": dunes,
    "moon": crescent_moon, "butterfly": butterfly,
    "daisy": lambda: flower_on_stalk(WHITE, GOLD), "blossom": lambda: flower_on_stalk("#FFB3CF", GOLD),
    "sunflower": lambda: flower_on_stalk("#FFC23C", "#8A5F3F"), "hibiscus": lambda: flower_on_stalk("#F2506E", "#FFE08A", stamen=True),
}
# Dunes are land rather than a thing standing on it: at a flower's size they read as a pebble.
SCENERY_GROWTH = {"dunes": 1.8}
SCENERY = {
    1: ("tree", "tulip", "daisy", "mushroom", "blossom", "tree"),
    2: ("fir", "grapes", "fir", "mountains", "wheat", "tree"),
    3: ("palm", "shell", "wave", "palm", "parasol", "hibiscus"),
    4: ("cactus", "sunflower", "dunes", "cactus", "moon", "palm"),
    5: ("rose", "tulip", "wheat", "tree", "rose", "butterfly"),
}


def _drawn(name, picture):
    """A sprite of the map's land and scenery, which are this game's own places: drawn in the kit's style, never a stock
    emoji, so that they and the spa houses standing on them read as one look."""
    if "emoji:" in picture:
        raise ContentError(Origin("content/saga/map/pages.rules.py"), f"{name}: drawn in the kit's style, not shown as an emoji")
    sprite(name, picture)


# Each map's own ground, blended into its spas' own green.
GROUND = {1: (None, 0), 2: ("#D3DE92", 0.35), 3: ("#F8E9C2", 0.92), 4: ("#F2C98A", 0.75), 5: ("#F7D1DA", 0.35)}

_drawn("saga_ground", svg(64, 64, rect(0, 0, 64, 64, WHITE), slice=16))
_drawn("saga_hill", svg(640, 300, ellipse(320, 300, 318, 290, WHITE), ellipse(320, 300, 300, 272, "#F7F7F7")))
_drawn("saga_pond", svg(420, 200, ellipse(210, 104, 206, 94, lighter(SKY, 0.55)), ellipse(210, 100, 190, 82, gradient(lighter(SKY, 0.2), SKY)),
                        ellipse(150, 80, 60, 14, WHITE, opacity=0.45)))
_drawn("saga_stone", svg(60, 40, ellipse(30, 24, 28, 14, PLUM, opacity=0.15), ellipse(30, 20, 28, 15, gradient(WHITE, CREAM))))
_drawn("saga_gate", svg(300, 300, rect(40, 60, 40, 220, glossy(CORAL), radius=10), rect(220, 60, 40, 220, glossy(CORAL), radius=10),
                        path("M20 80 Q150 -10 280 80 L280 100 Q150 20 20 100 Z", glossy(GOLD), stroke=darker(GOLD), stroke_width=5),
                        mark(sparkle, 150, 170, 90)))
for name, drawing in SCENERY_DRAWINGS.items():
    _drawn(f"saga_scenery_{name}", pictured(drawing))


# --- The land of each map: broad shapes under the path, pale enough that pins and stones stay the first thing seen.

def _dots(rng, count, width, height, colours, radius, margin=0.15):
    """Blossoms or fruit strewn over an ellipse."""
    dots = []
    for _ in range(count):
        angle, reach = rng.uniform(0, math.tau), math.sqrt(rng.random()) * (1 - margin)
        x, y = width / 2 + math.cos(angle) * reach * width / 2, height / 2 + math.sin(angle) * reach * height / 2
        dots.append(circle(round(x), round(y), radius * rng.uniform(0.7, 1.2), rng.choice(colours)))
    return "".join(dots)


def _meadow_sprites():
    rng = random.Random("meadow")
    _drawn("saga_land_meadow_hill", svg(1000, 300, path("M0 300 C180 90 380 20 500 20 C640 20 820 90 1000 300 Z",
                                                         gradient("#C9EBA0", "#9DD47A")),
                                        path("M180 150 C300 60 420 40 520 44", stroke=WHITE, stroke_width=14, opacity=0.35)))
    _drawn("saga_land_meadow_flowers", svg(360, 170, ellipse(180, 85, 178, 83, "#B5E38C", opacity=0.8),
                                           _dots(rng, 46, 360, 170, (WHITE, "#FFD6E7", "#FF9EC4", "#FFE066"), 7)))


def _vineyard_sprites():
    rng = random.Random("vineyard")
    peaks = "M0 420 L170 150 L260 230 L420 40 L560 210 L650 120 L820 300 L900 240 L1000 420 Z"
    snow = ("M372 100 L420 40 L468 100 L448 92 L430 112 L410 92 L392 108 Z "
            "M627 150 L650 120 L676 158 L660 154 L648 168 L638 152 Z M147 187 L170 150 L195 190 L180 186 L170 198 L160 186 Z")
    _drawn("saga_land_mountains", svg(1000, 420, path(peaks, gradient("#A9B7D6", "#C8D3E6")),
                                      path("M420 40 L470 420 L560 210 Z M170 150 L210 420 L260 230 Z", "#8E9EC4", opacity=0.45),
                                      path(snow, WHITE)))
    rows = []
    for row in range(5):
        y = 40 + row * 36
        rows.append(path(f"M{30 + row * 14} {y} L{430 - row * 14} {y}", stroke="#7FA85A", stroke_width=22))
        rows.append("".join(circle(50 + row * 14 + step * 38 + rng.uniform(-6, 6), y + 10, 7, "#8E4F9E") for step in range(10 - row // 2)))
    _drawn("saga_land_vines", svg(460, 230, ellipse(230, 112, 228, 110, "#C8D98A", opacity=0.9), *rows))


def _coast_sprites():
    # The top edge rises and falls a whole number of times, so that tiles of any width join without a step.
    waves = " ".join(f"L{x} {30 + 14 * math.sin(x / 1200 * math.tau * 4):.1f}" for x in range(0, 1201, 20))
    sea = path(f"M0 30 {waves} L1200 460 L0 460 Z", gradient("#7FD3F0", "#3FA6DE"))
    foam = path(f"M0 30 {waves}", stroke=WHITE, stroke_width=12, opacity=0.85)
    crests = "".join(path(f"M{x} {y} q26 -14 52 0", stroke=WHITE, stroke_width=6, opacity=0.55)
                     for x, y in ((90, 150), (400, 120), (700, 190), (980, 140), (250, 280), (560, 330), (880, 300)))
    _drawn("saga_land_sea", svg(1200, 460, sea, foam, crests, slice=(0, 0, 0, 0)))
    _drawn("saga_land_rocks", svg(260, 130, ellipse(130, 108, 124, 20, WHITE, opacity=0.6), ellipse(90, 80, 70, 44, gradient("#C9C2BA", "#9C938C")),
                                  ellipse(175, 90, 56, 32, gradient("#D6CFC7", "#A59C94"))))
    grass = "".join(path(f"M{x} 120 Q{x - 14 + 28 * (x % 3 == 0)} 60 {x + (x % 2) * 24 - 12} {20 + x % 30}", stroke="#9BBF6A", stroke_width=7)
                    for x in range(30, 260, 22))
    _drawn("saga_land_dune_grass", svg(300, 130, ellipse(150, 116, 146, 14, "#EAD7A4"), grass))


def _desert_sprites():
    _drawn("saga_land_dune", svg(1000, 300, path("M0 300 C200 140 380 40 560 40 C700 40 860 150 1000 300 Z", "#F6D9A2"),
                                 path("M560 40 C520 130 430 220 300 300 L1000 300 C860 150 700 40 560 40 Z", "#E7BD78", opacity=0.8),
                                 path("M140 240 C260 190 360 180 440 184 M620 120 C700 150 780 200 840 250", stroke=WHITE, stroke_width=6,
                                      opacity=0.35)))
    fronds = "".join(path(f"M0 0 Q{dx / 2} {dy - 30} {dx} {dy}", stroke="#4E9E48", stroke_width=16) for dx, dy in
                     ((-70, 20), (-55, -30), (0, -45), (55, -30), (70, 20)))
    palm = group(path("M0 0 Q-8 70 6 130", stroke="#B07A48", stroke_width=12), fronds)
    _drawn("saga_land_oasis", svg(520, 260, ellipse(260, 190, 250, 64, "#A9D77A"), ellipse(260, 192, 200, 46, gradient("#8FD8F2", "#4FB3E4")),
                                  ellipse(210, 180, 70, 10, WHITE, opacity=0.5), group(palm, transform="translate(110 70)"),
                                  group(palm, transform="translate(420 60) scale(-0.9 0.9)")))


def _garden_sprites():
    rng = random.Random("garden")
    _drawn("saga_land_hedge", svg(640, 170, rect(10, 40, 620, 120, gradient("#6FB060", "#4E8F47"), radius=60),
                                  rect(30, 50, 580, 30, WHITE, radius=15, opacity=0.18),
                                  _dots(rng, 34, 640, 170, ("#FF5C7A", "#FF9EC4", "#FFFFFF", "#E8336B"), 11, margin=0.3)))
    bush = group(rect(-9, 40, 18, 60, "#9C6B43", radius=6), circle(0, 0, 58, gradient("#7CC06B", "#4E8F47")),
                 ellipse(-16, -24, 26, 14, WHITE, opacity=0.2), path("M-34 100 L34 100 L26 140 L-26 140 Z", gradient("#F08A7E", "#C95F5A")))
    _drawn("saga_land_topiary", svg(420, 250, ellipse(210, 232, 200, 16, PLUM, opacity=0.12),
                                    *(group(bush, transform=f"translate({x} {y}) scale({k})") for x, y, k in ((90, 120, 0.8), (210, 92, 1), (330, 120, 0.8)))))


_meadow_sprites()
_vineyard_sprites()
_coast_sprites()
_desert_sprites()
_garden_sprites()


class Feature(NamedTuple):
    sprite: str
    size: tuple
    heights: tuple  # The bands, below and above the path, that its centre may take.
    every: int  # A page has one for each this many units of its width.


# What each map's land is made of, from the back.
LAND = {
    1: [Feature("saga_land_meadow_hill", (1000, 300), (440, 520), 700), Feature("saga_land_meadow_flowers", (360, 170), (-420, 330), 600)],
    2: [Feature("saga_land_mountains", (1000, 420), (460, 520), 900), Feature("saga_land_vines", (460, 230), (-430, 360), 650)],
    3: [Feature("saga_land_dune_grass", (300, 130), (380, 520), 500), Feature("saga_land_rocks", (260, 130), (-430, -480), 1200)],
    4: [Feature("saga_land_dune", (1000, 300), (-500, 480), 550), Feature("saga_land_oasis", (520, 260), (-440, 420), 2200)],
    5: [Feature("saga_land_hedge", (640, 170), (-480, 470), 600), Feature("saga_land_topiary", (420, 250), (-400, 420), 1100)],
}
SEA_TILE = 1200


def path_y(x):
    """The height of the way at a place on its map, counted from the map's left edge, so that it runs on across pages."""
    return PATH_SWING * math.sin(x / LEVEL_STEP * PATH_WAVE) + PATH_MIDDLE


def is_last_of_map(spa):
    return spa is MAPS[spa.map_id][-1]


def stops(spa):
    """The places of the page's pins, a level each, and of its chests, from the page's left edge: each chest is a stop of
    the way after the last level whose key it takes."""
    chest_after = {chest.last_level: chest for chest in CHESTS if chest.location == spa.index}
    pins, chests = [], []
    x = START
    for level in range(spa.first_level, spa.first_level + spa.level_count):
        pins.append(x)
        if level in chest_after:
            chests.append((chest_after[level], x + CHEST_GAP))
            x += 2 * CHEST_GAP
        else:
            x += LEVEL_STEP
    return pins, chests


def page_width(spa):
    pins, chests = stops(spa)
    end = END_OF_MAP if is_last_of_map(spa) else END
    return max(MIN_WIDTH, max(pins + [x for _, x in chests]) + end)


def map_offset(spa):
    """Where the page's left edge lies on its map."""
    return sum(page_width(other) for other in MAPS[spa.map_id] if other.index < spa.index)


def ground_of(spa):
    """One ground for the whole map, from its first spa, so that the pages run on without a seam."""
    first = MAPS[spa.map_id][0]
    tone, share = GROUND[spa.map_id]
    return mix(first.palette.outside, tone, share) if tone else first.palette.outside


def land(spa, rng, left, width):
    """The map's own landscape, scattered at random along the page, with the coast's sea running the page's whole width."""
    shapes = []
    if spa.map_id == 3:
        count = math.ceil(width / SEA_TILE)
        for tile in range(count):
            x = left + (tile + 0.5) * width / count
            shapes.append(f'<Image sprite="saga_land_sea" size="{width / count + 2:.0f} 460" position="{x:.0f} -610" raycastTarget="false"/>')
    for feature in LAND[spa.map_id]:
        for _ in range(max(1, round(width / feature.every))):
            x = rng.uniform(left + feature.size[0] / 2, -left - feature.size[0] / 2)
            y = rng.choice(feature.heights) + rng.uniform(-30, 30)
            scale = rng.uniform(0.85, 1.15)
            mirror = rng.choice((1, -1))
            shapes.append(f'<Image sprite="{feature.sprite}" size="{feature.size[0] * scale:.0f} {feature.size[1] * scale:.0f}" '
                          f'position="{x:.0f} {y:.0f}" scale="{mirror} 1" raycastTarget="false"/>')
    return shapes


def _bubble(pin_y):
    return BUBBLE_ABOVE if pin_y + BUBBLE_ABOVE + BUBBLE_HALF <= FREE_TOP else BUBBLE_BELOW


def page(spa):
    rng = random.Random(spa.index)
    width = page_width(spa)
    left = -width / 2
    offset = map_offset(spa) - left  # From this page's centre to the map's left edge.

    def way(x):
        return path_y(x + offset)

    pin_stops, chest_stops = stops(spa)
    pin_x = [left + x for x in pin_stops]
    pin_y = [way(x) for x in pin_x]
    gate_x = -left - GATE_FROM_RIGHT
    # The way runs on to the page's end, except on a map's last page, where it ends short of the next-map button.
    way_end = gate_x - NEXT_MAP_BUTTON[0] / 2 - 30 if is_last_of_map(spa) else -left
    chests = []
    for chest, x in chest_stops:
        x = left + x
        if is_last_of_map(spa):
            x = min(x, gate_x - GATE_SIZE / 2 - CHEST_REACH)
        # On the way, lifted or lowered where the way runs too near the lobby's buttons.
        chests.append((chest, x, min(max(way(x), CHEST_LOWEST), CHEST_HIGHEST)))
    palette = spa.palette
    ground = ground_of(spa)
    parts = [f'<Image name="Ground" sprite="saga_ground" color="{ground}" size="{width:.0f} {HEIGHT}" raycastTarget="false"/>']

    # Rolling hills along the top and the bottom, two shades of the spa's own green.
    for band, base_y, shade in ((0, 780, darker(ground, 0.12)), (1, -780, mix(ground, palette.floor, 0.45))):
        x = left - 120
        while x < -left + 200:
            size = rng.randint(520, 760)
            scale_y = 1 if band else -1
            parts.append(f'<Image sprite="saga_hill" color="{shade}" size="{size} {size * 0.7:.0f}" position="{x:.0f} {base_y}" '
                         f'scale="1 {scale_y}" raycastTarget="false"/>')
            x += size * 0.62

    parts.append(f'<Node name="Land" anchor="fill" component="ChildCulling">{"".join(land(spa, rng, left, width))}</Node>')

    # The way: stones between pins, and a few before the first and after the last.
    stones = []
    spacing = LEVEL_STEP / (STONES_BETWEEN + 1)
    x = left + spacing / 2
    while x < way_end:
        # A chest stands over its stones, which go on when it has been opened and is gone.
        if all(abs(x - pin) > LEVEL_STEP / 3 for pin in pin_x):
            stones.append(f'<Image sprite="saga_stone" size="54 36" position="{x:.0f} {way(x):.0f}" raycastTarget="false"/>')
        x += spacing
    parts.append(f'<Node name="Path" anchor="fill" component="ChildCulling">{"".join(stones)}</Node>')

    scenery = []
    if spa.level_count > 12 and spa.map_id != 3:  # The coast has its sea.
        pond_x = pin_x[len(pin_x) // 2] + LEVEL_STEP / 2
        scenery.append(f'<Image sprite="saga_pond" size="420 200" position="{pond_x:.0f} -420" raycastTarget="false"/>')
    glyphs = SCENERY[spa.map_id]
    for n in range(int(width / 150)):
        x = rng.uniform(left + 60, -left - 60)
        y = rng.choice((rng.uniform(330, 560), rng.uniform(-560, -340)))
        size = rng.randint(90, 150)
        glyph = rng.choice(glyphs)
        # A landscape drawn as a decoration grows by its own factor, outwards from the way, so that it keeps clear of it.
        grown = size * SCENERY_GROWTH.get(glyph, 1)
        y += math.copysign((grown - size) / 2, y)
        scenery.append(f'<Image sprite="saga_scenery_{glyph}" size="{grown:.0f}" position="{x:.0f} {y:.0f}" '
                       f'raycastTarget="false"/>')
    scenery.append(f'<SagaMapSpaPin name="Spa{spa.index + 1}" field="sagaMapSpaViews" spaId="{spa.index + 1}" building="saga_spa_building_{spa.index}" '
                   f'position="{left + START - HOUSE_BEFORE_FIRST_PIN:.0f} 140"/>')
    spas_of_map = MAPS[spa.map_id]
    for chest, x, y in chests:
        scenery.append(f'<SagaMapChestPin name="Chest{chest.id}" field="ChestViews" chestId="{chest.id}" requiredSpaId="{spa.index + 1}" '
                       f'position="{x:.0f} {y:.0f}"/>')
    parts.append(f'<Node name="Scenery" field="scenery" anchor="fill" component="ChildCulling" reach="{SCENERY_REACH}">'
                 f'{"".join(scenery)}</Node>')

    pins = "".join(f'<SagaMapLevelPin name="Level{spa.first_level + i}" field="LevelViews" Location="{spa.index + 1}" Level="{i + 1}" '
                   f'position="{pin_x[i]:.0f} {pin_y[i]:.0f}" bubble="0 {_bubble(pin_y[i])}"/>' for i in range(spa.level_count))
    parts.append(f'<Node name="Pins" anchor="fill" component="ChildCulling" reach="{PIN_REACH}">{pins}</Node>')

    buttons = ""
    if spa is spas_of_map[-1]:
        parts.append(f'<Image sprite="saga_gate" size="{GATE_SIZE}" position="{gate_x:.0f} 60" raycastTarget="false"/>')
        buttons += (f'<Button field="newWorldButton NewWorldTutorialHighlight" style="gold" '
                    f'size="{NEXT_MAP_BUTTON[0]} {NEXT_MAP_BUTTON[1]}" position="{gate_x:.0f} {NEXT_MAP_BUTTON_Y}"/>')
    if spa is spas_of_map[0] and spa.map_id > 1:
        buttons += f'<Button field="goBackWorldButton" style="secondary" size="360 110" position="{left + BACK_FROM_LEFT:.0f} {BACK_Y}"/>'
    parts.append(buttons)
    parts.append(f'<Node name="Tooltips" anchor="fill" component="ChildCulling" reach="{TOOLTIP_REACH}"/>')

    return (f'<Template name="location_land_{spa.index}">'
            f'<Node component="SagaMapLocationView ChildCulling" reach="{BUTTON_REACH}" LocationIndex="{spa.index}" LocationTransform="." '
            f'gamePlayObjects="#Scenery" tooltipContainerTarget="#Tooltips" size="{width:.0f} {HEIGHT}">{"".join(parts)}</Node></Template>')


for spa in SPAS:
    xml(page(spa), bundle=f"map_{spa.map_id}")
