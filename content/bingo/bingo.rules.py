"""The team bingo: its design tables, and the pictures of its card, from one rule: a shape for each column, drawn as
an outline while a number waits and filled once it is called."""

import math

from art import *
from rules import *
from bingo.art import lotus
from bingo.sets import SPA_SET
from kit.drawn_icons import crown, framed, mark
from kit.drawn_only import refuse_emoji

COINS, GEMS, CHEST = 3, 4, 19
COLUMNS = [("Diamond", "#4FB3E8"), ("Strike", "#FFB23C"), ("Circle", "#6CC24A"), ("Star", "#A98BE8"), ("Heart", "#FF7A8A")]
SIZE = 160

table("bingoGeneralDB", {"rewards": [{"type": GEMS, "count": 150}, {"type": COINS, "count": 5000}, {"type": CHEST, "count": 1, "id": 2}],
                         "gemsPerItemConvert": 10, "unlocksAt": 25})
SETS = [{"setName": "spa", "setItems": [{"Id": item_id, "Name": name} for item_id, (name, *_) in enumerate(SPA_SET, 1)]}]
table("bingoSetDBs", SETS)
# The clubs' bingos on the game server hand out these sets, each with its pictures in the bundle "bingo_set_" + name.
server("bingoSets", [bingo_set["setName"] for bingo_set in SETS])


def shape(kind, fill, **attributes):
    c, r = SIZE / 2, SIZE * 0.4
    if kind == "Diamond":
        return path(f"M{c} {c - r} L{c + r} {c} L{c} {c + r} L{c - r} {c} Z", fill, **attributes)
    if kind == "Circle":
        return circle(c, c, r * 0.92, fill, **attributes)
    if kind == "Star":
        return star(c, c + 4, r * 1.05, fill, inner=0.55, **attributes)
    if kind == "Heart":
        return path(f"M{c} {c + r * 0.95} C{c - r * 1.5} {c - r * 0.1} {c - r * 0.6} {c - r * 1.05} {c} {c - r * 0.4} "
                    f"C{c + r * 0.6} {c - r * 1.05} {c + r * 1.5} {c - r * 0.1} {c} {c + r * 0.95} Z", fill, **attributes)
    # A strike: a bolt, broad across its middle so that the number sits inside it as it does in the other shapes.
    points = [(-0.3, -1), (0.7, -1), (0.42, -0.42), (0.92, -0.42), (0.05, 1.08), (0.18, 0.42), (-0.82, 0.42)]
    return path("M" + " L".join(f"{c + x * r:.1f} {c + y * r:.1f}" for x, y in points) + " Z", fill, **attributes)


def cell(kind, colour, number, filled):
    tile = rect(6, 6, SIZE - 12, SIZE - 12, WHITE if not filled else lighter(colour, 0.55), radius=26,
                stroke=lighter(colour, 0.3), stroke_width=5)
    mark = shape(kind, glossy(colour) if filled else "none", stroke=colour if not filled else WHITE, stroke_width=7)
    return svg(SIZE, SIZE, tile, mark, label(str(number), SIZE / 2, SIZE / 2 + 2, 46, fill=WHITE if filled else PLUM,
                                                 outline=darker(colour, 0.25) if filled else None))


for column, (kind, colour) in enumerate(COLUMNS):
    for place in range(1, 16):
        number = 15 * column + place
        sprite(f"Bingo{kind}Line{place}", cell(kind, colour, number, False))
        sprite(f"Bingo{kind}Fill{place}", cell(kind, colour, number, True))
# The free cell says so by its lotus alone: a word drawn into a picture would not change with the language.
sprite("BingoLine0", svg(SIZE, SIZE, rect(6, 6, SIZE - 12, SIZE - 12, radial("#FFF6D8", GOLD), radius=26, stroke=WHITE, stroke_width=5),
                         mark(lotus, SIZE / 2, SIZE / 2 - 2, 118)))

# A cell of a card not dealt yet: the tile alone, waiting for its number.
sprite("bingo_cell_blank", svg(SIZE, SIZE, rect(6, 6, SIZE - 12, SIZE - 12, "#FBF4F8", radius=26, stroke="#E8D5E2", stroke_width=5),
                               circle(SIZE / 2, SIZE / 2, SIZE * 0.3, "none", stroke="#EADCE6", stroke_width=6,
                                      stroke_dasharray="10 12")))

sprite("bingo_ball", svg(200, 200, circle(100, 100, 94, radial(WHITE, "#F1E4F0")), circle(100, 100, 94, "none", stroke=CORAL, stroke_width=8)))
sprite("bingo_leader_crown", framed(crown(), size=120))
for item_id, (name, _, colour, english, japanese, french) in enumerate(SPA_SET, 1):
    copy(f"bingo_set_item_{name}", english, japanese, french)
# The free cell's lotus and the leader's crown are drawn, as the cells are.
refuse_emoji()
