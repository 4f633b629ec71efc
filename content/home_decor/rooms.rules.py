"""Every room of every house, its furniture and paints, their icons and names, and the design tables that tie them
together. A room is a bundle of its own, downloaded with the home's header; so is each ten pieces of furniture."""

import math

from art import darker, lighter, mix
from kit.drawn_icons import crown, framed
from kit.drawn_only import refuse_emoji
from rules import copy, sprite, table, xml

from home_decor.furniture_icons import furniture
from home_decor.furniture_models import FOOTPRINT, FURNITURE_MODELS, PLACEMENT, WALL_HUNG
from home_decor.home import (COMING_SOON_HOUSE, FEMININE_FR, HOUSES, KINDS, PAINTS, ROOM_NAMES, ROOM_ORDER,
                             ROOMS_PER_HOUSE, SHOP_CATEGORIES, TIERS, VARIANTS, furniture_rows, room_slots)

# The furniture stands along the back wall and the middle of the floor, so the floor ends a short step in front of
# the foremost piece, and its sides a step beyond the outermost: a larger room was half bare boards.
WIDTH, DEPTH, HEIGHT = 7.5, 4.6, 3.0
BACK, LEFT = 3.2, -WIDTH / 2
# Where the window sits on the back wall of each room, on the side that nothing hangs on.
WINDOW_AT = {"living": 2.25, "bedroom": 2.45, "kitchen": 1.7, "bathroom": -1.0, "study": 2.0}
FRONT = BACK - DEPTH
MIDDLE = (BACK + FRONT) / 2
FIELD_OF_VIEW = 34
PITCH, YAW = 33, 14
DISTANCE = 12.4
LOOK_AT = (0.1, 0.5, 0.8)
ZOOM_DISTANCE = 7.5
TRIM = {"cosy": "#E9C79B", "breeze": "#FFFFFF", "royal": "#E8B93A"}


def attrs(**values):
    return " ".join(f'{key.replace("__", ".")}="{value}"' for key, value in values.items() if value is not None)


def vec(*numbers):
    return " ".join(f"{n:.3f}".rstrip("0").rstrip(".") if isinstance(n, float) else str(n) for n in numbers)


def view_direction(pitch, yaw):
    """From a point towards the camera that looks at it, as the camera placer turns it."""
    p, y = math.radians(pitch), math.radians(yaw)
    return (-math.cos(p) * math.sin(y), math.sin(p), -math.cos(p) * math.cos(y))


# --- Furniture and paints

ROWS = furniture_rows()
ROW_OF = {row["furnitureId"]: row for row in ROWS}


def variant_colours(kind, tier):
    key, _, _, _, main, accent = VARIANTS[tier]
    return main, accent, TRIM[key]


