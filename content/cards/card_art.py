"""The subjects of the collections' cards that the kit has no drawing of, in its style: flat shapes with a gloss and a plum
outline on a 128 sheet. A card whose subject the kit already draws takes the kit's drawing, in the colours of its card."""

from art import *
from kit.drawn_icons import OUTLINE, THIN, STEEL, _bowl, _steam, gem, palm

__all__ = ["crab", "tropical_fish", "dolphin", "sunshine", "desert_island", "seedling", "carrot", "ladybird", "bee",
           "potted_plant", "hand_mirror", "lipstick", "ribbon_bow", "diamond_ring", "herb_sprig", "clover", "maple_leaf",
           "lotus", "fried_egg", "noodle_bowl", "party_cake", "melody", "drum", "microphone", "guitar", "trumpet", "violin",
           "saxophone", "piano", "banjo"]

BRASS = "#F2B53A"
WOOD_RED = "#B8673A"


def _gleam(outline, width=5):
    """The white stroke of light that the kit puts on a glossy shape's upper left."""
    return path(outline, "none", stroke=WHITE, stroke_width=width, stroke_linecap="round", opacity=0.6)


def _line(outline, colour, width):
    """A stroke of a colour inside its plum edge: a pole, a stalk, a string."""
    return group(path(outline, "none", stroke=PLUM, stroke_width=width + 7, stroke_linecap="round"),
                 path(outline, "none", stroke=colour, stroke_width=width, stroke_linecap="round"))


# The beach.

def crab(shell="#F0566E"):
    """A crab seen from the front: its round shell on four legs a side, its claws raised and its eyes on stalks."""
    legs = [(side, y) for side in (-1, 1) for y in (78, 90, 102)]
    return group(
        *(path(f"M{64 + side * 30} {y} Q{64 + side * 52} {y - 6} {64 + side * 58} {y + 14}", "none", stroke=PLUM,
               stroke_width=9, stroke_linecap="round") for side, y in legs),
        *(path(f"M{64 + side * 30} {y} Q{64 + side * 52} {y - 6} {64 + side * 58} {y + 14}", "none",
               stroke=darker(shell, 0.1), stroke_width=3.5, stroke_linecap="round") for side, y in legs),
        *(_line(f"M{64 + side * 30} 70 Q{64 + side * 44} 56 {64 + side * 42} 44", darker(shell, 0.1), 7) for side in (-1, 1)),
        *(path(f"M{64 + side * 42} 48 Q{64 + side * 66} 44 {64 + side * 56} 16 L{64 + side * 46} 30 L{64 + side * 36} 20 "
               f"Q{64 + side * 24} 38 {64 + side * 42} 48Z", glossy(shell), **OUTLINE) for side in (-1, 1)),
        ellipse(64, 84, 38, 26, glossy(shell), **OUTLINE),
        *(_line(f"M{x} 62 V44", darker(shell, 0.1), 4) for x in (54, 74)),
        *(group(circle(x, 40, 8, WHITE, **THIN), circle(x + 1, 41, 4, PLUM)) for x in (54, 74)),
        path("M54 92 Q64 100 74 92", "none", stroke=PLUM, stroke_width=4, stroke_linecap="round"),
        _gleam("M36 76 Q42 64 56 62"))


def tropical_fish(body="#FFB23C", stripe=WHITE):
    """A reef fish side on: a deep round body in bands, a fan of a tail and a fin on its back."""
    return group(
        path("M92 64 L122 36 Q116 64 122 92Z", glossy(darker(body, 0.1)), **OUTLINE),
        path("M46 30 Q64 6 84 30Z", glossy(SKY), **OUTLINE),
        path("M50 98 Q62 120 78 98Z", glossy(SKY), **OUTLINE),
        path("M8 64 Q20 24 60 22 Q96 24 100 64 Q96 104 60 106 Q20 104 8 64Z", glossy(body), **OUTLINE),
        *(path(f"M{x} {30 + abs(x - 58) * 0.3:.0f} Q{x - 8} 64 {x} {98 - abs(x - 58) * 0.3:.0f}", "none", stroke=PLUM, stroke_width=14)
          for x in (42, 72)),
        *(path(f"M{x} {30 + abs(x - 58) * 0.3:.0f} Q{x - 8} 64 {x} {98 - abs(x - 58) * 0.3:.0f}", "none", stroke=stripe,
               stroke_width=7) for x in (42, 72)),
        circle(26, 56, 8, WHITE, **THIN), circle(24, 56, 4, PLUM),
        path("M12 74 Q18 78 24 74", "none", stroke=PLUM, stroke_width=3.5, stroke_linecap="round"),
        *(circle(x, y, r, lighter(SKY, 0.5), **{**OUTLINE, "stroke_width": 2.5}) for x, y, r in ((16, 22, 6), (26, 8, 4))))


