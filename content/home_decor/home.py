"""The houses of the home, their rooms and slots, and the furniture that fits them: every design number in one place.

A slot category is also the kind of furniture that it takes. Each kind has three pieces, from a cheap first one that any
player can buy with the unlock's stars, to a later one priced in gems. Paints are pieces too, for the walls and floors.
"""

from dataclasses import dataclass, field

# --- Houses: (name in English, Japanese, French), the French name after "de" with its article, palette of the shell,
# look of the outside
HOUSES = [
    dict(key="cottage", names=("Rose Cottage", "ローズコテージ", "Cottage des Roses"), of_french="du Cottage des Roses",
         wall="#F6E3C8", trim="#FFF6EC", floor="#E2B98A", outside="#BFE6C8", accent="#FF9F8E"),
    dict(key="villa", names=("Seaside Villa", "シーサイドヴィラ", "Villa du Rivage"), of_french="de la Villa du Rivage",
         wall="#DDF1F5", trim="#FFFFFF", floor="#EBD8B8", outside="#A9DDF2", accent="#4FB8C9"),
    dict(key="chalet", names=("Pine Chalet", "パインシャレー", "Chalet des Pins"), of_french="du Chalet des Pins",
         wall="#EFD9BF", trim="#FFF3E2", floor="#B98A5E", outside="#CFE3EE", accent="#C9785A"),
]
ROOMS_PER_HOUSE = 5
# The table ends with a house that is still being built, so the last finished house has a card to follow.
COMING_SOON_HOUSE = dict(index=len(HOUSES), roomCount=ROOMS_PER_HOUSE, roomReadyCount=0, available=False)

ROOM_NAMES = {
    "living": ("Living Room", "リビング", "Salon"),
    "bedroom": ("Bedroom", "寝室", "Chambre"),
    "kitchen": ("Kitchen", "キッチン", "Cuisine"),
    "bathroom": ("Bathroom", "バスルーム", "Salle de bain"),
    "study": ("Study", "書斎", "Bureau"),
}
ROOM_ORDER = list(ROOM_NAMES)


@dataclass
class Slot:
    category: str
    mandatory: bool
    x: float = 0
    z: float = 0
    yaw: float = 0
    requires: list = field(default_factory=list)
    feedback: str = ""


# A room's slots, in index order: (category, mandatory, x, z, yaw, requirements). The paint of the walls comes first,
# since everything else stands against it; the floor's paint is extra.
ROOM_SLOTS = {
    "living": [
        Slot("wall_paint", True), Slot("sofa", True, 0.2, 1.7, 0), Slot("rug", True, 0.2, 0.4),
        Slot("coffee_table", True, 0.2, 0.4, requires=[2], feedback="Tutorial_Meta_Home_Feedback_Table"),
        Slot("floor_lamp", False, -2.6, 1.9), Slot("plant", False, 2.9, 1.9), Slot("picture", False, 0.2, 2.95, requires=[0]),
        Slot("floor_paint", False),
    ],
    "bedroom": [
        Slot("wall_paint", True), Slot("bed", True, 0.6, 1.6, 0), Slot("nightstand", True, -1.0, 2.3),
        Slot("wardrobe", True, -3.0, 1.9, 90, requires=[1]), Slot("rug", False, 0.6, -0.5), Slot("plant", False, 3.0, 2.0),
        Slot("picture", False, 0.6, 2.95, requires=[0]), Slot("floor_paint", False),
    ],
    "kitchen": [
        Slot("wall_paint", True), Slot("counter", True, -0.6, 2.35, 0), Slot("stove", True, 1.3, 2.35, 0),
        Slot("dining_table", True, 0.3, 0.0, requires=[1]), Slot("fridge", False, 3.0, 2.2), Slot("plant", False, -3.0, 2.1),
        Slot("clock", False, -0.6, 2.95, requires=[0]), Slot("floor_paint", False),
    ],
    "bathroom": [
        Slot("wall_paint", True), Slot("bathtub", True, -1.2, 1.8, 0), Slot("sink", True, 1.6, 2.4, 0),
        Slot("rug", True, -1.2, 0.3, requires=[1]), Slot("mirror", False, 1.6, 2.95, requires=[0]),
        Slot("plant", False, 3.0, 2.0), Slot("towel_cabinet", False, -3.2, 1.6, 90), Slot("floor_paint", False),
    ],
    "study": [
        Slot("wall_paint", True), Slot("desk", True, -0.2, 2.2, 0), Slot("bookshelf", True, -2.0, 2.5, 0),
        Slot("armchair", True, -1.6, 0.6, 30, requires=[1]), Slot("floor_lamp", False, -3.1, 1.2),
        Slot("plant", False, 3.0, 1.9), Slot("picture", False, -0.2, 2.95, requires=[0]), Slot("floor_paint", False),
    ],
}

