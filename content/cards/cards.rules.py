"""The card collections' design tables, the picture of every card, their frames, ribbons and chests, and their names."""

from art import *
from kit.drawn_icons import framed, mark, wild_card
from kit.drawn_only import refuse_emoji
from rules import *
from cards.catalogue import CARD_MAX, CHESTS, COLLECTIONS, RARITIES, SETTINGS, WEIGHTS, collection_reward
from currency.chests import CHEST_COLOURS, chest_picture

CARD_W, CARD_H = 240, 320
PICTURE = 200


def card_picture(drawing, colour, legendary):
    """A card's own picture: its subject drawn large on a soft field of its collection's colour. A legendary card's field
    has a gold rim and stars, so that it stands apart from the rest of its collection before its frame is seen."""
    rim = GOLD if legendary else WHITE
    parts = [rect(6, 6, PICTURE - 12, PICTURE - 12, radial(lighter(colour, 0.55), colour), radius=28, stroke=rim, stroke_width=8)]
    if legendary:
        parts += [star(x, y, 14, WHITE) for x, y in ((36, 40), (164, 48), (150, 164))]
    parts.append(mark(drawing, PICTURE / 2, PICTURE / 2 + 4, 140))
    return svg(PICTURE, PICTURE, *parts)


def card_back(fill, outline, star_band=None):
    """A card's frame; a band behind its row of rarity stars where the frame's own colour would swallow them."""
    parts = [rect(6, 6, CARD_W - 12, CARD_H - 12, fill, radius=30, stroke=outline, stroke_width=8)]
    if star_band:
        parts.append(rect(18, CARD_H - 56, CARD_W - 36, 46, star_band, radius=20))
    return svg(CARD_W, CARD_H, *parts)


def ribbon_centre(colour):
    return svg(64, 64, rect(0, 8, 64, 48, gradient(lighter(colour, 0.2), darker(colour, 0.15))), slice=(2, 10, 2, 10))


def ribbon_end(colour):
    return svg(48, 64, path("M0 8 L48 8 L34 32 L48 56 L0 56 Z", darker(colour, 0.2)))


def locked_face(fill):
    return svg(PICTURE, PICTURE, rect(6, 6, PICTURE - 12, PICTURE - 12, fill, radius=28, stroke=WHITE, stroke_width=8),
               label("?", PICTURE / 2, PICTURE / 2 - 10, 120, fill=WHITE, outline=darker(fill, 0.3)))


def rarity_card(rarity):
    """The little card of a highlighted rarity in a chest's description, with as many stars as its rarity: a card still
    to be found, its face a question as a missing card's is, not the wild card's."""
    colour = [TEAL, GREEN, SKY, LILAC, GOLD][rarity - 1]
    stars = [star(20 + 20 * i if rarity > 1 else 60, 112, 10, WHITE) for i in range(rarity)]
    face = [rect(24, 22, 72, 72, lighter(colour, 0.35), radius=14, stroke=WHITE, stroke_width=5),
            label("?", 60, 50, 56, fill=WHITE, outline=darker(colour, 0.3))]
    return svg(120, 150, rect(8, 8, 104, 134, glossy(colour), radius=16, stroke=WHITE, stroke_width=6), *face, *stars)


themes = {}
collections, cards = [], []
card_id = 1
for index, (key, colour_id, colour, unlock, english, japanese, french, entries) in enumerate(COLLECTIONS):
    themes[colour_id] = (colour, entries[-1][1])
    collections.append({"id": index, "key": key, "unlockLevel": unlock, "reward": collection_reward(index)})
    copy(f"title_{key}", english, japanese, french)
    for (card_key, drawing, card_en, card_ja, card_fr), rarity in zip(entries, RARITIES):
        cards.append({"collection": index, "cardId": card_id, "key": card_key, "rarity": rarity, "cardMax": CARD_MAX,
                      "weight": WEIGHTS[rarity]})
        sprite(f"collectioncard_{key}_{card_key}", card_picture(drawing, colour, rarity == 5))
        copy(card_key, card_en, card_ja, card_fr)
        card_id += 1

table("cardCollectionDBs", collections)
table("cardDBs", cards)
table("collectionChestDBs", [{"Chest": kind, "Items": [{"Card": rarity, "Amount": amount} for rarity, amount in items],
                              "HighChanceFor": high} for kind, (items, high, _) in enumerate(CHESTS)])
table("cardCollectionGeneralDB", SETTINGS)

# A collection's icon is its legendary card's subject.
for colour_id, (colour, drawing) in themes.items():
    sprite(f"Collection_Bg_{colour_id}", panel(lighter(colour, 0.35), radius=36, outline=WHITE, outline_width=8))
    sprite(f"Collection_Icon_{colour_id}", framed(drawing(), disc=colour, size=160))
    sprite(f"BadgeRibbon_{colour_id}", ribbon_centre(darker(colour, 0.1)))
    sprite(f"BadgeRibbonEnd_{colour_id}", ribbon_end(darker(colour, 0.1)))
    sprite(f"RibbonColor_{colour_id}", ribbon_centre(colour))
    sprite(f"RibbonColorEnd_{colour_id}", ribbon_end(colour))
    sprite(f"CollectionTitleBg_{colour_id}", panel(colour, radius=40, outline=WHITE, outline_width=6))

sprite("Card_RegularBG", card_back(gradient(CREAM, "#F3E4D2"), TEAL))
sprite("Card_GoldBG", card_back(gradient("#FFE59A", GOLD), "#E0982A", star_band="#B8741C"))
sprite("collectioncard_locked", locked_face(GREY))
sprite("Card_Locked_IconBG_locked", locked_face("#D9B25A"))
# A dark rim keeps the stars apart from a legendary card's gold as well as from a regular card's cream.
sprite("card_rarity_mark", svg(48, 48, star(24, 25, 21, glossy(GOLD), stroke=darker(GOLD, 0.5), stroke_width=3.5)))
sprite("card_rarity_mark_off", svg(48, 48, star(24, 25, 22, "#00000022")))
sprite("card_new_badge", svg(96, 48, rect(2, 2, 92, 44, glossy(CORAL), radius=22, stroke=WHITE, stroke_width=4)))
# The chests of the card windows are the chests that the shop sells and the rewards pay.
for kind, colour in enumerate(CHEST_COLOURS):
    sprite(f"collections_box_{kind}", chest_picture(colour))
for rarity in range(1, 6):
    sprite(f"collections_info_card_{rarity}", rarity_card(rarity))
sprite("cards_lobby_button", framed(wild_card(), disc=LILAC, size=150))

copy("collection_unlock", "Unlocks at level {unlockLevel}", "レベル{unlockLevel}で解放", "Disponible au niveau {unlockLevel}")
copy("Lobby_Cards", "Cards", "カード", "Cartes")

# Every card's subject and every collection's icon is drawn, as the lobby's button and a chest's likely rarities are.
refuse_emoji()