for row in ROWS:
    kind, tier = row["slotCategory"], [v[0] for v in VARIANTS].index(row["furnitureId"].rsplit("_", 1)[1])
    bundle = f"hd_furniture_{row['bundleIndex']}"
    if row["isPaint"]:
        colour = dict(PAINTS[kind])[VARIANTS[tier][0]]
        xml(f'<Material name="{row["furnitureId"]}"><colors key="_Color" value="{colour}"/>'
            f'<colors key="_BaseColor" value="{colour}"/></Material>', bundle=bundle)
    else:
        main, accent, trim = variant_colours(kind, tier)
        body = FURNITURE_MODELS[kind](main, accent, trim)
        sparkle = (f'<ParticleSystem name="Sparkle" active="false" playOnEnable="false" burst="16" lifetime="0.5 0.9" '
                   f'area="{vec(*FOOTPRINT[kind])}" position="0 {FOOTPRINT[kind][1] / 2:.2f} 0" speed="0.6 1.4" '
                   f'startSize="0.1 0.2" drag="2" gravity="0 -1 0" colors="#FFD36B; #FFFFFF; {accent}" sprite="kit_glow"/>')
        xml(f'<Template name="{row["furnitureId"]}"><HomeDecorFurniture '
            f'{attrs(animationType=PLACEMENT.get(kind, "ScaleUpY"), animationDuration=0.5, placementParticle="#Sparkle")}>'
            f'<Model>{body}</Model>{sparkle}</HomeDecorFurniture></Template>', bundle=bundle)

    variant, *_, body, accent = VARIANTS[tier]
    main = dict(PAINTS[kind])[variant] if row["isPaint"] else body
    look = framed(furniture(kind, main, accent, TRIM[variant]), disc=lighter(main, 0.25),
                  badge=crown if row["isPremium"] else None, size=256)
    sprite(f"home_decor_furniture_icon_{row['furnitureId']}", look, bundle=f"hd_furniture_icon_{row['shopCategory']}",
           atlas=f"furniture_{row['shopCategory']}")
    sprite(f"currency_home_decor_saga_furniture_icon_{row['furnitureId']}", look, bundle="hd_saga",
           atlas="home_decor_saga")

    english, japanese, french = KINDS[kind][1:4]
    _, adj_en, adj_ja, adj_fr_forms, *_ = VARIANTS[tier]
    feminine = kind in FEMININE_FR
    adj_fr, article_fr = adj_fr_forms[feminine], "Une" if feminine else "Un"
    copy(f"Popup_Meta_Shop_Furniture_{row['furnitureId']}_Title", f"{adj_en} {english}", f"{adj_ja}{japanese}",
         f"{french} {adj_fr}")
    copy(f"Popup_Meta_Shop_Furniture_{row['furnitureId']}_Description",
         f"A {adj_en.lower()} {english.lower()} that makes any room feel like home.",
         f"{adj_ja}な{japanese}で、お部屋がもっとくつろげる空間に。",
         f"{article_fr} {french.lower()} {adj_fr} qui rend chaque pièce plus accueillante.")

for shop, names in SHOP_CATEGORIES.items():
    copy(f"Popup_Meta_Shop_Shop_Category_Tab_{shop}", *names)
    first = next(kind for kind, entry in KINDS.items() if entry[0] == shop)
    sprite(f"home_decor_shop_icon_shop_category_{shop}", framed(furniture(first), size=160))
for kind in KINDS:
    sprite(f"home_decor_icon_task_{kind}", framed(furniture(kind), size=160))

# Every piece, its shop tab and its task are drawn in the kit's style.
refuse_emoji()


# --- Rooms

def shell(house, room_category):
    """The room's floor edge, outside, window and skirting: everything that the paints leave alone, in one call."""
    wall, trim, outside, accent = house["wall"], house["trim"], house["outside"], house["accent"]
    window = WINDOW_AT[room_category]
    sky = "#BFE7F7"
    return (f'<Model merge="true">'
            f'<Box size="{WIDTH + 0.5} 0.45 {DEPTH + 0.5}" position="0 -0.24 {MIDDLE}" round="0.1" color="{darker(house["floor"], 0.25)}"/>'
            f'<Box size="40 0.1 40" position="0 -0.55 0" round="0" color="{outside}"/>'
            f'<Box size="1.9 1.4 0.12" position="{window} 1.7 {BACK - 0.02}" round="0.04" color="{trim}"/>'
            f'<Box size="1.6 1.15 0.13" position="{window} 1.7 {BACK - 0.03}" round="0" color="{sky}" topColor="#E9F7FD" glow="0.9"/>'
            f'<Box size="0.06 1.15 0.14" position="{window} 1.7 {BACK - 0.04}" round="0" color="{trim}"/>'
            f'<Box size="2.1 0.1 0.3" position="{window} 0.98 {BACK - 0.12}" round="0.03" color="{trim}"/>'
            f'<Box size="0.5 1.7 0.14" position="{window - 1.05} 1.75 {BACK - 0.06}" round="0.06" color="{accent}"/>'
            f'<Box size="0.5 1.7 0.14" position="{window + 1.05} 1.75 {BACK - 0.06}" round="0.06" color="{accent}"/>'
            f'<Box size="{WIDTH} 0.14 0.06" position="0 0.07 {BACK - 0.03}" round="0" color="{trim}"/>'
            f'<Box size="0.06 0.14 {DEPTH}" position="{LEFT + 0.03} 0.07 {MIDDLE}" round="0" color="{trim}"/>'
            f'<Box size="{WIDTH + 0.2} 0.16 0.3" position="0 {HEIGHT} {BACK + 0.1}" round="0.04" color="{trim}"/>'
            f'<Box size="0.3 0.16 {DEPTH + 0.2}" position="{LEFT - 0.1} {HEIGHT} {MIDDLE}" round="0.04" color="{trim}"/>'
            f'</Model>')