def dolphin(skin="#6FA8DC"):
    """A dolphin leaping from the sea in an arc, its beak forward and its pale belly turned to us."""
    return group(
        path("M4 112 Q20 102 36 112 T68 112 T100 112 T128 112 V128 H4Z", glossy(SKY), **OUTLINE),
        path("M40 96 L18 116 Q34 112 42 108 Q48 116 64 118Z", glossy(darker(skin, 0.15)), **OUTLINE),
        path("M50 32 L44 8 Q62 14 70 26Z", glossy(darker(skin, 0.15)), **OUTLINE),
        path("M36 100 Q26 40 76 24 Q100 18 110 32 L124 40 Q114 48 100 46 Q66 48 54 102Z", glossy(skin), **OUTLINE),
        path("M54 100 Q64 52 100 46 Q70 58 60 100Z", lighter(skin, 0.6)),
        path("M72 52 L84 72 L64 62Z", glossy(darker(skin, 0.15)), **THIN),
        circle(100, 33, 4, PLUM),
        _gleam("M40 70 Q42 44 62 32"),
        *(circle(x, y, r, WHITE, **{**OUTLINE, "stroke_width": 2.5}) for x, y, r in ((22, 98, 5), (84, 102, 4), (96, 94, 3))))


def sunshine(colour=GOLD):
    """The summer sun: a glossy disc in a ring of rays, smiling."""
    return group(
        star(64, 64, 62, glossy("#FFB22C"), points=12, inner=0.68, **OUTLINE),
        circle(64, 64, 36, glossy(colour), **OUTLINE),
        ellipse(52, 60, 4, 6, PLUM), ellipse(76, 60, 4, 6, PLUM),
        path("M50 74 Q64 86 78 74", "none", stroke=PLUM, stroke_width=4.5, stroke_linecap="round"),
        *(ellipse(x, 74, 6, 4, CORAL, opacity=0.5) for x in (44, 84)),
        _gleam("M40 54 Q44 38 58 34"))


def desert_island():
    """A little round island of sand with one palm, alone in a calm sea."""
    return group(
        ellipse(64, 108, 62, 16, glossy(SKY), **OUTLINE),
        path("M14 108 Q30 82 64 80 Q98 82 114 108 Q64 118 14 108Z", glossy("#F5D79A"), **OUTLINE),
        group(palm(), transform="translate(24 2) scale(0.72)"),
        path("M20 118 Q32 114 44 118 M84 120 Q96 116 108 120", "none", stroke=WHITE, stroke_width=4, stroke_linecap="round"))


# The garden.

def seedling(leaf="#7CC35A"):
    """A seedling: two round leaves opening on a short stem out of a mound of earth."""
    return group(
        path("M10 122 Q20 88 64 86 Q108 88 118 122Z", glossy("#9A6B4A"), **OUTLINE),
        _line("M64 96 Q62 70 64 56", GREEN, 6),
        path("M64 58 Q40 60 22 40 Q28 18 54 26 Q66 36 64 58Z", glossy(leaf), **OUTLINE),
        path("M64 52 Q88 54 106 30 Q98 10 74 20 Q62 32 64 52Z", glossy(leaf), **OUTLINE),
        path("M60 54 Q44 44 34 34 M68 48 Q82 38 94 28", "none", stroke=darker(leaf, 0.25), stroke_width=3.5, stroke_linecap="round"),
        *(circle(x, y, 3, darker("#9A6B4A", 0.3)) for x, y in ((34, 110), (52, 102), (88, 106), (98, 114))))


