"""The pages of the saga map, one per spa, in the bundle of its map: a landscape in the spa's colours with a path of
stepping stones through it, a pin on the path for every level, the spa's house at the start and its chests beside the
way. Everything is placed by rule from the spa's level count, so a page grows with its spa."""

import math
import random

from art import *
from rules import *
from spas.saga import CHESTS, MAPS, SPAS

HEIGHT = 2000            # Taller than the tallest screen, 2436 x 1827.
LEVEL_STEP = 210         # Between two pins along the path.
START = 760              # From the page's left edge to the first pin: room for the spa's house.
END = 620                # From the last pin to the right edge: room for the way to the next map.
GATE_FROM_RIGHT = 330    # The centre of the gate to the next map, from the last page's right edge.
GATE_SIZE = 300
CHEST_REACH = 140        # Half a chest pin with its key counter, which must keep clear of the gate.
MIN_WIDTH = 4400         # Wider than the widest view and its loading margin, or the next page would never load.
PATH_SWING = 190
PATH_WAVE = 0.62
PATH_MIDDLE = -60
STONES_BETWEEN = 3

# Each map its own landscape.
SCENERY = {
    1: ("🌳", "🌷", "🌼", "🍄", "🌸", "🌳"),
    2: ("🌲", "🍇", "🌲", "🏔", "🌾", "🌳"),
    3: ("🌴", "🐚", "🌊", "🌴", "⛱", "🌺"),
    4: ("🌵", "🌻", "🏜", "🌵", "🌙", "🌴"),
    5: ("🌹", "🌷", "🌾", "🌳", "🌹", "🦋"),
}

# Each map's own ground, blended into its spas' own green.
GROUND = {1: (None, 0), 2: ("#D3DE92", 0.35), 3: ("#F6E7BD", 0.8), 4: ("#F2C98A", 0.75), 5: ("#F7D1DA", 0.35)}

sprite("saga_ground", svg(64, 64, rect(0, 0, 64, 64, WHITE), slice=16))
sprite("saga_hill", svg(640, 300, ellipse(320, 300, 318, 290, WHITE), ellipse(320, 300, 300, 272, "#F7F7F7")))
sprite("saga_pond", svg(420, 200, ellipse(210, 104, 206, 94, lighter(SKY, 0.55)), ellipse(210, 100, 190, 82, gradient(lighter(SKY, 0.2), SKY)),
                        ellipse(150, 80, 60, 14, WHITE, opacity=0.45)))
sprite("saga_stone", svg(60, 40, ellipse(30, 24, 28, 14, PLUM, opacity=0.15), ellipse(30, 20, 28, 15, gradient(WHITE, CREAM))))
sprite("saga_gate", svg(300, 300, rect(40, 60, 40, 220, glossy(CORAL), radius=10), rect(220, 60, 40, 220, glossy(CORAL), radius=10),
                        path("M20 80 Q150 -10 280 80 L280 100 Q150 20 20 100 Z", glossy(GOLD), stroke=darker(GOLD), stroke_width=5),
                        emoji("✨", 150, 170, 90)))
for index, glyph in enumerate(sorted({glyph for glyphs in SCENERY.values() for glyph in glyphs})):
    sprite(f"saga_scenery_{ord(glyph):x}", icon(glyph, size=128))


def path_y(x):
    """The height of the way at a place on its map, counted from the map's left edge, so that it runs on across pages."""
    return PATH_SWING * math.sin(x / LEVEL_STEP * PATH_WAVE) + PATH_MIDDLE


def page_width(spa):
    return max(MIN_WIDTH, START + (spa.level_count - 1) * LEVEL_STEP + END)


def map_offset(spa):
    """Where the page's left edge lies on its map."""
    return sum(page_width(other) for other in MAPS[spa.map_id] if other.index < spa.index)


def ground_of(spa):
    """One ground for the whole map, from its first spa, so that the pages run on without a seam."""
    first = MAPS[spa.map_id][0]
    tone, share = GROUND[spa.map_id]
    return mix(first.palette.outside, tone, share) if tone else first.palette.outside