def paint_slot(index, kind, house):
    """The walls or the floor as a paint slot: its surfaces take the plain material until a paint is chosen."""
    if kind == "wall_paint":
        surfaces = (f'<Model name="BackWall" field="renderers" material="hd_plain_wall">'
                    f'<Box size="{WIDTH} {HEIGHT} 0.2" position="0 {HEIGHT / 2} {BACK + 0.1}" round="0" color="white"/>'
                    f'<Box size="{WIDTH} 0.9 0.03" position="0 0.45 {BACK - 0.015}" round="0" color="#F4F0EA"/></Model>'
                    f'<Model name="SideWall" field="renderers" material="hd_plain_wall">'
                    f'<Box size="0.2 {HEIGHT} {DEPTH}" position="{LEFT - 0.1} {HEIGHT / 2} {MIDDLE}" round="0" color="white"/>'
                    f'<Box size="0.03 0.9 {DEPTH}" position="{LEFT + 0.015} 0.45 {MIDDLE}" round="0" color="#F4F0EA"/></Model>')
        marker = (0.3, 1.6, BACK - 0.05)
    else:
        planks = "".join(
            f'<Box size="{WIDTH / 8 - 0.03:.3f} 0.02 {DEPTH - 0.04}" position="{LEFT + (i + 0.5) * WIDTH / 8:.3f} -0.01 {MIDDLE}" '
            f'round="0" color="{"white" if i % 2 else "#F1ECE4"}"/>' for i in range(8))
        surfaces = f'<Model name="Floor" field="renderers" material="hd_plain_floor">{planks}</Model>'
        marker = (-2.2, 0.05, FRONT + 1.1)
    particles = (f'<ParticleSystem field="placementParticle" active="false" playOnEnable="false" burst="24" '
                 f'lifetime="0.6 1.1" area="{WIDTH - 1} 0.5 0.5" position="0 1.4 {BACK - 0.3}" speed="0.4 1" startSize="0.12 0.22" '
                 f'drag="2" colors="#FFD36B; #FFFFFF" sprite="kit_glow"/>')
    # The painted surface takes the player's tap, like a piece of furniture.
    if kind == "wall_paint":
        collider = attrs(BoxCollider__center=vec(0, HEIGHT / 2, BACK + 0.05), BoxCollider__extent=vec(WIDTH, HEIGHT, 0.1))
    else:
        collider = attrs(BoxCollider__center=vec(0, -0.05, MIDDLE), BoxCollider__extent=vec(WIDTH, 0.1, DEPTH))
    return (f'<HomeDecorPaintSlot name="Slot{index}" field="slots" paintable="#Paint{index}" component="BoxCollider" {collider} '
            f'uiViewPosition="#Mark{index}">'
            f'<Node name="Mark{index}" position="{vec(*marker)}"/>'
            f'<HomeDecorPaintable name="Paint{index}" animationDuration="1.5">{surfaces}{particles}</HomeDecorPaintable>'
            f'</HomeDecorPaintSlot>')