def carrot(root="#FF8A2A"):
    """A carrot pulled up: its tapering root with rings, and its green tuft."""
    return group(
        *(path(f"M64 34 Q{64 + lean} 14 {64 + lean * 1.6} 2", "none", stroke=PLUM, stroke_width=14, stroke_linecap="round")
          for lean in (-16, 0, 16)),
        *(path(f"M64 34 Q{64 + lean} 14 {64 + lean * 1.6} 2", "none", stroke=GREEN, stroke_width=7, stroke_linecap="round")
          for lean in (-16, 0, 16)),
        path("M38 40 Q64 24 90 40 Q88 74 66 124 Q60 126 58 120 Q40 74 38 40Z", glossy(root), **OUTLINE),
        *(path(f"M{x} {y} h{w}", "none", stroke=darker(root, 0.25), stroke_width=4, stroke_linecap="round")
          for x, y, w in ((46, 58, 14), (68, 72, 14), (52, 90, 10), (66, 104, 8))),
        _gleam("M48 46 Q52 70 60 96"))


def ladybird(shell="#E8405A"):
    """A ladybird from above: a red dome split down the back, with its black spots and head."""
    return group(
        *(path(f"M{64 + side * 30} {y} l{side * 22} {dy}", "none", stroke=PLUM, stroke_width=6, stroke_linecap="round")
          for side in (-1, 1) for y, dy in ((58, -10), (78, 0), (98, 12))),
        path("M50 30 Q44 12 34 10 M78 30 Q84 12 94 10", "none", stroke=PLUM, stroke_width=5, stroke_linecap="round"),
        ellipse(64, 36, 24, 16, glossy("#3A2A3A"), **OUTLINE),
        *(circle(x, 32, 5, WHITE) for x in (54, 74)),
        circle(64, 76, 44, glossy(shell), **OUTLINE),
        path("M64 34 V120", "none", stroke=PLUM, stroke_width=5),
        *(circle(x, y, r, "#3A2A3A") for x, y, r in ((44, 60, 8), (84, 60, 8), (38, 88, 7), (90, 88, 7), (52, 108, 6), (76, 108, 6))),
        _gleam("M32 66 Q36 46 52 40"))


def bee(stripe=GOLD):
    """A busy bee: a round body in bands under two pale wings, its sting behind."""
    return group(
        ellipse(48, 34, 20, 28, lighter(SKY, 0.65), opacity=0.9, transform="rotate(-24 48 34)", **OUTLINE),
        ellipse(80, 34, 20, 28, lighter(SKY, 0.65), opacity=0.9, transform="rotate(24 80 34)", **OUTLINE),
        path("M112 78 L126 82 L112 88Z", PLUM, **THIN),
        ellipse(70, 82, 44, 34, glossy(stripe), **OUTLINE),
        *(path(f"M{x} {52 + abs(x - 70) * 0.2:.0f} Q{x + 6} 82 {x} {112 - abs(x - 70) * 0.2:.0f}", "none", stroke=PLUM,
               stroke_width=10) for x in (62, 86)),
        circle(26, 78, 20, glossy("#3A2A3A"), **OUTLINE),
        circle(20, 74, 5, WHITE), circle(19, 75, 2.5, PLUM),
        path("M22 60 Q16 44 8 40 M30 60 Q32 44 40 38", "none", stroke=PLUM, stroke_width=4, stroke_linecap="round"),
        _gleam("M44 70 Q52 58 66 56"))


def potted_plant(leaf="#4FA84A", pot="#D9774A"):
    """A house plant: a fan of long leaves out of a terracotta pot with a rim."""
    leaves = [(-46, 46), (-26, 18), (0, 6), (26, 18), (46, 46)]
    return group(
        *(path(f"M64 82 Q{64 + lean * 0.3:.0f} {top + 20} {64 + lean} {top} Q{64 + lean * 1.1:.0f} {top + 34} 64 82Z",
               glossy(leaf), **{**OUTLINE, "stroke_width": 4}) for lean, top in leaves),
        *(path(f"M64 80 Q{64 + lean * 0.4:.0f} {top + 24} {64 + lean * 0.9:.0f} {top + 6}", "none", stroke=darker(leaf, 0.25),
               stroke_width=3, stroke_linecap="round") for lean, top in leaves),
        path("M34 88 H94 L86 124 H42Z", glossy(pot), **OUTLINE),
        rect(28, 76, 72, 16, glossy(lighter(pot, 0.1)), radius=6, **OUTLINE),
        _gleam("M44 98 L48 116", 4))


