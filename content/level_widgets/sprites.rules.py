"""The pictures of the widgets above customers and stations, and of the HUD."""
from art import *
from currency.coins import COINS, HEAPS, coin
from kit.drawn_icons import *
from kit.drawn_only import refuse_emoji
from rules import *

RED = "#F2495C"
HEART = "M32 57C10 42 5 31 5 22A14 14 0 0 1 32 16A14 14 0 0 1 59 22C59 31 54 42 32 57Z"


def named(name, picture):
    """A sprite that code finds by its name."""
    sprite(name, picture, bundle="ui", atlas="common")


def marker(colour):
    pin = path("M32 74L14 52A28 28 0 1 1 50 52Z", glossy(colour), stroke=WHITE, stroke_width=4, filter=shadow(1.5, 2))
    return svg(64, 80, pin)


def face(colour, mouth, brows=None):
    line = {"stroke": PLUM, "stroke_width": 4}
    return svg(64, 64, circle(32, 32, 29, glossy(colour), stroke=WHITE, stroke_width=4), circle(22, 28, 4, PLUM),
               circle(42, 28, 4, PLUM), path(mouth, PLUM if mouth.endswith("Z") else "none", **line),
               *([path(brows, **line)] if brows else []))


# Shapes, white where a template tints them.
sprite("widget_disc", svg(128, 128, circle(64, 62, 58, WHITE, filter=shadow(2, 3, 0.4))))
sprite("widget_plate", panel(CREAM, radius=36, outline=WHITE, outline_width=5, soft_shadow=True))
sprite("widget_tail", svg(40, 30, path("M4 2H36L20 26Z", WHITE, stroke=WHITE, stroke_width=4)))
sprite("widget_halo", svg(256, 150, ellipse(128, 75, 116, 64, "#FFFFFF50", stroke=WHITE, stroke_width=12)))
sprite("widget_heart", svg(64, 64, path(HEART, glossy(RED), stroke=WHITE, stroke_width=6)))
sprite("widget_heart_empty", svg(64, 64, path(HEART, "#8C7487", stroke=WHITE, stroke_width=6)))
sprite("widget_cloud", svg(120, 110, group(circle(36, 44, 27, WHITE), circle(60, 36, 31, WHITE), circle(85, 46, 26, WHITE),
                                           circle(60, 54, 24, WHITE), circle(46, 88, 8, WHITE), circle(56, 102, 4, WHITE),
                                           filter=shadow(2, 2))))
sprite("widget_sparkle", svg(64, 64, star(32, 32, 30, WHITE, points=4, inner=0.35)))
named("queue_marker", marker(TEAL))
named("queue_marker_assistant", marker(LILAC))
# The signs over guests and stations, drawn in the kit's style. The alert over a guest is the kit's badge, as on a trait's
# sign beside it and on the lobby's buttons. The hand that shows a drag is the lessons' hand, its tip at the pivot of its
# template.
sprite("widget_alert", svg(128, 128, circle(64, 64, 60, glossy(CORAL), stroke=WHITE, stroke_width=8), label("!", 64, 64, 78)))
sprite("widget_hand", framed(pointing_hand(down=False)))
SIGNS = {"bolt": bolt, "hungry": yummy_face, "crown": crown, "guests": two_guests, "happy": smile, "hourglass": hourglass,
         "like": thumbs_up, "love": sparkling_heart, "money": coin_pair, "notice": eyes, "palm": open_hand, "shield": shield,
         "smell": queasy_face, "stop": stop_sign, "toddler": baby, "work": raised_hands,
         # A pet's and a toddler's wishes are the same things as the spa's pet food and balloons, and the freeze helper is
         # the booster's snowflake and the patience helper its cupcake: drawn as they are everywhere else.
         "bone": pet_bowl, "balloon": balloon, "snow": lambda: snowflake(SKY), "cupcake": cupcake}
for name, drawing in SIGNS.items():
    sprite(f"widget_{name}", pictured(drawing))

named("clock-medium", pictured(stopwatch))
named("timer-large_freeze", pictured(lambda: alarm_clock(face=lighter(SKY, 0.6), case=SKY)))

WORRIED_BROWS, ANGRY_BROWS = "M16 21L26 17M48 21L38 17", "M15 17L27 23M49 17L37 23"
for mood, picture in {
    "Happy": face("#8FDC6B", "M20 39Q32 56 44 39Z"),
    "Content": face("#BCE26A", "M21 41Q32 50 43 41"),
    "Worried": face("#FFD84D", "M23 44H41", WORRIED_BROWS),
    "Sad": face("#FFB547", "M22 47Q32 39 42 47", WORRIED_BROWS),
    "Angry": face("#FF8A5C", "M22 47Q32 38 42 47", ANGRY_BROWS),
    "Mad": face("#FF5F5F", "M21 49Q32 33 43 49Z", ANGRY_BROWS),
}.items():
    named(f"mood_meter-Emoji_{mood}", picture)

# What kind of guest is coming or is here: over the guest, and on the warning at the door.
TRAITS = {"dirty": lambda: paw_print("#9A6B4A"), "smelly": queasy_face, "sleepy": sleepy_face, "grumpy": grumpy_face,
          "indecisive": puzzled_face, "petowner": dog, "toddler": baby}
for trait, drawing in TRAITS.items():
    named(f"icon_{trait}", pictured(drawing))
    named(f"indicator_{trait}", pictured(drawing, disc=WHITE, badge="!"))

named("vip_buff_GivePlayerBoostSpeedOnExit", pictured(sneaker))
named("vip_buff_GiveFasterStationsServicePercentageOnExit", pictured(bolt))
# What a VIP leaves behind, on lilac: the gold coins and bolt would melt into a gold disc.
for bonus, drawing in {"multiply_income": coin_pair, "slower_patience_decay": sparkling_heart, "faster_service": bolt,
                       "player_boost_speed": sneaker}.items():
    named(f"vip_effect_bonus_{bonus}_left_by_customer_status", pictured(drawing, disc=LILAC))

# A combo's takings are paid in the map's own coins.
MAP_COUNT = 5
for map_index in range(MAP_COUNT):
    pair = coin(*COINS[map_index])
    named(f"ui_common_income_icon_{map_index}", svg(128, 128, group(*(pair(*place) for place in HEAPS[1]), transform="scale(0.5)")))
    copy(f"FloatingText_Gameplay_VIP_Tip_Cash_{map_index}", "<sprite name=coin> x{0}")

refuse_emoji()