def furniture_slot(index, slot, house):
    width, height, depth = FOOTPRINT[slot.category]
    hung = slot.category in WALL_HUNG
    centre = (slot.x, (1.7 if hung else height / 2), slot.z)
    look = tuple(c + d * ZOOM_DISTANCE for c, d in zip(centre, view_direction(PITCH - 5, YAW)))
    outline = (f'<Node name="Empty{index}" field="hideObjectsWhenFilled">'
               f'<Box size="{vec(width, 0.02, depth)}" position="0 0.01 0" round="0" corner="0.2" color="#FFFFFF80" glow="1"/>'
               f'<Box size="{vec(width - 0.12, 0.025, depth - 0.12)}" position="0 0.012 0" round="0" corner="0.15" color="{house["accent"]}40" glow="1"/>'
               f'</Node>') if not hung else (
               f'<Node name="Empty{index}" field="hideObjectsWhenFilled">'
               f'<Box size="{vec(width, height, 0.02)}" position="0 1.7 0.02" round="0" corner="0.1" color="#FFFFFF90" glow="1"/></Node>')
    props = ""
    if slot.category in ("sofa", "bed", "armchair"):
        props = (f'<props propsObj="#Cushion{index}" placemenAnimation="Drop" delayNextPropsInSec="0.12"/>'
                 f'<Model name="Cushion{index}" position="{vec(-0.5 if slot.category != "armchair" else 0, 0.8, 0.1)}" rotation="0 0 12">'
                 f'<Box size="0.42 0.4 0.14" round="0.1" color="{house["accent"]}"/></Model>')
    elif slot.category in ("coffee_table", "desk", "counter", "nightstand"):
        top = {"coffee_table": 0.43, "desk": 0.8, "counter": 0.93, "nightstand": 0.6}[slot.category]
        props = (f'<props propsObj="#Vase{index}" placemenAnimation="ScaleY" delayNextPropsInSec="0.1"/>'
                 f'<Model name="Vase{index}" position="{vec(-0.25 if slot.category != "nightstand" else 0.15, top, 0.05)}">'
                 f'<Lathe profile="0.05 0 0.08 0.06 0.05 0.16 0.04 0.2" color="{house["accent"]}" gloss="0.7"/>'
                 f'<Sphere size="0.12" position="0 0.24 0" color="#FF9EC0"/></Model>')
    collider = attrs(component="BoxCollider", BoxCollider__center=vec(0, centre[1], 0.1 if hung else 0),
                     BoxCollider__extent=vec(width, height, depth))
    requirements = ""
    return (f'<HomeDecorFurnitureSlot name="Slot{index}" field="slots" position="{vec(slot.x, 0, slot.z)}" '
            f'rotation="0 {180 + slot.yaw} 0" {collider} uiViewPosition="#Mark{index}" '
            f'cameraZoomInPosition="{vec(*look)}" cameraZoomInRotation="{vec(PITCH - 5, YAW, 0)}">'
            f'<Node name="Mark{index}" position="{vec(0, centre[1] + height / 2 + 0.1 if not hung else 1.9, 0)}"/>'
            f'{outline}{props}{requirements}</HomeDecorFurnitureSlot>')


def camera(house):
    centre = ", ".join(map(str, LOOK_AT))
    return (f'<Camera component="AutoCameraPlacer" tag="MainCamera" fieldOfView="{FIELD_OF_VIEW}" nearClip="1" farClip="60" '
            f'backgroundColor="{house["outside"]}" AutoCameraPlacer.pitch="{PITCH}" AutoCameraPlacer.yaw="{YAW}" '
            f'AutoCameraPlacer.center="{centre.replace(",", "")}" AutoCameraPlacer.size="{DISTANCE} 0 0"/>')


def room(house_index, room_index, room_category):
    house = HOUSES[house_index]
    slots = room_slots(room_category)
    parts = []
    for index, slot in enumerate(slots):
        parts.append(paint_slot(index, slot.category, house) if slot.category in PAINTS else furniture_slot(index, slot, house))
    order = [i for i, slot in enumerate(slots) if slot.category == "floor_paint"] + \
            [i for i, slot in enumerate(slots) if slot.category == "wall_paint"] + \
            [i for i, slot in enumerate(slots) if slot.category not in PAINTS]
    sequence = "".join(f'<roomCompletedAnimationSequence slot="#Slot{i}" playSFX="{str(slots[i].category not in PAINTS).lower()}" '
                       f'waitDuration="{0.5 if slots[i].category in PAINTS else 0.3}"/>' for i in order)
    materials = (f'<Material name="hd_plain_wall"><colors key="_Color" value="{house["wall"]}"/>'
                 f'<colors key="_BaseColor" value="{house["wall"]}"/></Material>'
                 f'<Material name="hd_plain_floor"><colors key="_Color" value="{house["floor"]}"/>'
                 f'<colors key="_BaseColor" value="{house["floor"]}"/></Material>')
    return (materials + f'<Template name="home_decor_room"><HomeDecorRoomManager delayAfterShowEmptyRoom="1">'
            f'{sequence}{shell(house, room_category)}{"".join(parts)}</HomeDecorRoomManager></Template>'
            f'<Template name="home_decor_camera"><Node>{camera(house)}</Node></Template>')


