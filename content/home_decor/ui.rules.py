"""The home's pictures for its windows: the lobby's door, the room and house cards, the slot marks and the buttons."""

from art import CORAL, CREAM, GOLD, GREEN, PLUM, TEAL, WHITE, circle, darker, emoji, glossy, group, icon, label, lighter, path, rect, star, svg
from kit.drawn_icons import (door, folded_map, framed, gift, house, leafy_tree, mark, padlock, pointing_hand, score_star,
                             shopping_bags, tulip)
from kit.drawn_only import refuse_emoji
from rules import sprite

from chapters.art import barrier, crane

from home_decor.furniture_icons import furniture
from home_decor.home import HOUSES, KINDS, ROOM_ORDER, ROOM_SLOTS

GREY = "#B9AEB6"

sprite("home_decor_lobby_button", framed(house(), disc="#FFD36B", size=256))
sprite("home_decor_star", framed(score_star(), size=160))
sprite("home_decor_icon_lock", framed(padlock(), size=160))
sprite("home_decor_icon_construction", framed(barrier(), size=160))
sprite("home_decor_icon_hide", icon("👁️", 160, disc=TEAL))
sprite("home_decor_icon_hide_2", icon("👁️", 160, disc=GOLD, badge="+"))
sprite("home_decor_icon_hide_3", icon("🙈", 160, disc=GREY))
sprite("home_decor_icon_shop", framed(shopping_bags(), disc=CORAL, size=200))
sprite("home_decor_icon_rooms", framed(door(), disc=TEAL, size=200))
sprite("home_decor_icon_back", framed(folded_map(), disc=GREEN, size=200))


def choice_button(fill, stroke):
    """The room's button that keeps a choice: a glossy tile with its sign in white."""
    return svg(200, 200, rect(14, 14, 172, 172, glossy(fill), radius=40, stroke=PLUM, stroke_width=7),
               rect(34, 28, 90, 16, WHITE, radius=8, opacity=0.4),
               path(stroke, stroke=WHITE, stroke_width=26, stroke_linecap="round", stroke_linejoin="round"))


# Greyed while there is nothing to keep, it is still the check: a cross beside the strip's close button read as a
# second way to close it.
CHECK = "M56 104 L88 136 L146 66"
sprite("home_decor_button_check", choice_button(GREEN, CHECK))
sprite("home_decor_button_check_disabled", choice_button(GREY, CHECK))
sprite("home_decor_tap_hand", framed(pointing_hand(down=False)))
for category in ROOM_ORDER:
    main = next(s.category for s in ROOM_SLOTS[category] if s.mandatory and s.category in KINDS and not s.category.endswith("paint"))
    sprite(f"home_decor_icon_homedecor_{category}", framed(furniture(main), disc="#FFE1B5", badge="ℹ️", size=160))


def pill(fill):
    return svg(240, 96, rect(4, 8, 232, 84, glossy(fill), radius=42, stroke=WHITE, stroke_width=4), slice=(44, 44, 44, 44))


sprite("home_decor_button_green_gradient", pill(GREEN))
sprite("ui_common_button_grey_primary", pill(GREY))


def room_picture(house, category, done):
    """A room seen from its door: its walls, its floor and its furniture, all placed once it is finished."""
    wall, floor, accent = house["wall"], house["floor"], house["accent"]
    pieces = [s.category for s in ROOM_SLOTS[category] if s.category in KINDS and not s.category.endswith("paint")]
    shown = pieces if done else pieces[:1]
    parts = [rect(0, 0, 480, 320, lighter(wall, 0.05) if not done else wall, radius=28),
             path("M0 210 L480 210 L480 292 Q480 320 452 320 L28 320 Q0 320 0 292 Z", floor),
             rect(300, 50, 120, 90, "#BFE7F7", radius=10, stroke=WHITE, stroke_width=8)]
    for index, piece in enumerate(shown[:5]):
        x = 90 + index * 80 if done else 240
        size = 120 if index == 0 or not done else 80
        parts.append(mark(lambda piece=piece: furniture(piece), x, 232 - size * 0.2, size))
    if done:
        parts += [star(430, 40, 26, glossy(GOLD)), star(46, 60, 18, glossy(GOLD))]
    else:
        parts.append(group(rect(0, 0, 480, 320, "#FFFFFF55", radius=28)))
    return svg(480, 320, *parts)


for h, house in enumerate(HOUSES):
    sprite(f"home_decor_image_home_{h + 1}", svg(
        640, 360,
        rect(0, 0, 640, 360, glossy(house["outside"]), radius=36),
        path("M120 190 L320 70 L520 190 Z", darker(house["accent"], 0.1)),
        rect(150, 185, 340, 150, house["wall"], radius=12),
        rect(290, 235, 60, 100, darker(house["floor"], 0.2), radius=10),
        rect(180, 215, 70, 60, "#BFE7F7", radius=8, stroke=WHITE, stroke_width=6),
        rect(390, 215, 70, 60, "#BFE7F7", radius=8, stroke=WHITE, stroke_width=6),
        mark(leafy_tree, 72, 262, 140), mark(tulip, 562, 290, 110)))
    for r, category in enumerate(ROOM_ORDER):
        sprite(f"home_decor_image_room_{h + 1}_{r + 1}_empty", room_picture(house, category, False))
        sprite(f"home_decor_image_room_{h + 1}_{r + 1}_completed", room_picture(house, category, True))
sprite("home_decor_image_room_comingsoon", svg(480, 320, rect(0, 0, 480, 320, "#E8E0E6", radius=28),
                                               mark(barrier, 240, 160, 150)))
sprite("home_decor_icon_reward", framed(gift(), disc=GOLD, size=200))
sprite(f"home_decor_image_home_{len(HOUSES) + 1}", svg(
    640, 360, rect(0, 0, 640, 360, glossy("#DDE3EA"), radius=36), rect(150, 185, 340, 150, "#F1E8DC", radius=12),
    path("M120 190 L320 70 L520 190 Z", "#C9BDB0"), mark(barrier, 320, 250, 150), mark(crane, 110, 260, 120)))

# The lobby's button to the home, the way back to the map, the rooms, the shop, the reward, the home's stars and lock, the
# room's choice buttons, the hand that points at a spot to furnish and the building site of a home or a room still to come
# are drawn as the lobby's own buttons are.
refuse_emoji(drawn={"home_decor_lobby_button", "home_decor_tap_hand", "home_decor_icon_back", "home_decor_icon_rooms", "home_decor_icon_shop",
                    "home_decor_icon_reward", "home_decor_star", "home_decor_icon_lock", "home_decor_button_check",
                    "home_decor_button_check_disabled", "home_decor_icon_construction", "home_decor_image_room_comingsoon",
                    f"home_decor_image_home_{len(HOUSES) + 1}"})
