"""The card collections: six themed sets of nine cards, each card with its own picture, rarity and name."""

# CardRarity: 1 common to 5 legendary. Every collection has the same spread, in this order.
RARITIES = [1, 1, 1, 2, 2, 3, 3, 4, 5]

# key, colour id (the game maps the key to it), theme colour, unlock level, reward, and the cards:
# (card key, glyph, English, Japanese, French).
COLLECTIONS = [
    ("beach", "1", "#4FC3E8", 10, "Beach Day", "ビーチの一日", "Journée à la plage", [
        ("beach_shell", "🐚", "Seashell", "貝がら", "Coquillage"),
        ("beach_crab", "🦀", "Crab", "カニ", "Crabe"),
        ("beach_fish", "🐠", "Tropical Fish", "熱帯魚", "Poisson-ange"),
        ("beach_parasol", "⛱️", "Parasol", "パラソル", "Parasol"),
        ("beach_wave", "🌊", "Big Wave", "大波", "Grosse vague"),
        ("beach_palm", "🌴", "Palm Tree", "ヤシの木", "Palmier"),
        ("beach_dolphin", "🐬", "Dolphin", "イルカ", "Dauphin"),
        ("beach_sun", "☀️", "Sunshine", "日ざし", "Soleil"),
        ("beach_island", "🏝️", "Desert Island", "無人島", "Île déserte"),
    ]),
    ("gardening", "2", "#7CC35A", 10, "Garden Time", "ガーデニング", "Au jardin", [
        ("garden_seedling", "🌱", "Seedling", "芽", "Jeune pousse"),
        ("garden_carrot", "🥕", "Carrot", "ニンジン", "Carotte"),
        ("garden_ladybird", "🐞", "Ladybird", "テントウムシ", "Coccinelle"),
        ("garden_tulip", "🌷", "Tulip", "チューリップ", "Tulipe"),
        ("garden_bee", "🐝", "Busy Bee", "ミツバチ", "Abeille"),
        ("garden_pot", "🪴", "Potted Plant", "鉢植え", "Plante en pot"),
        ("garden_mushroom", "🍄", "Mushroom", "キノコ", "Champignon"),
        ("garden_sunflower", "🌻", "Sunflower", "ひまわり", "Tournesol"),
        ("garden_butterfly", "🦋", "Butterfly", "チョウ", "Papillon"),
    ]),
    ("cosmetics", "3", "#F58FC2", 20, "Beauty Case", "コスメポーチ", "Trousse de beauté", [
        ("cosmetics_soap", "🧼", "Soap", "せっけん", "Savon"),
        ("cosmetics_sponge", "🧽", "Sponge", "スポンジ", "Éponge"),
        ("cosmetics_lotion", "🧴", "Lotion", "ローション", "Lotion"),
        ("cosmetics_mirror", "🪞", "Mirror", "鏡", "Miroir"),
        ("cosmetics_nails", "💅", "Nail Polish", "ネイル", "Vernis"),
        ("cosmetics_lipstick", "💄", "Lipstick", "口紅", "Rouge"),
        ("cosmetics_ribbon", "🎀", "Ribbon", "リボン", "Ruban"),
        ("cosmetics_ring", "💍", "Diamond Ring", "ダイヤの指輪", "Solitaire"),
        ("cosmetics_crown", "👑", "Tiara", "ティアラ", "Diadème"),
    ]),
    ("plants", "4", "#3FAE8C", 30, "Green Corner", "グリーンコーナー", "Coin de verdure", [
        ("plants_herb", "🌿", "Herbs", "ハーブ", "Herbes"),
        ("plants_clover", "🍀", "Lucky Clover", "四つ葉", "Trèfle"),
        ("plants_rice", "🌾", "Rice Stalk", "稲穂", "Épi de riz"),
        ("plants_cactus", "🌵", "Cactus", "サボテン", "Cactus"),
        ("plants_maple", "🍁", "Maple Leaf", "もみじ", "Érable"),
        ("plants_bamboo", "🎋", "Bamboo", "竹", "Bambou"),
        ("plants_pine", "🌲", "Pine Tree", "松の木", "Sapin"),
        ("plants_oak", "🌳", "Old Oak", "大きな木", "Vieux chêne"),
        ("plants_lotus", "🪷", "Lotus", "ハス", "Lotus"),
    ]),
    ("cooking", "5", "#FFA94D", 45, "Spa Kitchen", "スパのキッチン", "Cuisine du spa", [
        ("cooking_egg", "🍳", "Fried Egg", "目玉焼き", "Œuf au plat"),
        ("cooking_croissant", "🥐", "Croissant", "クロワッサン", "Croissant"),
        ("cooking_strawberry", "🍓", "Strawberry", "イチゴ", "Fraise"),
        ("cooking_salad", "🥗", "Salad", "サラダ", "Salade"),
        ("cooking_tea", "🍵", "Green Tea", "緑茶", "Thé vert"),
        ("cooking_honey", "🍯", "Honey Pot", "はちみつ", "Pot de miel"),
        ("cooking_noodles", "🍜", "Noodle Bowl", "ラーメン", "Ramen"),
        ("cooking_cupcake", "🧁", "Cupcake", "カップケーキ", "Cupcake"),
        ("cooking_cake", "🎂", "Party Cake", "お祝いケーキ", "Gâteau"),
    ]),
    ("music", "9", "#9B7BE0", 60, "Relaxing Tunes", "癒やしの音楽", "Musique douce", [
        ("music_notes", "🎶", "Melody", "メロディー", "Mélodie"),
        ("music_drum", "🥁", "Drum", "ドラム", "Tambour"),
        ("music_mic", "🎤", "Microphone", "マイク", "Micro"),
        ("music_guitar", "🎸", "Guitar", "ギター", "Guitare"),
        ("music_trumpet", "🎺", "Trumpet", "トランペット", "Trompette"),
        ("music_violin", "🎻", "Violin", "バイオリン", "Violon"),
        ("music_sax", "🎷", "Saxophone", "サックス", "Saxophone"),
        ("music_piano", "🎹", "Piano", "ピアノ", "Piano"),
        ("music_harp", "🪕", "Banjo", "バンジョー", "Banjo"),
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
