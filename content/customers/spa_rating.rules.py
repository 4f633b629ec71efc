"""The medals of the spa rating, from the lowest rank up."""
from rules import *

MEDALS = (
    ("Hidden Gem", "隠れた名店", "Perle cachée"),
    ("Bronze Spa", "ブロンズスパ", "Spa de bronze"),
    ("Silver Spa", "シルバースパ", "Spa d'argent"),
    ("Gold Spa", "ゴールドスパ", "Spa d'or"),
    ("Diamond Spa", "ダイヤモンドスパ", "Spa de diamant"),
)

for rank, names in enumerate(MEDALS):
    copy(f"Popup_SpaRating_Badge_{rank}_Title", *names)
    copy(f"Popup_SpaRating_Badge_{rank}_Desc", "VIP visit rate: {0}%", "VIPの来店率：{0}%", "Taux de visite des VIP : {0} %")
