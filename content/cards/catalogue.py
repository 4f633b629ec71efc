"""The card collections: six themed sets of nine cards, each card with its own picture, rarity and name."""

from art import GOLD, PINK
from cards.card_art import *
from kit.drawn_icons import (bamboo, butterfly, cactus, croissant, crown, cupcake, fir_tree, flower_on_stalk, honey_jar, leafy_tree,
                             lotion, mushroom, nail_polish, palm, parasol, salad_bowl, shell, soap, sponge, strawberry, tea_bowl,
                             tulip, wave, wheat)


def sunflower():
    return flower_on_stalk(GOLD, "#8A5F3F")


def tiara():
    return crown(band=PINK)


def rice():
    return wheat("#F2D27A")


# The green corner's field is a deep green: its trees and cactus are of a brighter, yellower one, to stand out from it.
def oak():
    return leafy_tree("#8CC63F")


def pine():
    return fir_tree("#5DBB4A")


def saguaro():
    return cactus("#8CD35A")


# CardRarity: 1 common to 5 legendary. Every collection has the same spread, in this order.
RARITIES = [1, 1, 1, 2, 2, 3, 3, 4, 5]

# key, colour id (the game maps the key to it), theme colour, unlock level, reward, and the cards:
# (card key, the drawing of its subject on a 128 sheet, English, Japanese, French).
COLLECTIONS = [
    ("beach", "1", "#4FC3E8", 10, "Beach Day", "ビーチの一日", "Journée à la plage", [
        ("beach_shell", shell, "Seashell", "貝がら", "Coquillage"),
        ("beach_crab", crab, "Crab", "カニ", "Crabe"),
        ("beach_fish", tropical_fish, "Tropical Fish", "熱帯魚", "Poisson-ange"),
        ("beach_parasol", parasol, "Parasol", "パラソル", "Parasol"),
        ("beach_wave", wave, "Big Wave", "大波", "Grosse vague"),
        ("beach_palm", palm, "Palm Tree", "ヤシの木", "Palmier"),
        ("beach_dolphin", dolphin, "Dolphin", "イルカ", "Dauphin"),
        ("beach_sun", sunshine, "Sunshine", "日ざし", "Soleil"),
        ("beach_island", desert_island, "Desert Island", "無人島", "Île déserte"),
    ]),
    ("gardening", "2", "#7CC35A", 10, "Garden Time", "ガーデニング", "Au jardin", [
        ("garden_seedling", seedling, "Seedling", "芽", "Jeune pousse"),
        ("garden_carrot", carrot, "Carrot", "ニンジン", "Carotte"),
        ("garden_ladybird", ladybird, "Ladybird", "テントウムシ", "Coccinelle"),
        ("garden_tulip", tulip, "Tulip", "チューリップ", "Tulipe"),
        ("garden_bee", bee, "Busy Bee", "ミツバチ", "Abeille"),
        ("garden_pot", potted_plant, "Potted Plant", "鉢植え", "Plante en pot"),
        ("garden_mushroom", mushroom, "Mushroom", "キノコ", "Champignon"),
        ("garden_sunflower", sunflower, "Sunflower", "ひまわり", "Tournesol"),
        ("garden_butterfly", butterfly, "Butterfly", "チョウ", "Papillon"),
    ]),
    ("cosmetics", "3", "#F58FC2", 20, "Beauty Case", "コスメポーチ", "Trousse de beauté", [
        ("cosmetics_soap", soap, "Soap", "せっけん", "Savon"),
        ("cosmetics_sponge", sponge, "Sponge", "スポンジ", "Éponge"),
        ("cosmetics_lotion", lotion, "Lotion", "ローション", "Lotion"),
        ("cosmetics_mirror", hand_mirror, "Mirror", "鏡", "Miroir"),
        ("cosmetics_nails", nail_polish, "Nail Polish", "ネイル", "Vernis"),
        ("cosmetics_lipstick", lipstick, "Lipstick", "口紅", "Rouge"),
        ("cosmetics_ribbon", ribbon_bow, "Ribbon", "リボン", "Ruban"),
        ("cosmetics_ring", diamond_ring, "Diamond Ring", "ダイヤの指輪", "Solitaire"),
        ("cosmetics_crown", tiara, "Tiara", "ティアラ", "Diadème"),
    ]),
    ("plants", "4", "#3FAE8C", 30, "Green Corner", "グリーンコーナー", "Coin de verdure", [
        ("plants_herb", herb_sprig, "Herbs", "ハーブ", "Herbes"),
        ("plants_clover", clover, "Lucky Clover", "四つ葉", "Trèfle"),
        ("plants_rice", rice, "Rice Stalk", "稲穂", "Épi de riz"),
        ("plants_cactus", saguaro, "Cactus", "サボテン", "Cactus"),
        ("plants_maple", maple_leaf, "Maple Leaf", "もみじ", "Érable"),
        ("plants_bamboo", bamboo, "Bamboo", "竹", "Bambou"),
        ("plants_pine", pine, "Pine Tree", "松の木", "Sapin"),
        ("plants_oak", oak, "Old Oak", "大きな木", "Vieux chêne"),
        ("plants_lotus", lotus, "Lotus", "ハス", "Lotus"),
    ]),
    ("cooking", "5", "#FFA94D", 45, "Spa Kitchen", "スパのキッチン", "Cuisine du spa", [
        ("cooking_egg", fried_egg, "Fried Egg", "目玉焼き", "Œuf au plat"),
        ("cooking_croissant", croissant, "Croissant", "クロワッサン", "Croissant"),
        ("cooking_strawberry", strawberry, "Strawberry", "イチゴ", "Fraise"),
        ("cooking_salad", salad_bowl, "Salad", "サラダ", "Salade"),
        ("cooking_tea", tea_bowl, "Green Tea", "緑茶", "Thé vert"),
        ("cooking_honey", honey_jar, "Honey Pot", "はちみつ", "Pot de miel"),
        ("cooking_noodles", noodle_bowl, "Noodle Bowl", "ラーメン", "Ramen"),
        ("cooking_cupcake", cupcake, "Cupcake", "カップケーキ", "Cupcake"),
        ("cooking_cake", party_cake, "Party Cake", "お祝いケーキ", "Gâteau"),
    ]),
    ("music", "9", "#9B7BE0", 60, "Relaxing Tunes", "癒やしの音楽", "Musique douce", [
        ("music_notes", melody, "Melody", "メロディー", "Mélodie"),
        ("music_drum", drum, "Drum", "ドラム", "Tambour"),
        ("music_mic", microphone, "Microphone", "マイク", "Micro"),
        ("music_guitar", guitar, "Guitar", "ギター", "Guitare"),
        ("music_trumpet", trumpet, "Trumpet", "トランペット", "Trompette"),
        ("music_violin", violin, "Violin", "バイオリン", "Violon"),
        ("music_sax", saxophone, "Saxophone", "サックス", "Saxophone"),
        ("music_piano", piano, "Piano", "ピアノ", "Piano"),
        ("music_harp", banjo, "Banjo", "バンジョー", "Banjo"),
    ]),
]

