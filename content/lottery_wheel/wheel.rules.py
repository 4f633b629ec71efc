"""The lottery wheel: its rewards and layouts, the scripted first spins, the guaranteed track, and its pictures."""

import math

from art import *
from kit.drawn_icons import framed, gem, gift, mark, score_star
from kit.drawn_only import refuse_emoji
from rules import *

COINS, GEMS, SPEED, BOOST_COINS, MORE_TIME, WILD_CARD, CHEST = 3, 4, 5, 7, 9, 18, 19
NONE, BOX = 0, 1  # ContainerType
COMMON, UNCOMMON, RARE, EPIC, LEGENDARY = range(5)  # WheelRarity


def loose(*items):
    return {"Type": NONE, "Items": [{"type": kind, "count": count, "id": item} for kind, count, item in items]}


def box(*items):
    return {"Type": BOX, "Items": [{"type": kind, "count": count, "id": item} for kind, count, item in items]}


# A reward is addressed by its place in this list.
REWARDS = [
    (COMMON, loose((COINS, 300, 0))),
    (COMMON, loose((SPEED, 1, 0))),
    (COMMON, loose((GEMS, 10, 0))),
    (UNCOMMON, loose((COINS, 800, 0))),
    (UNCOMMON, loose((GEMS, 20, 0))),
    (UNCOMMON, loose((MORE_TIME, 2, 0))),
    (RARE, loose((CHEST, 1, 0))),
    (RARE, box((COINS, 500, 0), (BOOST_COINS, 1, 0), (SPEED, 1, 0))),
    (RARE, loose((WILD_CARD, 1, 0))),
    (EPIC, loose((CHEST, 1, 1))),
    (EPIC, loose((GEMS, 60, 0))),
    (LEGENDARY, loose((CHEST, 1, 2))),
    (LEGENDARY, box((GEMS, 150, 0), (COINS, 5000, 0), (WILD_CARD, 2, 0))),
]
# Eight slices a wheel, in wheel order, so that every wheel holds every rarity.
LAYOUTS = [
    [0, 3, 6, 1, 4, 9, 2, 11],
    [1, 4, 7, 0, 5, 10, 2, 12],
    [2, 3, 8, 0, 5, 6, 1, 11],
    [0, 4, 9, 1, 3, 7, 2, 12],
]
# The first spins are the same for everyone: a card chest to meet the collections, then a box, then chance.
SCRIPT = [(0, 2, False), (1, 2, True), (-1, -1, True)]
# rarity, slice weight, copies in each bag of rarities
RARITIES = [(COMMON, 10, 4), (UNCOMMON, 7, 3), (RARE, 5, 2), (EPIC, 3, 1), (LEGENDARY, 2, 1)]

table("lotteryWheelGeneralDB", {
    "guaranteedRewardRepeats": False, "freeSpinHours": 8, "guaranteedRewardTime": 72, "unlockLevel": 12,
    "welcomeWindowSurfaceHours": 24, "adsRequired": 3, "hoursSinceLastSpinForReminder": 24,
    "guaranteedTiers": [5, 10, 20],
    "guaranteedRewards": [box((GEMS, 30, 0), (COINS, 1000, 0)), box((CHEST, 1, 1), (GEMS, 50, 0)),
                          box((CHEST, 1, 3), (GEMS, 100, 0), (WILD_CARD, 1, 0))],
})
table("lotteryWheelRarityDBs", [{"rarity": rarity, "weight": weight, "guaranteedClaimAmount": copies}
                                for rarity, weight, copies in RARITIES])
table("lotteryWheelRewardDBs", [{"id": index, "rarity": rarity, "reward": reward} for index, (rarity, reward) in enumerate(REWARDS)])
table("lotteryWheelLayoutDBs", [{"layoutId": index, "rewardIds": ids} for index, ids in enumerate(LAYOUTS)])
table("lotteryWheelSpinDBs", [{"spinId": index, "layoutId": layout, "rewardIndex": slice_, "nearMiss": near}
                              for index, (layout, slice_, near) in enumerate(SCRIPT)])

# --- Pictures. A slice is a whole disc that the window cuts to its share of the circle.

SIZE = 240  # Flat fills: the game stretches them to the wheel's size.


def disc(fill, *extra):
    return svg(SIZE, SIZE, circle(SIZE / 2, SIZE / 2, SIZE / 2, fill), *extra, sharpest=2)