# The beauty case.

def hand_mirror(frame=PINK):
    """A hand mirror: an oval glass with its shine, in a frame on a handle."""
    return group(
        _line("M64 84 L64 122", darker(frame, 0.1), 12),
        ellipse(64, 48, 40, 44, glossy(frame), **OUTLINE),
        ellipse(64, 48, 29, 33, glossy("#D8F1FF"), **THIN),
        path("M46 40 L62 22 M46 58 L74 28", "none", stroke=WHITE, stroke_width=6, stroke_linecap="round", opacity=0.9),
        circle(64, 96, 7, glossy(GOLD), **THIN))


def lipstick(colour="#E8405A"):
    """A lipstick twisted up out of its gold case, its tip cut on the slant."""
    return group(
        path("M48 50 V24 Q48 12 64 6 Q80 8 80 18 V50Z", glossy(colour), **OUTLINE),
        rect(42, 48, 44, 24, glossy(GOLD), radius=4, **OUTLINE),
        rect(36, 70, 56, 54, glossy("#3A2A3A"), radius=8, **OUTLINE),
        path("M44 80 V112", "none", stroke=WHITE, stroke_width=5, stroke_linecap="round", opacity=0.4),
        _gleam("M54 44 V26", 4))


def ribbon_bow(colour=CORAL):
    """A ribbon tied in a bow: two loops about a knot, and two tails cut in a fork."""
    return group(
        path("M58 66 L34 118 L46 110 L54 122 L66 70Z", glossy(darker(colour, 0.12)), **OUTLINE),
        path("M70 66 L94 118 L82 110 L74 122 L62 70Z", glossy(darker(colour, 0.12)), **OUTLINE),
        path("M60 56 Q28 20 12 34 Q2 58 14 80 Q30 92 60 68Z", glossy(colour), **OUTLINE),
        path("M68 56 Q100 20 116 34 Q126 58 114 80 Q98 92 68 68Z", glossy(colour), **OUTLINE),
        path("M56 56 Q30 42 22 50 M72 56 Q98 42 106 50", "none", stroke=darker(colour, 0.25), stroke_width=4, stroke_linecap="round"),
        rect(52, 48, 24, 26, glossy(lighter(colour, 0.1)), radius=8, **OUTLINE),
        _gleam("M20 44 Q26 34 36 34", 4))


def diamond_ring(band=GOLD, stone="#BFEFFF"):
    """A solitaire: a gold band seen a little from above, a brilliant in its claws."""
    return group(
        ellipse(64, 88, 42, 30, "none", stroke=PLUM, stroke_width=18),
        ellipse(64, 88, 42, 30, "none", stroke=band, stroke_width=9),
        path("M30 80 Q40 66 56 64", "none", stroke=WHITE, stroke_width=3.5, stroke_linecap="round", opacity=0.7),
        path("M50 64 L56 52 H72 L78 64Z", glossy(band), **THIN),
        group(gem(stone), transform="translate(30 2) scale(0.53)"))


# The green corner.

def herb_sprig(leaf="#9AD46A"):
    """A sprig of herbs: a bent stem with pairs of soft leaves up it, smaller towards the tip."""
    pairs = [(108, 30), (86, 26), (64, 22), (44, 17)]
    leaves = []
    for y, size in pairs:
        x = 64 + (124 - y) * 0.08
        for side in (-1, 1):
            tip_x, tip_y = x + side * size * 1.5, y - size
            leaves.append(path(f"M{x:.0f} {y} Q{x + side * size * 0.4:.0f} {y + size * 0.3:.0f} {tip_x:.0f} {tip_y:.0f} "
                               f"Q{x + side * size * 0.2:.0f} {y - size * 1.1:.0f} {x:.0f} {y}Z", glossy(leaf),
                               **{**OUTLINE, "stroke_width": 4}))
    return group(_line("M64 124 Q62 70 72 20", darker(leaf, 0.2), 5), *leaves,
                 ellipse(72, 16, 8, 12, glossy(lighter(leaf, 0.1)), **{**OUTLINE, "stroke_width": 4}))


