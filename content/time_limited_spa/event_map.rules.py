"""Each theme's map: one page, larger than the screen even at its widest zoom, with a way of stepping stones from the
spa's house to the trophy at its end, a pin on the way for every level, a chest after every block of five, the daily
income's stall beside the way, and a decoration that comes as each milestone is reached."""

import math
import random

from art import *
from kit.drawn_icons import mark
from rules import sprite, xml
from time_limited_spa.event_spa import LEVEL_COUNT, LEVELS_PER_CHEST, THEMES
from time_limited_spa.map_scenery import (CROWNS, LANDS, OUTLINE, feature_sprite, hill_band, round_tree, seeded, snowy_fir,
                                          speckles, tufts)

# At the zoom of 0.5 still wider and taller than 2436 x 1125; the stall centred, taller than 4:3. Past the trophy the
# map runs on by half the widest view, so that the camera, which never shows what lies beyond the map, can bring the
# grand prize's chest and the trophy to the middle, clear of the lobby's badges on the right. Before the first pin it
# runs on less: the first view holds the house, the first pin and the block it starts.
WIDTH, HEIGHT = 7000, 2800
STOP = 205                  # Between two stops of the way: pins and chests.
FIRST_STOP = -WIDTH / 2 + 650
SWING, WAVE = 300, 0.55
DAILY_INCOME_AFTER = 11     # The stall stands by the level that opens it.
INCOME_ABOVE_WAY = 300
STONES_BETWEEN = 2
SHADE_HEIGHT = 1100
GRAINS, TREES = 3, 3
# The house's flower bed blooms a little more with each milestone reached: two flowers a milestone.
GARDEN_W, GARDEN_H = 300, 190
GARDEN_SCALE = 1.4          # Drawn larger than its picture, to read in the opening's wide view.
GARDEN_SOIL = "#8A5A3C"
GARDEN_FROM_HOUSE = (420, -200)
FLOWERS = ((124, 72), (180, 90), (66, 100), (236, 96), (100, 134), (206, 136), (152, 118), (262, 130))
FLOWERS_PER_MILESTONE = 2


def way_y(x):
    return SWING * math.sin((x - FIRST_STOP) / STOP * WAVE)