def page(spa):
    rng = random.Random(spa.index)
    width = page_width(spa)
    left = -width / 2
    offset = map_offset(spa) - left  # From this page's centre to the map's left edge.

    def way(x):
        return path_y(x + offset)

    pin_x = [left + START + i * LEVEL_STEP for i in range(spa.level_count)]
    pin_y = [way(x) for x in pin_x]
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

    # The way: stones between pins, and a few before the first and after the last.
    stones = []
    spacing = LEVEL_STEP / (STONES_BETWEEN + 1)
    x = left + spacing / 2
    while x < -left:
        if all(abs(x - pin) > LEVEL_STEP / 3 for pin in pin_x):
            stones.append(f'<Image sprite="saga_stone" size="54 36" position="{x:.0f} {way(x):.0f}" raycastTarget="false"/>')
        x += spacing
    parts.append(f'<Node name="Path" anchor="fill">{"".join(stones)}</Node>')

    scenery = []
    if spa.level_count > 12:
        pond_x = pin_x[len(pin_x) // 2] + LEVEL_STEP / 2
        scenery.append(f'<Image sprite="saga_pond" size="420 200" position="{pond_x:.0f} -420" raycastTarget="false"/>')
    glyphs = SCENERY[spa.map_id]
    for n in range(int(width / 150)):
        x = rng.uniform(left + 60, -left - 60)
        y = rng.choice((rng.uniform(330, 560), rng.uniform(-560, -340)))
        size = rng.randint(90, 150)
        scenery.append(f'<Image sprite="saga_scenery_{ord(rng.choice(glyphs)):x}" size="{size}" position="{x:.0f} {y:.0f}" '
                       f'raycastTarget="false"/>')
    scenery.append(f'<SagaMapSpaPin name="Spa{spa.index + 1}" field="sagaMapSpaViews" spaId="{spa.index + 1}" building="saga_spa_building_{spa.index}" '
                   f'position="{left + 330:.0f} 140"/>')
    spas_of_map = MAPS[spa.map_id]
    gate_x = -left - GATE_FROM_RIGHT
    for chest in CHESTS:
        if chest.location != spa.index:
            continue
        step = chest.last_level - spa.first_level + 0.5
        x = left + START + step * LEVEL_STEP
        if spa is spas_of_map[-1]:
            x = min(x, gate_x - GATE_SIZE / 2 - CHEST_REACH)
        y = way(x)
        y = y + 300 if y < PATH_MIDDLE else y - 300
        scenery.append(f'<SagaMapChestPin name="Chest{chest.id}" field="ChestViews" chestId="{chest.id}" requiredSpaId="{spa.index + 1}" '
                       f'position="{x:.0f} {y:.0f}"/>')
    parts.append(f'<Node name="Scenery" anchor="fill">{"".join(scenery)}</Node>')

    pins = "".join(f'<SagaMapLevelPin name="Level{spa.first_level + i}" field="LevelViews" Location="{spa.index + 1}" Level="{i + 1}" '
                   f'position="{pin_x[i]:.0f} {pin_y[i]:.0f}"/>' for i in range(spa.level_count))
    parts.append(f'<Node name="Pins" anchor="fill">{pins}</Node>')

    buttons = ""
    if spa is spas_of_map[-1]:
        parts.append(f'<Image sprite="saga_gate" size="{GATE_SIZE}" position="{gate_x:.0f} 60" raycastTarget="false"/>')
        buttons += (f'<Button field="newWorldButton NewWorldTutorialHighlight" style="gold" size="400 116" '
                    f'position="{gate_x:.0f} -160"/>')
    if spa is spas_of_map[0] and spa.map_id > 1:
        buttons += f'<Button field="goBackWorldButton" style="secondary" size="360 110" position="{left + 330:.0f} -230"/>'
    parts.append(buttons)
    parts.append('<Node name="Tooltips" anchor="fill"/>')

    return (f'<Template name="location_land_{spa.index}">'
            f'<Node component="SagaMapLocationView" LocationIndex="{spa.index}" LocationTransform="." gamePlayObjects="#Scenery" '
            f'tooltipContainerTarget="#Tooltips" size="{width:.0f} {HEIGHT}">{"".join(parts)}</Node></Template>')


for spa in SPAS:
    xml(page(spa), bundle=f"map_{spa.map_id}")