sprite("lottery_wheel_default", disc(radial(WHITE, "#E9E3EC")), atlas="lottery_wheel")
sprite("lottery_wheel_Epic", disc(radial("#D7B8FF", "#8C5FE0")), atlas="lottery_wheel")
sprite("lottery_wheel_glow_slice", disc(radial("#FFFFFFF0", "#FFF3B090")), atlas="lottery_wheel")
sprite("lottery_wheel_Legendary", disc(radial("#FFF0B0", "#F0A81E")), atlas="lottery_wheel")


def rim():
    bulbs = [circle(400 + 356 * math.sin(i * math.pi / 12), 400 - 356 * math.cos(i * math.pi / 12), 14,
                    glossy(WHITE if i % 2 else GOLD), stroke="#C98A1A", stroke_width=3) for i in range(24)]
    return svg(800, 800, circle(400, 400, 382, "none", stroke=glossy(CORAL), stroke_width=44),
               circle(400, 400, 362, "none", stroke=WHITE, stroke_width=6), *bulbs)


sprite("lottery_wheel_rim", rim(), atlas="lottery_wheel")
sprite("lottery_wheel_hub", svg(200, 200, circle(100, 100, 92, glossy(GOLD), stroke=WHITE, stroke_width=10),
                                star(100, 102, 48, WHITE)), atlas="lottery_wheel")
sprite("lottery_wheel_pointer", svg(120, 150, path("M60 146 L14 40 A50 50 0 1 1 106 40 Z", glossy(CORAL), stroke=WHITE,
                                                   stroke_width=8), circle(60, 50, 18, WHITE)), atlas="lottery_wheel")
sprite("lottery_wheel_glow", svg(256, 256, circle(128, 128, 126, radial("#FFF4B8", "#FFF4B800")), sharpest=1),
       atlas="lottery_wheel")
def wheel_picture(with_pointer):
    """The wheel itself in small, with a reward glyph on each slice: the lobby's badge (which turns, so it has no
    pointer) and the welcome window's picture."""
    centre_x, centre_y, radius = 400, 440 if with_pointer else 400, 340
    colours = ["#7FD0F2", "#8FDB7A", "#FF9E8A", "#B58CF0", "#7FD0F2", "#8FDB7A", "#FFC23C", "#FF9E8A"]
    prizes = [gem, gift, score_star, gem, gift, score_star, gem, gift]
    parts = []
    for index, colour in enumerate(colours):
        start, end = 2 * math.pi * index / 8, 2 * math.pi * (index + 1) / 8
        corner = lambda angle: f"{centre_x + radius * math.sin(angle):.1f} {centre_y - radius * math.cos(angle):.1f}"
        parts.append(path(f"M{centre_x} {centre_y} L{corner(start)} A{radius} {radius} 0 0 1 {corner(end)} Z", colour,
                          stroke=WHITE, stroke_width=6))
        middle = (start + end) / 2
        parts.append(mark(prizes[index], centre_x + 0.64 * radius * math.sin(middle), centre_y - 0.64 * radius * math.cos(middle), 96))
    parts.append(circle(centre_x, centre_y, radius + 24, "none", stroke=glossy(CORAL), stroke_width=44))
    parts += [circle(centre_x + (radius + 24) * math.sin(i * math.pi / 8), centre_y - (radius + 24) * math.cos(i * math.pi / 8),
                     12, glossy(WHITE if i % 2 else GOLD), stroke="#C98A1A", stroke_width=3) for i in range(16)]
    parts.append(circle(centre_x, centre_y, 70, glossy(GOLD), stroke=WHITE, stroke_width=8))
    parts.append(star(centre_x, centre_y + 2, 38, WHITE))
    if with_pointer:
        parts.append(path("M400 150 L354 50 A50 50 0 1 1 446 50 Z", glossy(CORAL), stroke=WHITE, stroke_width=8))
        parts.append(circle(400, 62, 16, WHITE))
    return svg(800, 840 if with_pointer else 800, *parts)


sprite("lottery_wheel_badge", wheel_picture(False), atlas="lottery_wheel")
sprite("lottery_wheel_box", framed(gift(), disc=GOLD, size=200), atlas="lottery_wheel")
sprite("lottery_wheel_track_box", framed(gift(), disc=CORAL, size=120), atlas="lottery_wheel")
sprite("lottery_wheel_welcome", wheel_picture(True), atlas="lottery_wheel")

# The wheel's prizes and boxes are drawn, as the rewards they stand for are.
refuse_emoji()