def clover(leaf="#8CD35A"):
    """A four-leaf clover: four heart-shaped leaves on a curling stem, the luck of the one in ten thousand."""
    heart = "M64 60 C40 56 26 38 34 24 C42 12 58 16 62 30 C64 16 80 10 88 22 C96 36 84 54 64 60Z"
    return group(
        _line("M64 66 Q68 100 90 122", darker(leaf, 0.1), 6),
        *(path(heart, glossy(leaf), transform=f"rotate({turn} 64 62)", **OUTLINE) for turn in (0, 90, 180, 270)),
        *(path("M64 58 L62 34", "none", stroke=darker(leaf, 0.25), stroke_width=3.5, transform=f"rotate({turn} 64 62)")
          for turn in (0, 90, 180, 270)),
        circle(64, 62, 5, darker(leaf, 0.2)),
        _gleam("M40 30 Q44 22 52 22", 4))


def maple_leaf(colour="#E8582A"):
    """A maple leaf in autumn: five pointed lobes and their veins, on a short stalk."""
    outline = ("M64 4 L74 28 L88 22 L84 50 L108 34 L104 52 L124 56 L104 72 L110 80 L78 86 L82 100 L66 94 L66 124 H62 "
               "L62 94 L46 100 L50 86 L18 80 L24 72 L4 56 L24 52 L20 34 L44 50 L40 22 L54 28Z")
    return group(
        path(outline, glossy(colour), **OUTLINE),
        path("M64 110 V14 M64 80 L104 42 M64 80 L24 42 M64 88 L106 76 M64 88 L22 76", "none", stroke=darker(colour, 0.3),
             stroke_width=3.5, stroke_linecap="round"),
        _gleam("M34 52 Q40 42 48 40", 4))


def lotus(petal="#FF9EC4", pad="#8CC63F"):
    """A lotus flower open on the still water, on its round pad."""
    petals = [(-60, 0.85), (60, 0.85), (-32, 0.95), (32, 0.95), (0, 1)]
    return group(
        ellipse(64, 104, 58, 16, glossy(pad), **OUTLINE),
        path("M64 104 L96 96", "none", stroke=darker(pad, 0.3), stroke_width=4),
        *(path("M64 96 Q38 66 64 20 Q90 66 64 96Z", glossy(lighter(petal, 0.15) if turn else petal),
               transform=f"rotate({turn} 64 96) translate(64 96) scale({size}) translate(-64 -96)", **OUTLINE)
          for turn, size in petals),
        path("M64 88 Q58 66 64 40", "none", stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.6),
        ellipse(64, 92, 12, 5, GOLD, **THIN))


# The spa's kitchen.

def fried_egg(yolk="#FFB22C"):
    """A fried egg in its little pan, the yolk round and glossy."""
    return group(
        _line("M96 96 L124 120", "#5A5A6A", 10),
        circle(60, 64, 54, glossy("#6A6A7A"), **OUTLINE),
        circle(60, 64, 44, "#4A4A58"),
        path("M24 62 Q22 34 48 32 Q62 20 80 32 Q100 40 96 64 Q100 92 72 94 Q52 104 36 90 Q20 82 24 62Z", glossy(WHITE), **OUTLINE),
        circle(60, 62, 17, glossy(yolk), **OUTLINE),
        ellipse(54, 56, 5, 4, WHITE, opacity=0.7))