houses, progression, pools = [], [], []
for house_index, house in enumerate(HOUSES):
    houses.append(dict(index=house_index, roomCount=ROOMS_PER_HOUSE, roomReadyCount=ROOMS_PER_HOUSE, available=True))
    rooms = []
    kinds = set()
    for room_index, category in enumerate(ROOM_ORDER[:ROOMS_PER_HOUSE]):
        xml(room(house_index, room_index, category), bundle=f"hd_house_{house_index}_room_{room_index}")
        rooms.append(dict(houseIndex=house_index, roomCategory=category, roomProgression=[
            dict(roomIndex=room_index, roomCategory=category, slotIndex=i, requirements=slot.requires,
                 isMandatory=slot.mandatory, slotCategory=slot.category, feedbackDialogCopy=slot.feedback)
            for i, slot in enumerate(room_slots(category))]))
        kinds |= {slot.category for slot in room_slots(category)}
    progression.append(dict(houseProgression=rooms))
    # Random rewards draw the pieces of the house that are not for sale first, and never its paints.
    pools.append(dict(pool=[row["index"] for row in ROWS if row["slotCategory"] in kinds and not row["isPaint"]]))
    copy(f"Meta_Home_Title_Name_{house_index}", *house["names"])
houses.append(COMING_SOON_HOUSE)

table("homeDecorHouseDbs", houses)
table("homeDecorHouseProgressionDBs", progression)
table("homeDecorFurnitureDbs", ROWS)
table("homeDecorFurnitureGachaDbs", pools)
table("homeDecorShopCategoryList", dict(categories=list(SHOP_CATEGORIES)))
table("homeDecorSlotCategoryList", dict(categories=list(KINDS)))
table("homeDecorRoomCategoryList", dict(categories=ROOM_ORDER))

for index, category in enumerate(ROOM_ORDER):
    copy(f"Popup_Meta_Home_{category}", *ROOM_NAMES[category])
    copy(f"Popup_Meta_Shop_Room_Category_Tab_{index}", *ROOM_NAMES[category])

# Each room greets the player on the first visit and thanks them when it is done, in the mentor's words.
for house_index, house in enumerate(HOUSES):
    for room_index, category in enumerate(ROOM_ORDER[:ROOMS_PER_HOUSE]):
        global_index = house_index * ROOMS_PER_HOUSE + room_index
        room_en, room_ja, room_fr = ROOM_NAMES[category]
        house_en, house_ja, _ = house["names"]
        copy(f"Tutorial_Meta_Home_Intro_NewRoom_{global_index}",
             f"Welcome to the {room_en.lower()} of {house_en}! Tap a mark to pick its first piece.",
             f"{house_ja}の{room_ja}へようこそ！マークをタップして最初のアイテムを選ぼう。",
             f"Bienvenue dans la pièce « {room_fr} » {house['of_french']} ! Touche un repère pour choisir un objet.")
        copy(f"Tutorial_Meta_Home_Feedback_FinalRoom_{global_index}",
             f"The {room_en.lower()} of {house_en} is finished, and it is beautiful. On to the next room!",
             f"{house_ja}の{room_ja}が完成！とってもすてき。次のお部屋へ進もう！",
             f"La pièce « {room_fr} » {house['of_french']} est terminée, et elle est superbe. En route pour la suivante !")
