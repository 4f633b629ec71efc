"""Each theme's map: one page, larger than the screen even at its widest zoom, with a way of stepping stones from the
spa's house to the trophy at its end, a pin on the way for every level, a chest after every block of five, the daily
income's stall beside the way, and a decoration that comes as each milestone is reached."""

import math
import random

from art import *
from kit.drawn_icons import mark
from rules import sprite, xml
from time_limited_spa.event_spa import LEVEL_COUNT, LEVELS_PER_CHEST, THEMES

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


def page(theme):
    rng = random.Random(theme.id)
    palette, where = theme.spa.palette, f"tls_location_{theme.bundle}"
    pins, chests, end_x = stops()
    parts = [f'<Image name="Ground" sprite="TLS_map_ground" color="{theme.ground}" size="{WIDTH} {HEIGHT}" raycastTarget="false"/>']
    for band, base_y in ((0, HEIGHT / 2 - 180), (1, -HEIGHT / 2 + 180)):
        x = -WIDTH / 2 - 100
        while x < WIDTH / 2 + 200:
            size = rng.randint(520, 760)
            parts.append(f'<Image sprite="TLS_map_hill" size="{size} {size * 0.7:.0f}" position="{x:.0f} {base_y:.0f}" '
                         f'scale="1 {1 if band else -1}" raycastTarget="false"/>')
            x += size * 0.6
    scenery = []
    for _ in range(int(WIDTH / 110)):
        x = rng.uniform(-WIDTH / 2 + 80, WIDTH / 2 - 80)
        y = rng.choice((rng.uniform(420, HEIGHT / 2 - 120), rng.uniform(-HEIGHT / 2 + 120, -460)))
        scenery.append(f'<Image sprite="TLS_map_scenery_{rng.randrange(len(theme.scenery))}" size="{rng.randint(90, 150)}" '
                       f'position="{x:.0f} {y:.0f}" raycastTarget="false"/>')
    parts.append(f'<Node name="Land" anchor="fill">{"".join(scenery)}</Node>')
    # The way winds up to the grand prize's chest; the trophy stands beside it, level with it, rather than up where the
    # way would have swung on, under the lobby's top row.
    last_x, last_y = chests[-1][1], chests[-1][2]
    ending_x = end_x + 200
    stones, x = [], FIRST_STOP - STOP
    while x < last_x:
        for step in range(STONES_BETWEEN):
            sx = x + (step + 1) * STOP / (STONES_BETWEEN + 1)
            stones.append(f'<Image sprite="TLS_map_stone" size="54 36" position="{sx:.0f} {way_y(sx):.0f}" raycastTarget="false"/>')
        x += STOP
    parts.append(f'<Node name="Path" anchor="fill">{"".join(stones)}</Node>')
    parts.append(f'<Image sprite="TLS_map_house" size="460 420" position="{FIRST_STOP - 330} 150" raycastTarget="false"/>')

    # A decoration for each milestone reached, beside its chest.
    marks = []
    for chest, cx, cy in chests:
        places = ((-150, 300 if cy < 0 else -300), (150, 330 if cy < 0 else -330))
        names = [f"Mark{chest}_{n}" for n in range(len(places))]
        glyphs = "".join(f'<Image name="{name}" sprite="TLS_map_milestone" size="150" position="{dx} {dy}" raycastTarget="false"/>'
                         for name, (dx, dy) in zip(names, places))
        marks.append(f'<Node name="Milestone{chest}" field="visualProgress" component="TLSSagaMapMilestone" '
                     f'objects="{" ".join("#" + name for name in names)}" position="{cx:.0f} {cy:.0f}" active="false">{glyphs}</Node>')
    parts.append(f'<Node name="Milestones" anchor="fill">{"".join(marks)}</Node>')

    # The stall stands above the way: the map centres it when its income waits, and the pins beside it then lie in
    # the lower half of the screen, clear of the top bar's counters and buttons.
    income_x = pins[DAILY_INCOME_AFTER - 1][1] + STOP / 2
    income_y = way_y(income_x) + INCOME_ABOVE_WAY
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


for theme in THEMES:
    bundle = f"tls_location_{theme.bundle}"
    palette, glyph = theme.spa.palette, theme.emblem
    sprite("TLS_map_ground", svg(64, 64, rect(0, 0, 64, 64, WHITE), slice=16), bundle=bundle)
    sprite("TLS_map_hill", svg(640, 300, ellipse(320, 300, 318, 290, lighter(theme.ground, 0.2)),
                               ellipse(320, 300, 300, 272, mix(theme.ground, palette.outside, 0.3))), bundle=bundle)
    sprite("TLS_map_stone", svg(60, 40, ellipse(30, 24, 28, 14, PLUM, opacity=0.15), ellipse(30, 20, 28, 15, gradient(WHITE, CREAM))),
           bundle=bundle)
    sprite("TLS_map_house", svg(460, 420, ellipse(230, 400, 210, 20, PLUM, opacity=0.2), rect(70, 170, 320, 230, lighter(palette.main, 0.6), radius=18),
                                path("M40 190 L230 50 L420 190 Z", glossy(palette.main)), rect(200, 280, 60, 120, palette.wood, radius=10),
                                mark(glyph, 230, 144, 128)), bundle=bundle)
    sprite("TLS_map_ending_1", svg(520, 380, ellipse(260, 350, 240, 26, PLUM, opacity=0.2), circle(260, 190, 170, lighter(GOLD, 0.4), opacity=0.6),
                                   emoji("🏆", 260, 180, 200)), bundle=bundle)
    sprite("TLS_map_ending_2", svg(520, 380, ellipse(260, 350, 240, 26, PLUM, opacity=0.2), circle(260, 190, 170, GREY, opacity=0.35),
                                   emoji("🏆", 260, 180, 200, tint=GREY)), bundle=bundle)
    sprite("TLS_map_milestone", svg(200, 200, circle(100, 110, 86, lighter(palette.accent, 0.5), opacity=0.7),
                                    emoji(theme.scenery[4], 100, 100, 128)), bundle=bundle)
    for index, scenery_glyph in enumerate(theme.scenery):
        sprite(f"TLS_map_scenery_{index}", icon(scenery_glyph, size=128), bundle=bundle)
    sprite("TLS_map_chest", svg(240, 220, rect(24, 70, 192, 128, gradient(palette.main, darker(palette.main, 0.2)), radius=22),
                                rect(14, 44, 212, 52, glossy(lighter(palette.main, 0.15)), radius=20), rect(104, 44, 32, 154, glossy(GOLD))),
           bundle=bundle)
    xml(page(theme), bundle=bundle)
