"""The pins that stand on every page of the saga map: levels, chests and spa buildings, with their motions."""

from art import *
from rules import *
from kit.drawn_icons import framed, gift, level_key, mark, pointing_hand, sparkle
from kit.drawn_only import refuse_emoji
from scene.portraits import heroine_head
from spas.saga import SPAS

SUB_LEVELS = 3


def node(fill, ring=WHITE, size=150):
    half = size / 2
    return svg(size, size, circle(half, half + 5, half - 8, PLUM, opacity=0.22), circle(half, half, half - 8, ring),
               circle(half, half, half - 18, glossy(fill)), ellipse(half, half - 22, half - 40, 16, WHITE, opacity=0.35))


sprite("saga_node_passed", node(TEAL))
sprite("saga_node_passed_hard", node(CORAL))
sprite("saga_node_current", node(GOLD, size=170))
sprite("saga_node_current_hard", node(lighter(CORAL, 0.1), ring=GOLD, size=170))
sprite("saga_node_winstreak", node("#FF9A3C", ring=GOLD, size=170))
sprite("saga_node_locked", node(mix(CREAM, GREY, 0.45), ring=lighter(GREY, 0.35)))
sprite("saga_node_locked_hard", node(mix(CREAM, GREY, 0.45), ring=lighter(CORAL, 0.25)))
sprite("saga_key", framed(level_key(), disc=TEAL, size=96))
sprite("saga_key_flying", framed(level_key(), size=128))
sprite("saga_gift", framed(gift(), size=128))
sprite("saga_mark_on", svg(48, 48, star(24, 25, 22, glossy(GOLD), stroke=darker(GOLD), stroke_width=3)))
sprite("saga_mark_off", svg(48, 48, star(24, 25, 22, lighter(GREY, 0.3), stroke=GREY, stroke_width=3)))
sprite("saga_badge_done", svg(96, 96, circle(48, 50, 42, PLUM, opacity=0.2), circle(48, 46, 42, glossy(GREEN)),
                              path("M28 47 L42 61 L68 33", stroke=WHITE, stroke_width=11, stroke_linecap="round",
                                   stroke_linejoin="round")))
sprite("saga_pointer", framed(pointing_hand(), size=110))
sprite("saga_bubble", panel(WHITE, radius=36, outline=lighter(TEAL, 0.3), soft_shadow=True))
sprite("saga_heroine", heroine_head())
sprite("saga_sparkles", framed(sparkle(), size=128))
for colour, suffix in ((GREEN, ""), (GOLD, "_yellow")):
    sprite(f"btn_upgrade_lobby{suffix}", svg(120, 120, circle(60, 64, 52, PLUM, opacity=0.2), circle(60, 60, 52, glossy(colour)),
                                              circle(60, 60, 52, "none", stroke=WHITE, stroke_width=6)))
    sprite(f"btn_upgrade_lobby_arrow{suffix}", svg(80, 80, path("M40 10 L70 42 L52 42 L52 70 L28 70 L28 42 L10 42 Z",
                                                                  WHITE, stroke=darker(colour), stroke_width=4)))


def building(palette, emblem, width=380, height=340):
    """A little spa house in the spa's own colours, with its emblem on the gable."""
    return svg(width, height, *building_shapes(palette, emblem, width, height))


def building_shapes(palette, emblem, width=380, height=340):
    roof = palette.main
    wall = palette.wall
    return (ellipse(width / 2, height - 18, width / 2 - 20, 18, PLUM, opacity=0.18),
               rect(48, 140, width - 96, height - 160, gradient(lighter(wall, 0.3), wall), radius=14),
               path(f"M24 150 L{width / 2} 26 L{width - 24} 150 Z", glossy(roof), stroke=darker(roof), stroke_width=6),
               circle(width / 2, 100, 40, WHITE), mark(emblem, width / 2, 100, 60),
               rect(width / 2 - 38, height - 120, 76, 100, gradient(palette.wood, darker(palette.wood)), radius=30),
               rect(78, 190, 64, 56, lighter(SKY, 0.35), radius=10), rect(width - 142, 190, 64, 56, lighter(SKY, 0.35), radius=10),
               rect(70, 244, 80, 12, palette.accent, radius=6), rect(width - 150, 244, 80, 12, palette.accent, radius=6))


for spa in SPAS:
    sprite(f"saga_spa_building_{spa.index}", building(spa.palette, spa.emblem))
    sprite(f"spa_location_{spa.index}", svg(520, 400, rect(0, 0, 520, 400, gradient(lighter(SKY, 0.4), lighter(spa.palette.outside, 0.2)), radius=40),
                                           ellipse(260, 380, 300, 90, spa.palette.outside),
                                           group(*building_shapes(spa.palette, spa.emblem), transform="translate(70 40)")))

# Every pin, house and pointer of the map is drawn, the spas' emblems too.
refuse_emoji()


def marks_controller():
    states = ['<states name="Idle"/>']
    for count in range(1, SUB_LEVELS + 1):
        lit = "".join(f'<tracks path="On{mark}" property="active" keys="1"/>' for mark in range(1, count + 1))
        pop = f'<tracks path="On{count}" property="scale" keys="0: 0; 0.2: 0; 0.55 OutBack: 1"/>'
        states.append(f'<states name="SubShow{count}" when="SubShow{count}" next="SubActive{count}">{lit}{pop}</states>')
        states.append(f'<states name="SubActive{count}" when="SubActive{count}">{lit}</states>')
    states.append('<states name="Hide" when="Hide"><tracks property="scale" keys="0: 1; 0.2 InBack: 0"/>'
                  + "".join(f'<tracks path="On{mark}" property="active" keys="1"/>' for mark in range(1, SUB_LEVELS + 1))
                  + '</states>')
    return f'<AnimatorController name="saga_pin_marks">{"".join(states)}</AnimatorController>'


xml(marks_controller())