# --- Furniture: kind -> (shop category, English, Japanese, French); each is drawn in furniture_icons.py
KINDS = {
    "sofa": ("seating", "Sofa", "ソファ", "Canapé"),
    "armchair": ("seating", "Armchair", "アームチェア", "Fauteuil"),
    "bed": ("beds", "Bed", "ベッド", "Lit"),
    "coffee_table": ("tables", "Coffee Table", "ローテーブル", "Table basse"),
    "dining_table": ("tables", "Dining Table", "ダイニングテーブル", "Table à manger"),
    "desk": ("tables", "Desk", "デスク", "Bureau"),
    "nightstand": ("storage", "Nightstand", "ナイトテーブル", "Table de chevet"),
    "wardrobe": ("storage", "Wardrobe", "ワードローブ", "Armoire"),
    "bookshelf": ("storage", "Bookshelf", "本棚", "Bibliothèque"),
    "towel_cabinet": ("storage", "Towel Cabinet", "タオル棚", "Meuble à serviettes"),
    "counter": ("kitchen", "Counter", "キッチンカウンター", "Plan de travail"),
    "stove": ("kitchen", "Stove", "コンロ", "Cuisinière"),
    "fridge": ("kitchen", "Fridge", "冷蔵庫", "Réfrigérateur"),
    "bathtub": ("bath", "Bathtub", "バスタブ", "Baignoire"),
    "sink": ("bath", "Washbasin", "洗面台", "Lavabo"),
    "mirror": ("bath", "Mirror", "鏡", "Miroir"),
    "floor_lamp": ("lights", "Floor Lamp", "フロアランプ", "Lampadaire"),
    "rug": ("decor", "Rug", "ラグ", "Tapis"),
    "picture": ("decor", "Picture", "絵画", "Tableau"),
    "clock": ("decor", "Clock", "時計", "Horloge"),
    "plant": ("plants", "Plant", "観葉植物", "Plante"),
    "wall_paint": ("paint", "Wall Paint", "壁の塗装", "Peinture murale"),
    "floor_paint": ("paint", "Floor", "床材", "Sol"),
}
SHOP_CATEGORIES = {
    "seating": ("Seating", "ソファ・椅子", "Sièges"),
    "beds": ("Beds", "ベッド", "Lits"),
    "tables": ("Tables", "テーブル", "Tables"),
    "storage": ("Storage", "収納", "Rangement"),
    "kitchen": ("Kitchen", "キッチン", "Cuisine"),
    "bath": ("Bath", "バス", "Bain"),
    "lights": ("Lights", "照明", "Lumières"),
    "decor": ("Decor", "インテリア", "Déco"),
    "plants": ("Plants", "植物", "Plantes"),
    "paint": ("Paint", "塗装", "Peinture"),
}

# The kinds whose French name is feminine: its article and its look's adjective agree with it.
FEMININE_FR = {"coffee_table", "dining_table", "nightstand", "wardrobe", "bookshelf", "stove", "bathtub", "clock",
               "plant", "wall_paint"}

# The three looks of every kind: (key, English, Japanese, French for a masculine and a feminine name, main colour,
# accent colour).
VARIANTS = [
    ("cosy", "Cosy", "ほっこり", ("douillet", "douillette"), "#F2A48F", "#FFE1B5"),
    ("breeze", "Breeze", "そよ風", ("brise", "brise"), "#7CC9D3", "#FFF3DC"),
    ("royal", "Royal", "ロイヤル", ("royal", "royale"), "#9A7BC8", "#FFD36B"),
]
PAINTS = {
    "wall_paint": [("cosy", "#F9D8C8"), ("breeze", "#CBEBEA"), ("royal", "#E3D6F2")],
    "floor_paint": [("cosy", "#D9A877"), ("breeze", "#E8DCC6"), ("royal", "#A77B5B")],
}
WOOD = "#C99467"

# Price and unlock of the three pieces: the first can be bought with the unlock's free stars.
TIERS = [
    dict(star=3, gem=0, unlock=0, stock=3),
    dict(star=6, gem=0, unlock=55, stock=2),
    dict(star=0, gem=40, unlock=95, stock=1),
]
PREMIUM_TIER = 2
ITEMS_PER_BUNDLE = 10  # as the game groups furniture into its bundles

REWARD_ROOM = [{"Type": 3, "Amount": 20000, "TargetId": 0}, {"Type": 4, "Amount": 1250, "TargetId": 0}]


def furniture_rows():
    """Every piece, indexed densely from 0 in table order."""
    rows = []
    for kind, (shop, *_rest) in KINDS.items():
        for tier, (variant, *_) in enumerate(VARIANTS):
            price = TIERS[tier]
            index = len(rows)
            rows.append(dict(index=index, furnitureId=f"{kind}_{variant}", shopCategory=shop, slotCategory=kind,
                             unlockLevel=price["unlock"], starCost=price["star"], gemCost=price["gem"],
                             stock=price["stock"], isPaint=kind in PAINTS, isPremium=tier == PREMIUM_TIER,
                             bundleIndex=index // ITEMS_PER_BUNDLE))
    return rows


def room_slots(room):
    return ROOM_SLOTS[room]