def noodle_bowl(broth="#F2B56A"):
    """A bowl of noodles in broth, with half an egg, a slice of fish cake and chopsticks across it."""
    return group(
        *_steam(40, 64, 88, top=2, bottom=30),
        path("M22 48 L120 20 M26 56 L122 32", "none", stroke=PLUM, stroke_width=9, stroke_linecap="round"),
        path("M22 48 L120 20 M26 56 L122 32", "none", stroke="#D9A066", stroke_width=4, stroke_linecap="round"),
        _bowl(CORAL, broth,
              path("M24 62 Q32 54 40 62 T56 62 T72 62 T88 62 T104 62", "none", stroke="#FFE9A8", stroke_width=5, stroke_linecap="round"),
              path("M28 68 Q36 60 44 68 T60 68 T76 68 T92 68", "none", stroke="#FFE9A8", stroke_width=5, stroke_linecap="round"),
              ellipse(84, 58, 12, 8, WHITE, **THIN), circle(84, 58, 5, GOLD),
              circle(44, 56, 8, WHITE, **THIN), path("M40 56 Q44 52 48 56", "none", stroke=PINK, stroke_width=2.5)))


def party_cake(sponge="#FBE0B5", icing="#FF9EC4"):
    """A party cake: two tiers, their icing dripping, and three lit candles on top."""
    return group(
        rect(14, 74, 100, 46, glossy(sponge), radius=8, **OUTLINE),
        path("M14 82 Q14 74 22 74 H106 Q114 74 114 82 V88 Q106 98 100 88 Q92 100 84 88 Q74 100 66 88 Q56 100 48 88 Q38 100 30 88 "
             "Q22 98 14 88Z", glossy(icing), **OUTLINE),
        rect(30, 40, 68, 38, glossy(sponge), radius=8, **OUTLINE),
        path("M30 48 Q30 40 38 40 H90 Q98 40 98 48 V52 Q90 62 82 52 Q72 62 64 52 Q56 62 46 52 Q38 62 30 52Z", glossy(WHITE), **OUTLINE),
        *(circle(x, 104, 4, colour) for x, colour in ((30, CORAL), (52, SKY), (76, GOLD), (98, GREEN))),
        *(group(rect(x - 4, 16, 8, 26, glossy(colour), radius=3, **THIN),
                path(f"M{x} 2 Q{x + 7} 10 {x} 16 Q{x - 7} 10 {x} 2Z", glossy(GOLD), **{**OUTLINE, "stroke_width": 2.5}))
          for x, colour in ((44, SKY), (64, CORAL), (84, LILAC))),
        ellipse(64, 122, 58, 5, darker(sponge, 0.25), opacity=0.6))


# Relaxing tunes.

def melody(colour=CORAL):
    """A melody: two notes joined by their beam, and a single one beside them."""
    return group(
        path("M44 92 V26 L104 12 V78", "none", stroke=PLUM, stroke_width=12, stroke_linejoin="round"),
        path("M44 26 L104 12 V26 L44 40Z", glossy(colour), **OUTLINE),
        path("M44 92 V40 M104 78 V26", "none", stroke=colour, stroke_width=4),
        ellipse(32, 94, 16, 12, glossy(colour), transform="rotate(-20 32 94)", **OUTLINE),
        ellipse(92, 80, 16, 12, glossy(colour), transform="rotate(-20 92 80)", **OUTLINE),
        _line("M20 60 V108", PINK, 3),
        ellipse(12, 110, 9, 7, glossy(PINK), transform="rotate(-20 12 110)", **THIN),
        *(path(f"M{x} {y} q6 -2 6 6", "none", stroke=WHITE, stroke_width=3, opacity=0.7) for x, y in ((24, 88), (84, 74))))


def drum(shell=CORAL):
    """A drum: its shell laced with cords between the rims, and two sticks crossed over its head."""
    return group(
        path("M16 50 V98 Q16 118 64 118 Q112 118 112 98 V50Z", glossy(shell), **OUTLINE),
        path("M16 54 L34 110 L52 56 L70 116 L88 56 L104 110 L112 70", "none", stroke=WHITE, stroke_width=4, stroke_linejoin="round"),
        path("M16 98 Q16 118 64 118 Q112 118 112 98", "none", stroke=PLUM, stroke_width=12),
        path("M16 98 Q16 118 64 118 Q112 118 112 98", "none", stroke=GOLD, stroke_width=5),
        ellipse(64, 50, 48, 16, glossy(CREAM), **OUTLINE),
        ellipse(64, 50, 48, 16, "none", stroke=GOLD, stroke_width=4),
        _line("M36 44 L8 6", "#D9A066", 5), _line("M92 44 L120 6", "#D9A066", 5),
        *(circle(x, y, 6, glossy(CREAM), **THIN) for x, y in ((8, 6), (120, 6))))


