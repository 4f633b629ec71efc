"""The spa set of the team bingo: five items, by id from 1, each with its picture, colour and name."""

from art import CORAL, GOLD, LILAC, SKY, TEAL

SPA_SET = [
    ("towel", "🧖", TEAL, "Fluffy Towel", "ふわふわタオル", "Serviette moelleuse"),
    ("candle", "🕯️", GOLD, "Scented Candle", "アロマキャンドル", "Bougie parfumée"),
    ("oil", "🧴", CORAL, "Massage Oil", "マッサージオイル", "Huile de massage"),
    ("stones", "🪨", SKY, "Hot Stones", "ホットストーン", "Pierres chaudes"),
    ("lotus", "🪷", LILAC, "Golden Lotus", "黄金のハス", "Lotus d'or"),
]