COINS, GEMS, BOOST_COINS, MORE_TIME, WILD_CARD, CHEST = 3, 4, 7, 9, 18, 19
BOX = 1  # ContainerType

# What a completed collection pays: later collections pay more.
def collection_reward(index):
    return {"Type": 0, "Items": [{"type": GEMS, "count": 40 + 20 * index}, {"type": COINS, "count": 2000 + 1000 * index},
                                   {"type": BOOST_COINS, "count": 1 + index // 2}, {"type": WILD_CARD, "count": 1}]}


# Kinds: 0 common, 1 uncommon, 2 epic, 3 legendary. (rarity, amount) per chest, the highlighted rarities and the gem price.
CHESTS = [
    ([(1, 2), (2, 1)], [2], 40),
    ([(1, 2), (2, 2), (3, 1)], [2, 3], 90),
    ([(1, 3), (2, 2), (3, 2), (4, 1)], [3, 4], 180),
    ([(1, 3), (2, 3), (3, 3), (4, 2), (5, 1)], [4, 5], 350),
]

SETTINGS = {"weightCoef": [2, 4, 8], "giveMissing": [5], "giveMissingNthTime": 3, "giveMissingLevelCap": 20}
WEIGHTS = {1: 100, 2: 60, 3: 30, 4: 12, 5: 5}
# A card's draw weight halves at its first copy, quarters at its third, and is an eighth from its sixth.
CARD_MAX = [1, 3, 6]
