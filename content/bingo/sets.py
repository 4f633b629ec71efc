"""The spa set of the team bingo: five items, by id from 1, each with its drawing, colour and name."""

from art import CORAL, GOLD, LILAC, SKY, TEAL
from bingo.art import folded_towel, lotus
from kit.drawn_icons import candle, herbal_oil, lava_stones

SPA_SET = [
    ("towel", folded_towel, TEAL, "Fluffy Towel", "ふわふわタオル", "Serviette moelleuse"),
    ("candle", candle, GOLD, "Scented Candle", "アロマキャンドル", "Bougie parfumée"),
    ("oil", lambda: herbal_oil("#F2B35A"), CORAL, "Massage Oil", "マッサージオイル", "Huile de massage"),
    ("stones", lava_stones, SKY, "Hot Stones", "ホットストーン", "Pierres chaudes"),
    ("lotus", lambda: lotus(GOLD, CORAL), LILAC, "Golden Lotus", "黄金のハス", "Lotus d'or"),
]