def microphone(head=STEEL):
    """A stage microphone: its round mesh head on a tapering handle with a switch."""
    return group(
        path("M50 64 L58 122 H70 L78 64Z", glossy("#3A2A3A"), **OUTLINE),
        rect(54, 84, 20, 10, glossy(CORAL), radius=3, **THIN),
        rect(44, 58, 40, 12, glossy(GOLD), radius=5, **OUTLINE),
        circle(64, 34, 30, glossy(head), **OUTLINE),
        path("M38 26 H90 M36 38 H92 M48 10 V58 M64 4 V64 M80 10 V58", "none", stroke=darker(head, 0.35), stroke_width=2.5),
        _gleam("M44 24 Q48 14 58 10"))


def guitar(body="#E8894A"):
    """An acoustic guitar standing up: its round body with the sound hole, a long neck with frets, and the pegs."""
    outline = "M64 50 Q94 48 92 72 Q90 82 84 86 Q104 96 100 112 Q96 126 64 126 Q32 126 28 112 Q24 96 44 86 Q38 82 36 72 Q34 48 64 50Z"
    return group(
        path(outline, glossy(body), **OUTLINE),
        circle(64, 84, 11, "#3A2A3A", **THIN),
        rect(52, 108, 24, 7, glossy("#7A4632"), radius=3, **THIN),
        rect(57, 4, 14, 80, glossy("#7A4632"), radius=4, **OUTLINE),
        *(path(f"M57 {y} H71", "none", stroke=GOLD, stroke_width=2.5) for y in (24, 38, 52, 64)),
        path("M61 10 V110 M67 10 V110", "none", stroke=WHITE, stroke_width=1.5, opacity=0.8),
        *(circle(x, y, 4, glossy(GOLD), **{**OUTLINE, "stroke_width": 2.5}) for x in (52, 76) for y in (8, 18)),
        _gleam("M36 70 Q38 56 52 54"))


def trumpet(brass=BRASS):
    """A trumpet side on: the mouthpiece, the looped tube under three valves, and the flared bell."""
    return group(
        path("M10 60 H40 M40 60 H92", "none", stroke=PLUM, stroke_width=16, stroke_linecap="round"),
        path("M32 60 Q20 60 20 74 Q20 88 36 88 H88", "none", stroke=PLUM, stroke_width=16, stroke_linecap="round"),
        path("M10 60 H92", "none", stroke=brass, stroke_width=8, stroke_linecap="round"),
        path("M32 60 Q20 60 20 74 Q20 88 36 88 H88", "none", stroke=brass, stroke_width=8, stroke_linecap="round"),
        path("M84 52 Q106 50 120 28 V104 Q106 76 84 74Z", glossy(brass), **OUTLINE),
        ellipse(120, 66, 6, 38, glossy(lighter(brass, 0.3)), **OUTLINE),
        *(group(rect(x - 6, 34, 12, 34, glossy(brass), radius=4, **THIN),
                rect(x - 8, 26, 16, 10, glossy(lighter(brass, 0.2)), radius=4, **THIN)) for x in (46, 60, 74)),
        rect(2, 54, 12, 12, glossy(STEEL), radius=4, **THIN),
        path("M44 40 V52 M58 40 V52 M72 40 V52", "none", stroke=WHITE, stroke_width=2.5, opacity=0.7))


