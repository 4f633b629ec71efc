"""The present of a gift box, the chapters' icons, and how many parts make an item."""

from art import *
from chapters.art import barrier, crane
from kit.drawn_icons import book, framed, gift, mark, palm
from kit.drawn_only import refuse_emoji
from rules import *
from spas.enums import currency

PARTS_PER_ITEM = 3
ASSEMBLED = ("BoostAssistantSpeed", "BoostStationSpeed", "BoostCoins", "RestorePatienceHelper", "Freeze", "MoreTime")

table("itemPartDBs", [{"type": currency(item, 1)["type"], "requiredAmount": PARTS_PER_ITEM} for item in ASSEMBLED])


def bow_loop(side):
    return path(f"M180 104 C{180 + side * 40} 4 {180 + side * 136} 24 {180 + side * 96} 84 Q{180 + side * 70} 110 180 104 Z",
                glossy(GOLD), stroke=darker(GOLD), stroke_width=5)


sprite("chest_top", svg(360, 190, bow_loop(-1), bow_loop(1), rect(14, 100, 332, 84, glossy(lighter(CORAL, 0.1)), 22),
                        rect(148, 100, 64, 84, glossy(GOLD)), circle(180, 98, 26, glossy(GOLD), stroke=darker(GOLD), stroke_width=5)))
sprite("chest_bot", svg(300, 220, rect(4, 4, 292, 212, gradient(CORAL, darker(CORAL, 0.12)), 24),
                        *(circle(x, y, 11, lighter(CORAL, 0.45)) for x, y in ((44, 76), (86, 124), (46, 174), (256, 76), (214, 124), (254, 174))),
                        rect(120, 4, 60, 212, gradient(GOLD, darker(GOLD, 0.1))), rect(4, 4, 292, 30, PLUM, 14, opacity=0.18)))
sprite("chest_normal", framed(gift()))
sprite("chest_last", framed(gift(), disc=GOLD))
sprite("chapter_icon", framed(book(), disc=TEAL, size=200))
# The next spa's site: a palm on its sands, the crane raising it and the barrier keeping guests out till it opens.
sprite("chapter_coming_soon", svg(620, 300, ellipse(310, 268, 290, 28, lighter(GREEN, 0.45)), mark(palm, 100, 170, 180),
                                  mark(crane, 310, 145, 250), mark(barrier, 500, 205, 130)))
refuse_emoji(drawn={"chapter_icon", "chest_normal", "chest_last", "chapter_coming_soon"})