def stops():
    """The pins and the chests in the order they stand along the way."""
    x, pins, chests = FIRST_STOP, [], []
    for level in range(1, LEVEL_COUNT + 1):
        pins.append((level, x, way_y(x)))
        x += STOP
        if level % LEVELS_PER_CHEST == 0:
            chests.append((level // LEVELS_PER_CHEST, x, way_y(x)))
            x += STOP
    return pins, chests, x


def _keep_out(pins, chests, income, house, ending):
    """The places where nothing of the land may stand: every pin with its marks and the bubble of what it brings, every
    chest with its glow and count, the stall with its claim button, the house and the trophy."""
    boxes = []
    for _, x, y in pins:
        bubble = -200 if y > 150 else 200
        boxes.append((x - 120, min(y, y + bubble) - 130, x + 120, max(y, y + bubble) + 130))
    boxes += [(x - 190, y - 200, x + 190, y + 220) for _, x, y in chests]
    boxes.append((income[0] - 230, income[1] - 260, income[0] + 230, income[1] + 230))
    boxes.append((house[0] - 250, house[1] - 230, house[0] + 250, house[1] + 230))
    boxes.append((ending[0] - 300, ending[1] - 240, ending[0] + 300, ending[1] + 260))
    return boxes


def _clear(boxes, x, y, half_w, half_h):
    if abs(y - way_y(x)) < half_h + 110:  # Off the trodden way.
        return False
    return all(x + half_w < l or x - half_w > r or y + half_h < b or y - half_h > t for l, b, r, t in boxes)


def _scatter(rng, boxes, count, sizes, band, tries=40):
    """Places across the map, each clear of the keep-out boxes, of the way and of those placed before it."""
    placed = []
    for _ in range(count):
        for _ in range(tries):
            size = rng.randint(*sizes)
            x = rng.uniform(-WIDTH / 2 + size / 2, WIDTH / 2 - size / 2)
            y = rng.choice((1, -1)) * rng.uniform(*band)
            if _clear(boxes, x, y, size / 2, size / 2):
                placed.append((x, y, size))
                boxes.append((x - size * 0.4, y - size * 0.4, x + size * 0.4, y + size * 0.4))
                break
    return placed


def page(theme):
    rng = random.Random(theme.id)
    land = LANDS[theme.id]
    pins, chests, end_x = stops()
    last_x, last_y = chests[-1][1], chests[-1][2]
    ending_x = end_x + 200
    # Below the lobby's left badge column and above its way back, in the first view.
    house = (FIRST_STOP - 330, -70)
    income_x = pins[DAILY_INCOME_AFTER - 1][1] + STOP / 2
    income_y = way_y(income_x) + INCOME_ABOVE_WAY
    garden = (house[0] + GARDEN_FROM_HOUSE[0], house[1] + GARDEN_FROM_HOUSE[1])
    boxes = _keep_out(pins, chests, (income_x, income_y), house, (ending_x, last_y))
    half_w, half_h = GARDEN_W * GARDEN_SCALE / 2, GARDEN_H * GARDEN_SCALE / 2
    boxes.append((garden[0] - half_w, garden[1] - half_h, garden[0] + half_w, garden[1] + half_h))

    parts = [f'<Image name="Ground" sprite="TLS_map_ground" color="{land.ground[1]}" size="{WIDTH} {HEIGHT}" raycastTarget="false"/>']
    # The land darkens away from the way, towards the top and the bottom.
    for side in (1, -1):
        parts.append(f'<Image sprite="TLS_map_shade" size="{WIDTH} {SHADE_HEIGHT}" position="0 {side * (HEIGHT - SHADE_HEIGHT) / 2:.0f}" '
                     f'scale="1 {side}" raycastTarget="false"/>')
    # The ground's grain, everywhere, faint enough to pass under the way.
    grain = []
    for _ in range(int(WIDTH * HEIGHT / 260000)):
        w = rng.randint(300, 520)
        grain.append(f'<Image sprite="TLS_map_grain_{rng.randrange(GRAINS)}" size="{w} {w * 0.6:.0f}" '
                     f'position="{rng.uniform(-WIDTH / 2, WIDTH / 2):.0f} {rng.uniform(-HEIGHT / 2, HEIGHT / 2):.0f}" '
                     f'scale="{rng.choice((1, -1))} 1" raycastTarget="false"/>')
    parts.append(f'<Node name="Grain" anchor="fill">{"".join(grain)}</Node>')
    # Rolling hills along the top and the bottom, a far row and a near one.
    for band, base_y in ((0, HEIGHT / 2 - 160), (1, -HEIGHT / 2 + 160), (2, HEIGHT / 2 - 420), (3, -HEIGHT / 2 + 420)):
        x = -WIDTH / 2 - 100
        while x < WIDTH / 2 + 200:
            size = rng.randint(700, 1000)
            parts.append(f'<Image sprite="TLS_map_hill_{band // 2}" size="{size} {size * 0.3:.0f}" position="{x:.0f} {base_y:.0f}" '
                         f'scale="{rng.choice((1, -1))} {-1 if band % 2 == 0 else 1}" raycastTarget="false"/>')
            x += size * rng.uniform(0.55, 0.75)
    # The land's own broad shapes, then its grass, its trees and its props, the farther first.
    land_parts = []
    for x, y, size in _scatter(rng, list(boxes), int(WIDTH / 1400), (420, 560), (620, 1050)):
        land_parts.append((y, f'<Image sprite="TLS_map_feature" size="{size} {size * 0.42:.0f}" position="{x:.0f} {y:.0f}" '
                              f'raycastTarget="false"/>'))
    for x, y, size in _scatter(rng, list(boxes), int(WIDTH / 90), (90, 150), (160, 1250)):
        land_parts.append((y, f'<Image sprite="TLS_map_tuft_{rng.randrange(2)}" size="{size} {size * 0.4:.0f}" '
                              f'position="{x:.0f} {y:.0f}" raycastTarget="false"/>'))
    for x, y, size in _scatter(rng, boxes, int(WIDTH / 130), (170, 250), (300, 1250)):
        land_parts.append((y, f'<Image sprite="TLS_map_tree_{rng.randrange(TREES)}" size="{size}" position="{x:.0f} {y:.0f}" '
                              f'scale="{rng.choice((1, -1))} 1" raycastTarget="false"/>'))
    for x, y, size in _scatter(rng, boxes, int(WIDTH / 170), (110, 160), (40, 1200)):
        land_parts.append((y, f'<Image sprite="TLS_map_scenery_{rng.randrange(len(land.props))}" size="{size}" '
                              f'position="{x:.0f} {y:.0f}" raycastTarget="false"/>'))
    land_parts.append((garden[1], garden_node(garden, len(chests))))
    land_parts.sort(key=lambda placed: -placed[0])
    parts.append(f'<Node name="Land" field="scenery" anchor="fill">{"".join(part for _, part in land_parts)}</Node>')

    # The trodden way, from the house to the trophy, with its stepping stones on it. It winds up to the grand prize's
    # chest; the trophy stands beside it, level with it, rather than up where the way would have swung on, under the
    # lobby's top row.
    # Its edge is laid first and its middle over it, so that the patches join into one band.
    edge, middle, x = [], [], house[0] + 120
    while x < ending_x - 120:
        y = way_y(x) if x <= last_x else last_y
        edge.append(f'<Image sprite="TLS_map_trail_edge" size="150 100" position="{x:.0f} {y - 4:.0f}" raycastTarget="false"/>')
        middle.append(f'<Image sprite="TLS_map_trail" size="130 80" position="{x:.0f} {y:.0f}" raycastTarget="false"/>')
        x += 30
    trail = edge + middle
    stones, x = [], FIRST_STOP - STOP
    while x < last_x:
        for step in range(STONES_BETWEEN):
            sx = x + (step + 1) * STOP / (STONES_BETWEEN + 1)
            stones.append(f'<Image sprite="TLS_map_stone" size="54 36" position="{sx:.0f} {way_y(sx):.0f}" raycastTarget="false"/>')
        x += STOP
    parts.append(f'<Node name="Path" anchor="fill">{"".join(trail)}{"".join(stones)}</Node>')
    # The event spa itself, which its lessons welcome the player to.
    parts.append(f'<Image sprite="TLS_map_house" component="LessonSubject" size="460 420" position="{house[0]} {house[1]}" '
                 'raycastTarget="false"/>')

    # A decoration for each milestone reached, beside its chest.
    marks = []
    for chest, cx, cy in chests:
        places = ((-150, 300 if cy < 0 else -300), (150, 330 if cy < 0 else -330))
        names = [f"Mark{chest}_{n}" for n in range(len(places))]
        glyphs = "".join(f'<Image name="{name}" sprite="TLS_map_milestone_{n}" size="170" position="{dx} {dy}" raycastTarget="false"/>'
                         for n, (name, (dx, dy)) in enumerate(zip(names, places)))
        marks.append(f'<Node name="Milestone{chest}" field="visualProgress" component="TLSSagaMapMilestone" '
                     f'objects="{" ".join("#" + name for name in names)}" position="{cx:.0f} {cy:.0f}" active="false">{glyphs}</Node>')
    parts.append(f'<Node name="Milestones" anchor="fill">{"".join(marks)}</Node>')

    # The stall stands above the way: the map centres it when its income waits, and the pins beside it then lie in
    # the lower half of the screen, clear of the top bar's counters and buttons.
    parts.append(f'<TLSDailyIncomeSpot field="tlsDailyIncome" position="{income_x:.0f} {income_y:.0f}"/>')
    chests_xml = "".join(f'<TLSChestPin name="Chest{chest}" field="TLSChestViews" chestId="{chest}" '
                         f'position="{cx:.0f} {cy:.0f}"/>' for chest, cx, cy in chests)
    pins_xml = "".join(f'<SagaMapLevelPin name="Level{level}" field="LevelViews" Location="0" Level="{level}" '
                       f'position="{px:.0f} {py:.0f}" bubble="0 {-200 if py > 150 else 200}"/>' for level, px, py in pins)
    parts.append(f'<Node name="Chests" anchor="fill">{chests_xml}</Node><Node name="Pins" anchor="fill">{pins_xml}</Node>')
    parts.append(f'<Node name="Ending" field="animRootEnding" component="Animator" controller="tls_map_ending" '
                 f'position="{ending_x:.0f} {last_y:.0f}" size="520 380">'
                 f'<Image name="Rays" sprite="kit_rays" color="{lighter(GOLD, 0.3)}" size="760" raycastTarget="false" active="false"/>'
                 f'<Image name="Trophy" field="imgEnding" sprite="TLS_map_ending_2" size="520 380" raycastTarget="false"/>'
                 f'<Node field="rtEndingZoomReference" size="10"/></Node>')
    parts.append('<Node name="Tooltips" anchor="fill"/>')
    return (f'<Template name="location_land_tls"><Node component="SagaMapLocationView" isTLS="true" LocationIndex="0" '
            f'LocationTransform="." tooltipContainerTarget="#Tooltips" endingSprite1="TLS_map_ending_1" endingSprite2="TLS_map_ending_2" '
            f'size="{WIDTH} {HEIGHT}">{"".join(parts)}</Node></Template>')


def garden_node(place, milestones):
    """The flower bed's looks, one for each milestone, each popping in as it comes; a later look holds every flower of
    the earlier ones, so that it reads the same drawn over them."""
    looks, entries = [], []
    for index in range(milestones):
        looks.append(f'<Node name="Garden{index}" component="TLSSagaMapMilestone" objects="#Garden{index}/Bed" active="false">'
                     f'<Image name="Bed" sprite="TLS_map_garden_{index}" size="{GARDEN_W * GARDEN_SCALE:.0f} {GARDEN_H * GARDEN_SCALE:.0f}" '
                     f'raycastTarget="false"/></Node>')
        entries.append(f'<visualProgress milestoneIndex="{index}" visualObject="#Garden{index}"/>')
    return (f'<Node name="Garden" component="TLSSagaMapObjectProgress" position="{place[0]:.0f} {place[1]:.0f}" '
            f'size="{GARDEN_W * GARDEN_SCALE:.0f} {GARDEN_H * GARDEN_SCALE:.0f}">{"".join(entries)}{"".join(looks)}</Node>')


def flower(x, y, petals, stem=GREEN):
    return group(path(f"M{x} {y} Q{x - 6} {y + 26} {x} {y + 52}", stroke=darker(stem, 0.2), stroke_width=7, stroke_linecap="round"),
                 ellipse(x + 10, y + 34, 11, 5, stem, transform=f"rotate(-30 {x + 10} {y + 34})"),
                 *(circle(x + 15 * math.cos(a), y + 15 * math.sin(a), 11, glossy(petals), stroke=PLUM, stroke_width=3)
                   for a in (k * math.tau / 5 - math.pi / 2 for k in range(5))),
                 circle(x, y, 9, glossy(GOLD), stroke=PLUM, stroke_width=3))


def garden(stage, colours):
    """The bed of the given milestone (from 0): its soil, its edging stones and the flowers that bloom by then."""
    soil = GARDEN_SOIL
    bed = [ellipse(GARDEN_W / 2, 176, 140, 14, PLUM, opacity=0.18),
           ellipse(GARDEN_W / 2, 150, 138, 34, soil, stroke=PLUM, stroke_width=4),
           ellipse(GARDEN_W / 2, 146, 124, 24, lighter(soil, 0.15)),
           *(ellipse(GARDEN_W / 2 + 126 * math.cos(a), 150 + 30 * math.sin(a), 16, 9, gradient(WHITE, CREAM), stroke=PLUM,
                     stroke_width=2) for a in (k * math.tau / 12 for k in range(12)) if math.sin(a) > -0.2)]
    # Each flower keeps its colour from look to look; the farther are drawn first.
    blooms = list(enumerate(FLOWERS[:FLOWERS_PER_MILESTONE * (stage + 1)]))
    for n, (x, y) in sorted(blooms, key=lambda bloom: bloom[1][1]):
        bed.append(flower(x, y, colours[n % len(colours)]))
    return svg(GARDEN_W, GARDEN_H, *bed)


def trophy(cup=GOLD, lit=True):
    """The trophy at the way's end on its plinth: lit once the grand prize is claimed, grey before."""
    base = darker(cup, 0.35)
    return group(
        *((circle(64, 52, 60, lighter(cup, 0.4), opacity=0.35),) if lit else ()),
        rect(36, 104, 56, 16, glossy(mix(base, PLUM, 0.3)), radius=4, **OUTLINE),
        rect(52, 80, 24, 26, glossy(base), radius=3, **OUTLINE),
        path("M32 26 Q8 26 12 48 Q16 66 40 66", "none", stroke=PLUM, stroke_width=13),
        path("M96 26 Q120 26 116 48 Q112 66 88 66", "none", stroke=PLUM, stroke_width=13),
        path("M32 26 Q8 26 12 48 Q16 66 40 66", "none", stroke=cup, stroke_width=6),
        path("M96 26 Q120 26 116 48 Q112 66 88 66", "none", stroke=cup, stroke_width=6),
        path("M28 16 H100 V40 Q100 84 64 86 Q28 84 28 40Z", glossy(cup), **OUTLINE),
        star(64, 44, 16, glossy(WHITE if lit else lighter(cup, 0.4)), **{**OUTLINE, "stroke_width": 3}),
        path("M40 24 V44", stroke=WHITE, stroke_width=6, opacity=0.5))


def drawn(drawing, width=128, height=128):
    return svg(width, height, group(drawing, transform=f"scale({width / 128:.3f} {height / 128:.3f})"))



for theme in THEMES:
    bundle = f"tls_location_{theme.bundle}"
    palette, land = theme.spa.palette, LANDS[theme.id]
    rng = seeded(theme.id)
    top, middle = land.ground
    sprite("TLS_map_ground", svg(64, 64, rect(0, 0, 64, 64, WHITE), slice=16), bundle=bundle)
    sprite("TLS_map_shade", svg(64, 256, rect(0, 0, 64, 256, gradient(top, top + "00")), slice=(16, 0, 16, 0)), bundle=bundle)
    for index in range(GRAINS):
        sprite(f"TLS_map_grain_{index}", speckles(rng, land.grain), bundle=bundle)
    sprite("TLS_map_hill_0", hill_band(*land.hills), bundle=bundle)
    sprite("TLS_map_hill_1", hill_band(lighter(land.hills[0], 0.12), lighter(land.hills[1], 0.12)), bundle=bundle)
    for index in range(2):
        sprite(f"TLS_map_tuft_{index}", tufts(rng, darker(land.tuft, 0.1 * index)), bundle=bundle)
    sprite("TLS_map_feature", feature_sprite(land.feature, rng), bundle=bundle)
    sprite("TLS_map_trail_edge", svg(150, 100, ellipse(75, 50, 73, 48, land.trail[0])), bundle=bundle)
    sprite("TLS_map_trail", svg(130, 80, ellipse(65, 40, 63, 38, land.trail[1])), bundle=bundle)
    sprite("TLS_map_stone", svg(60, 40, ellipse(30, 24, 28, 14, PLUM, opacity=0.2), ellipse(30, 20, 28, 15, gradient(WHITE, CREAM)),
                                ellipse(24, 15, 10, 4, WHITE, opacity=0.7)), bundle=bundle)
    sprite("TLS_map_house", svg(460, 420, *land.house(palette, theme.emblem)), bundle=bundle)
    crowns = CROWNS[theme.id]
    for index in range(TREES):
        tree = land.trees[index % len(land.trees)]
        shape = tree(crowns[index % len(crowns)]) if tree in (round_tree, snowy_fir) else tree()
        sprite(f"TLS_map_tree_{index}", drawn(shape), bundle=bundle)
    for index, prop in enumerate(land.props):
        sprite(f"TLS_map_scenery_{index}", drawn(prop()), bundle=bundle)
    for index, decoration in enumerate(land.milestone):
        # A milestone's decoration is a reward: it stands in a glow, with sparkles about it.
        sprite(f"TLS_map_milestone_{index}", svg(200, 200, circle(100, 100, 94, radial(lighter(GOLD, 0.5) + "B0", lighter(GOLD, 0.5) + "00")),
                                                 ellipse(100, 176, 80, 18, lighter(palette.accent, 0.4), opacity=0.8),
                                                 mark(decoration, 100, 100, 160),
                                                 *(star(x, y, r, glossy(GOLD), stroke=PLUM, stroke_width=3, stroke_linejoin="round")
                                                   for x, y, r in ((28, 40, 14), (174, 58, 11), (160, 150, 9)))), bundle=bundle)
    flowers = CROWNS[theme.id] + (CORAL, GOLD)
    for stage in range(LEVEL_COUNT // LEVELS_PER_CHEST):
        sprite(f"TLS_map_garden_{stage}", garden(stage, flowers), bundle=bundle)
    sprite("TLS_map_ending_1", svg(520, 380, ellipse(260, 350, 240, 26, PLUM, opacity=0.2), mark(trophy, 260, 190, 320)), bundle=bundle)
    sprite("TLS_map_ending_2", svg(520, 380, ellipse(260, 350, 240, 26, PLUM, opacity=0.2),
                                   mark(lambda: trophy(GREY, lit=False), 260, 190, 320)), bundle=bundle)
    xml(page(theme), bundle=bundle)