def violin(wood=WOOD_RED):
    """A violin leaning, its waisted body with the f-holes and bridge, its scroll, and the bow across it."""
    outline = "M64 32 Q88 30 88 50 Q86 60 80 64 Q96 72 94 96 Q92 122 64 122 Q36 122 34 96 Q32 72 48 64 Q42 60 40 50 Q40 30 64 32Z"
    return group(
        group(
            path(outline, glossy(wood), **OUTLINE),
            path("M52 74 Q48 82 52 90 M76 74 Q80 82 76 90", "none", stroke=PLUM, stroke_width=3.5, stroke_linecap="round"),
            rect(54, 94, 20, 6, glossy(CREAM), radius=2, **THIN),
            rect(59, 2, 10, 80, glossy("#3A2A3A"), radius=4, **THIN),
            circle(64, 4, 7, glossy(wood), **THIN),
            path("M61 20 V110 M67 20 V110", "none", stroke=WHITE, stroke_width=1.5, opacity=0.8),
            _gleam("M44 50 Q46 38 56 36", 4),
            transform="rotate(-18 64 64)"),
        path("M14 102 L118 38", "none", stroke=PLUM, stroke_width=9, stroke_linecap="round"),
        path("M14 102 L118 38", "none", stroke="#D9A066", stroke_width=4, stroke_linecap="round"),
        path("M20 106 L120 44", "none", stroke=CREAM, stroke_width=2),
        rect(8, 98, 14, 12, glossy("#3A2A3A"), radius=3, **THIN))


def saxophone(brass=BRASS):
    """A saxophone: the crook with its mouthpiece, the body curving down into a J, the upturned bell and the keys."""
    return group(
        _line("M22 14 Q40 6 56 20", brass, 8),
        rect(10, 8, 16, 11, glossy("#3A2A3A"), radius=4, transform="rotate(-24 18 13)", **THIN),
        _line("M56 20 V88 Q56 114 78 114 Q96 114 96 92", brass, 17),
        path("M86 94 Q84 70 72 50 H122 Q108 70 106 94Z", glossy(brass), **OUTLINE),
        ellipse(97, 50, 25, 7, darker(brass, 0.3), **THIN),
        *(circle(56, 34 + 12 * step, 5, glossy(CREAM), **{**OUTLINE, "stroke_width": 2.5}) for step in range(5)),
        path("M50 30 V90", "none", stroke=WHITE, stroke_width=3, stroke_linecap="round", opacity=0.6),
        _gleam("M78 60 Q82 76 84 90", 3.5))


def piano(case="#3A2A3A"):
    """An upright piano face on: its dark case with the music stand, and the white and black keys."""
    return group(
        rect(10, 14, 108, 64, glossy(case), radius=10, **OUTLINE),
        rect(30, 28, 68, 22, glossy(CREAM), radius=4, **THIN),
        *(path(f"M{x} 34 V44", "none", stroke=PLUM, stroke_width=2) for x in (42, 56, 70, 84)),
        rect(6, 74, 116, 36, glossy(WHITE), radius=4, **OUTLINE),
        *(path(f"M{6 + 14.5 * step:.1f} 76 V108", "none", stroke=PLUM, stroke_width=2.5) for step in range(1, 8)),
        *(rect(6 + 14.5 * step - 4.5, 76, 9, 20, case, radius=2) for step in (1, 2, 4, 5, 6)),
        rect(12, 108, 12, 16, glossy(case), radius=3, **THIN), rect(104, 108, 12, 16, glossy(case), radius=3, **THIN),
        path("M20 22 Q22 18 30 18", "none", stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.5))


def banjo(wood="#B5835A"):
    """A banjo standing up: the round drum with its pale head and a ring of brass hooks, its long neck and pegs."""
    return group(
        rect(57, 2, 14, 78, glossy(wood), radius=4, **OUTLINE),
        *(path(f"M57 {y} H71", "none", stroke=STEEL, stroke_width=2.5) for y in (22, 36, 50, 62)),
        *(circle(x, y, 4, glossy(CREAM), **{**OUTLINE, "stroke_width": 2.5}) for x in (52, 76) for y in (8, 18)),
        circle(64, 90, 36, glossy(STEEL), **OUTLINE),
        circle(64, 90, 28, glossy(CREAM), **THIN),
        *(circle(64 + 32 * dx, 90 + 32 * dy, 3, BRASS) for dx, dy in
          ((1, 0), (0.71, 0.71), (0, 1), (-0.71, 0.71), (-1, 0), (-0.71, -0.71), (0.71, -0.71))),
        rect(56, 100, 16, 6, glossy(wood), radius=2, **THIN),
        path("M61 8 V118 M67 8 V118", "none", stroke=PLUM, stroke_width=1.5, opacity=0.8),
        _gleam("M42 78 Q46 66 56 64", 4))
