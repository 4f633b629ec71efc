"""The collection book: its tables of VIPs and customers, its pictures, and the VIPs' figures."""

from art import *
from bingo.art import lotus
from kit.drawn_icons import (blossom, bolt, book, circus_tent, coin_pair, done_tick, festive_tree, folded_map, framed, gem,
                             grumpy_face, guest, heart, hourglass, manager, mark, paw_print, pictured, prize_wheel, pumpkin,
                             puzzled_face, queasy_face, score_star, sleepy_face, sneaker, sparkling_heart, stopwatch, temple,
                             trophy, turkey, up_arrow)
from kit.drawn_only import refuse_emoji
from kit.drawn_icons import vip as vip_figure
from teams.art import envelope
from customers.kinds import KINDS, STATUSES, VIPS, vip_prefab_key
from rules import *
from spas.saga import SPAS
from time_limited_spa.event_spa import THEMES

# Encounters needed for each level, and what a level does to the tip and to patience.
THRESHOLDS = [0, 5, 12, 25, 45]
TIP_STEPS = [0, 2, 4, 7, 10]
PATIENCE_FACTORS = [1.0, 0.95, 0.9, 0.85, 0.8]
GROUP_SIZE = 4
# Each VIP's mission: what it asks, and how much. Every mission asks for something that the game offers.
MISSIONS = {"Rich": ("SpendCash", 5000), "Politician": ("WinLevel", 10), "Trainer": ("ReachLevel", 30),
            "Star": ("SpendGem", 100), "Royal": ("UseSpinWheel", 5)}
MISSION_TYPES = ["SpendCash", "ReachLevel", "SpendStar", "ReachSpa", "SpendGem", "UseSpinWheel", "WinLevel"]
LEVEL_COLOURS = ["#C9B8A8", "#8FD3A0", "#7FB8F0", "#C39BF0", "#F5C451"]

regulars = [name for name in KINDS if name not in VIPS]
table("collectionBookCustomerDBs", [
    {"index": index, "infoKey": name, "prefabKey": f"customer_{name}", "expRequirementForLevel": THRESHOLDS,
     "tipsAtLevel": [KINDS[name].tip + step for step in TIP_STEPS],
     "patienceGreenAtLevel": [round(KINDS[name].decay[0] * factor, 4) for factor in PATIENCE_FACTORS],
     "patienceYellowAtLevel": [round(KINDS[name].decay[1] * factor, 4) for factor in PATIENCE_FACTORS],
     "patienceRedAtLevel": [round(KINDS[name].decay[2] * factor, 4) for factor in PATIENCE_FACTORS],
     "groupId": index // GROUP_SIZE, "tlsBundleId": ""} for index, name in enumerate(regulars)])
table("collectionBookVipDBs", [
    {"index": index, "infoKey": name, "prefabKey": vip_prefab_key(name), "unlockType": MISSION_TYPES.index(MISSIONS[name][0]),
     "unlockRequirement": MISSIONS[name][1], "winTypeEligible": []} for index, name in enumerate(VIPS)])

# --- Pictures. Everything the book shows is drawn here, in its own atlas.

# A customer's picture under their figure, should the figure not load: a drawn guest in clothes of their own.
CLOTHES = [CORAL, TEAL, LILAC, SKY, GOLD, GREEN, PINK, "#3D5A99"]
HAIRS = ["#7A4632", "#2E2A3A", "#C98A4B", "#D9D2C5", "#8A3B2E"]


def portrait(index, colour):
    likeness = guest(CLOTHES[index % len(CLOTHES)], HAIRS[index % len(HAIRS)])
    return svg(256, 256, circle(128, 128, 120, radial(lighter(colour, 0.5), colour)),
               group(likeness, transform="translate(38 34) scale(1.4)"))


def frame(colour, size):
    # The stroke is centred on its outline, which therefore stands in by half its width, or the picture's edge would
    # cut the outer rim flat and square its corners off.
    edge = size * 0.025 + 2
    return svg(size, size, rect(edge, edge, size - 2 * edge, size - 2 * edge, "none", radius=size * 0.16, stroke=colour,
                                stroke_width=size * 0.05),
               rect(size * 0.06, size * 0.06, size * 0.88, size * 0.88, "none", radius=size * 0.13, stroke=lighter(colour, 0.5),
                    stroke_width=size * 0.015))


for index, name in enumerate(regulars):
    sprite(f"ui_collectionbook_image_customer_{name}", portrait(index, "#F3C6D4"))
sprite("ui_collectionbook_image_customer_ComingSoon", svg(256, 256, circle(128, 128, 120, GREY), label("?", 128, 128, 150)))
for level, colour in enumerate(LEVEL_COLOURS, 1):
    sprite(f"ui_collectionbook_image_frame_small_{level}", frame(colour, 256))
    sprite(f"ui_collectionbook_image_frame_big_{level}", frame(colour, 512))
    sprite(f"ui_collectionbook_image_badge_level_{level}", svg(128, 128, star(64, 64, 60, glossy(colour)), label(str(level), 64, 66, 52)))
sprite("ui_collectionbook_image_frame_small_manager", frame(SKY, 256))
sprite("ui_collectionbook_image_frame_big_manager", frame(SKY, 512))
for colour, tint in (("pink", PINK), ("blue", SKY)):
    sprite(f"ui_collectionbook_container_title_{colour}", panel(tint, radius=28, lip=8))
    sprite(f"ui_collectionbook_image_cover_{colour}", panel(lighter(tint, 0.55), radius=40, outline=tint, outline_width=10))
    sprite(f"ui_collectionbook_button_close_{colour}", svg(128, 128, circle(64, 64, 58, glossy(tint)), label("✕", 64, 66, 60)))
sprite("ui_collectionbook_container_list", panel(WHITE, radius=32, outline=lighter(SKY, 0.4)))
sprite("ui_collectionbook_container_detail", panel(WHITE, radius=32, outline=lighter(PINK, 0.4)))
sprite("ui_collectionbook_container_outline_rectangle", panel(WHITE, radius=36, outline=GOLD, outline_width=6))


def pattern(drawing, places, size, opacity):
    """A drawing scattered faintly over a page, so that the page's lines stay easy to read over it."""
    return group(*(mark(drawing, x, y, size) for x, y in places), opacity=opacity)


def pale_lotus():
    return lotus(lighter(SKY, 0.35), lighter(GOLD, 0.3))


def pale_blossom():
    return blossom(lighter(PINK, 0.45), lighter(GOLD, 0.4))


# The lotus behind the managers; the name keeps its space.
MANAGER_PLACES = [(x, y) for x in (48, 176) for y in (56, 184)]
sprite("ui_collectionbook_image_lotus_pattern 1", svg(256, 256, pattern(pale_lotus, MANAGER_PLACES, 72, 0.5)))
# Behind a customer's page: a blossom, the sign that the level shows over a guest of that kind, or the platinum gem.
PATTERNS = {"General": pale_blossom, "Smelly": queasy_face, "Sleepy": sleepy_face, "Dirty": lambda: paw_print("#9A6B4A"),
            "Grumpy": grumpy_face, "Indecisive": puzzled_face, "Platinum": gem}
CUSTOMER_PLACES = [(x, y) for x in (56, 192) for y in (64, 192)]
for kind, drawing in PATTERNS.items():
    sprite(f"ui_collectionbook_image_pattern_{kind}", svg(256, 256, pattern(drawing, CUSTOMER_PLACES, 60, 0.3)))
sprite("ui_collectionbook_image_holo", svg(256, 256, circle(128, 128, 124, radial("#FFFFFF00", "#B9F3FF90"))))
sprite("ui_collectionbook_image_claimed", framed(done_tick()))
sprite("ui_collectionbook_image_upgrade", framed(up_arrow(WHITE), disc=GREEN))
sprite("ui_collectionbook_image_book", framed(book()))
sprite("ui_collectionbook_backdrop", svg(1024, 512, rect(0, 0, 1024, 512, gradient(mix(CREAM, PINK, 0.3), mix(CREAM, SKY, 0.25))),
                                          pattern(pale_blossom, [(80 + 170 * i, 60 + 90 * (i % 3)) for i in range(6)], 52, 0.25)))
sprite("ui_collectionbook_image_spotlight", svg(256, 512, path("M98 0 L158 0 L256 512 L0 512 Z", gradient("#FFF6C080", "#FFF6C000"))))
sprite("ui_collectionbook_image_stand", svg(256, 96, ellipse(128, 56, 124, 36, glossy(mix(PINK, GOLD, 0.4)))), bundle="ui", atlas="common")
sprite("ui_collectionbook_image_favorite", framed(heart()))
# A VIP's invitation is the letter the friends send each other.
sprite("ui_collectionbook_image_letter", framed(envelope()))
sprite("rezazu-neutral", framed(manager(TEAL), disc=lighter(TEAL, 0.3), size=256))
# A VIP's badge is drawn, in the colours of its figure's clothes.
VIP_CLOTHES = {"Rich": GOLD, "Politician": "#3D5A99", "Trainer": GREEN, "Star": PINK, "Royal": LILAC}
for vip in VIPS:
    sprite(f"ui_collectionbook_hud_image_vip_{vip}", framed(vip_figure(VIP_CLOTHES.get(vip, CORAL)), disc=lighter(GOLD, 0.3),
                                                            size=256), bundle="ui", atlas="common")
for mission, glyph in (("WinLevel", trophy), ("WinLevel_HideSubLevel", trophy), ("ReachLevel", folded_map), ("SpendStar", score_star),
                       ("ReachSpa", temple), ("SpendGem", gem), ("UseSpinWheel", prize_wheel)):
    sprite(f"ui_vip_image_mission_{mission}", pictured(glyph))
# The skills that give a booster's or a helper's effect wear its drawing; the others keep a generic sign.
SKILLS = {"BonusTipsOnExit": coin_pair, "RestoreAllPatienceOnExit": sparkling_heart, "GivePlayerBoostSpeedOnExit": sneaker,
          "GiveFasterStationsServicePercentageOnExit": bolt, "LeftBonusMultiplyIncome": coin_pair,
          "LeftBonusSlowerPatienceDecayPercentage": hourglass, "LeftBonusFasterServicePercentage": stopwatch,
          "LeftBonusPlayerBoostSpeedSec": sneaker}
# A skill that multiplies what a level earns says so on its coins.
SKILL_BADGES = {"LeftBonusMultiplyIncome": "×2"}
for effect, glyph in SKILLS.items():
    sprite(f"ui_vip_icon_skill_{effect}", pictured(glyph, disc=LILAC, badge=SKILL_BADGES.get(effect), badge_colour=GOLD))
sprite("ui_collectionbook_button_book", framed(book(), disc=PINK), bundle="ui", atlas="common")

# --- The VIPs' figures: the customers' own, on a turntable that idles and acts.
for vip, kind in VIPS.items():
    xml(f'''<Template name="collection_vip_{vip_prefab_key(vip)}">
  <Node component="CollectionBookVIPModel Animator" controller="collection_vip_moves" Animator.realTime="true" uiAnim="." size="300 460">
    <Node name="Turn" anchor="bottom" position="0 230"><person_{kind.look} scale="200" rotation="0 180 0"/></Node>
  </Node>
</Template>''', bundle="prefab")

# --- The customers' portraits: each as the level draws them, from the shoulders up in a frame of 220.
for name in regulars:
    xml(f'''<Template name="book_figure_customer_{name}">
  <Node position="0 -300"><person_{KINDS[name].look} scale="235" rotation="0 165 0"/></Node>
</Template>''', bundle="prefab")

# --- Copy texts of every VIP, customer and manager.
NAMES = {"SpaRegular": ("Regular", "常連さん", "Habituée"), "OfficeWorker": ("Office Worker", "会社員", "Employé"),
         "Granny": ("Granny", "おばあちゃん", "Mamie"), "GamerGirl": ("Gamer", "ゲーマー", "Gameuse"),
         "Karen": ("Demanding Guest", "気難しい客", "Cliente exigeante"), "Athlete": ("Athlete", "アスリート", "Athlète"),
         "Influencer": ("Influencer", "インフルエンサー", "Influenceuse"), "Actor": ("Actor", "俳優", "Acteur"),
         "Dirty": ("Gardener", "庭師", "Jardinier"), "Smelly": ("Smelly Guest", "におう客", "Client qui sent"),
         "Sleepy": ("Sleepyhead", "ねぼすけ", "Endormie"), "Grumpy": ("Grump", "不機嫌な客", "Grincheux"),
         "Indecisive": ("Ditherer", "優柔不断な客", "Indécise"), "PetOwnerA": ("Dog Owner", "犬の飼い主", "Maîtresse de chien"),
         "PetOwnerB": ("Cat Owner", "猫の飼い主", "Maîtresse de chat"), "Toddler": ("Young Parent", "子連れの親", "Jeune parent")}
VIP_NAMES = {"Rich": ("Mr. Moneybags", "大富豪さん", "M. Richissime"), "Politician": ("The Senator", "議員さん", "La Sénatrice"),
             "Trainer": ("Coach Flex", "フレックスコーチ", "Coach Flex"), "Star": ("Stella Star", "ステラ・スター", "Stella Star"),
             "Royal": ("Her Highness", "王女様", "Son Altesse")}
# How the invitation greets each VIP: a name that already holds its title takes no second one.
SALUTATIONS = {"Rich": ("Dear Mr. Moneybags,", "大富豪様", "Cher M. Richissime,"),
               "Politician": ("Dear Senator,", "議員様", "Madame la Sénatrice,"),
               "Trainer": ("Dear Coach Flex,", "フレックスコーチ様", "Cher Coach Flex,"),
               "Star": ("Dear Stella Star,", "ステラ・スター様", "Chère Stella Star,"),
               "Royal": ("Your Highness,", "王女様", "Votre Altesse,")}
REQUIREMENTS = {
    "SpendCash": ("Spend <sprite name=cash_{0}>{1}", "<sprite name=cash_{0}>{1}を使う", "Dépensez <sprite name=cash_{0}>{1}"),
    "ReachLevel": ("Reach level {0}", "レベル{0}に到達", "Atteignez le niveau {0}"),
    "SpendStar": ("Spend {0} stars", "スターを{0}個使う", "Dépensez {0} étoiles"),
    "ReachSpa": ("Open spa {0}", "スパ{0}を開く", "Ouvrez le spa {0}"),
    "SpendGem": ("Spend {0} gems", "ジェムを{0}個使う", "Dépensez {0} gemmes"),
    "UseSpinWheel": ("Spin the wheel {0} times", "ルーレットを{0}回まわす", "Tournez la roue {0} fois"),
    "WinLevel": ("Win {0} levels", "レベルを{0}回クリア", "Gagnez {0} niveaux")}
for mission, texts in REQUIREMENTS.items():
    copy(f"Popup_VIPBook_Invitation_Detail_Requirement_{mission}", *texts)
    copy(f"Popup_VIPBook_Requirement_{mission}", *texts)
for name, (english, japanese, french) in NAMES.items():
    key = f"customer_{name}"
    copy(f"Customer_Name_{key}", english, japanese, french)
    copy(f"Popup_CustomerBook_Customer_Detail_{key}_Bio", f"{english} loves a calm afternoon at the spa.",
         f"{japanese}はスパでの静かな午後が大好き。", f"{french} adore un après-midi tranquille au spa.")
# What each VIP does on leaving, and after: (English, Japanese, French) for each.
POWERS = {
    "Rich": (("Leaves a big tip: +{0}%.", "大きなチップを残します：+{0}%。", "Laisse un gros pourboire : +{0} %."),
             ("Doubles the takings of the stations he used.", "使ったステーションの売上が2倍になります。",
              "Double les recettes des postes qu'il a utilisés.")),
    "Politician": (("Calms everyone: {0} hearts back.", "みんなを落ち着かせます：ハートが{0}個回復。", "Calme tout le monde : {0} cœurs rendus."),
                   ("Patience drains {0}% slower for a while.", "しばらくの間、我慢が{0}%ゆっくり減ります。",
                    "La patience baisse {0} % moins vite pendant un moment.")),
    "Trainer": (("Speeds the heroine up x{0} for {1} s.", "ヒロインが{1}秒間x{0}速くなります。", "Accélère l'héroïne x{0} pendant {1} s."),
                ("The heroine moves faster for {1} s.", "ヒロインが{1}秒間速く動きます。", "L'héroïne se déplace plus vite pendant {1} s.")),
    "Star": (("Stations work {0}% faster for {1} s.", "ステーションが{1}秒間{0}%速く動きます。", "Les postes travaillent {0} % plus vite pendant {1} s."),
             ("Services run {0}% faster after her visit.", "彼女の来店後、施術が{0}%速くなります。",
              "Les soins vont {0} % plus vite après sa visite.")),
    "Royal": (("Her presence raises every tip.", "彼女がいるだけで、すべてのチップが増えます。", "Sa présence augmente chaque pourboire."),
              ("Stations she used pay x{0}.", "彼女が使ったステーションの売上がx{0}になります。", "Les postes qu'elle a utilisés rapportent x{0}.")),
}
for vip, (english, japanese, french) in VIP_NAMES.items():
    performance, buff = POWERS[vip]
    copy(f"vip_name_{vip}", english, japanese, french)
    copy(f"Popup_VIPBook_Detail_{vip}_Bio_Desc", f"{english} only visits the finest spas in Talvenia.",
         f"{japanese}はタルヴェニアで最高のスパだけを訪れます。", f"{french} ne visite que les plus beaux spas de Talvenia.")
    copy(f"Popup_VIPBook_Detail_{vip}_Title", "Grand exit", "華麗な退場", "Sortie remarquée")
    copy(f"Popup_VIPBook_Detail_{vip}_Tooltip_Performance", *performance)
    copy(f"Popup_VIPBook_Detail_{vip}_Tooltip_Buff_Title", "Lasting charm", "余韻", "Charme durable")
    copy(f"Popup_VIPBook_Detail_{vip}_Tooltip_Buff", *buff)
    copy(f"Popup_VIPBook_Invite_{vip}_Title", *SALUTATIONS[vip])
    copy(f"Popup_VIPBook_Invite_{vip}_Desc", "Our spa would be honoured by your visit. A treatment is waiting for you!",
         "当スパへお越しいただけたら光栄です。\\n特別な施術をご用意しています！",
         "Notre spa serait honoré de votre visite. Un soin vous attend !")
    # The footer's number is the amount of the VIP's power on leaving, so it says that power.
    copy(f"Popup_Unlocked_VIP_{vip}_Footer", f"May visit your spa. {performance[0]}", f"スパに来店します。{performance[1]}",
         f"Peut visiter votre spa. {performance[2]}")
# Each spa's manager has a name of her or his own, which reads alike in every language; the faces of the map's pins
# (woman, man, either) take turns in the same order.
MANAGER_NAMES = [("Rosa", "ロサ"), ("Kenji", "ケンジ"), ("Sam", "サム"), ("Lena", "レナ"), ("Marco", "マルコ"),
                 ("Alex", "アレックス"), ("Hana", "ハナ"), ("Omar", "オマール"), ("Robin", "ロビン"), ("Clara", "クララ"),
                 ("Diego", "ディエゴ"), ("Kai", "カイ"), ("Yuki", "ユキ"), ("Felix", "フェリックス"), ("Jules", "ジュール"),
                 ("Amara", "アマラ"), ("Tomas", "トマス"), ("Noor", "ヌール")]
assert len(MANAGER_NAMES) >= len(SPAS)
for spa in SPAS:
    latin, japanese = MANAGER_NAMES[spa.index]
    copy(f"PremiumManager_Name_{spa.index}", latin, japanese, latin)
    if spa.index == 0:
        # The first spa's manager is Rezazu, who comes with the story and is no offer: her page is all about her.
        copy("Popup_Manager_Book_Manager_Detail_0", "Your very first manager, who joined you in your first spa.",
             "最初のスパで仲間になった、はじめてのマネージャー。", "Votre toute première gérante, arrivée avec votre premier spa.")
    else:
        copy(f"Popup_Manager_Book_Manager_Detail_{spa.index}", "Keeps the busiest station running all day.",
             "一番忙しいステーションを一日中支えます。", "Fait tourner le poste le plus chargé toute la journée.")

# The event spa's managers, as the book shows them; the event brings its own offers.
for index in range(12):
    sprite(f"ui_manager_image_full_tls_{index}", framed(manager((CORAL, GOLD, GREEN)[index % 3], ("#7A4632", "#2E2A2A", "#C98A3C")[index % 3]),
                                                        disc=LILAC), bundle="ui", atlas="common")

# The event spas whose managers the configuration lists, in its order: a manager's detail names the spa and its
# manager, and dresses the page in the spa's colours. The spa's name is the event's own, so that the two never differ.
SPA_NAMES = {theme.id: theme.spa.names for theme in THEMES}
EVENT_SPAS = [
    ("Halloween", pumpkin, CORAL,
     ("Mina", "ミナ", "Mina"), ("Lights a lantern at every station before the first guest arrives.",
                               "最初のお客様が来る前に、すべてのステーションにランタンを灯します。",
                               "Allume une lanterne à chaque poste avant l'arrivée du premier client.")),
    ("Thanksgiving", turkey, GOLD,
     ("Otto", "オットー", "Otto"), ("Keeps the tea warm and the towels folded through the busiest feast.",
                                "一番忙しい宴の間も、お茶を温かく、タオルをきちんと保ちます。",
                                "Garde le thé chaud et les serviettes pliées pendant les plus grands festins.")),
    ("Christmas", festive_tree, GREEN,
     ("Noelle", "ノエル", "Noëlle"), ("Wraps every treatment like a present, and never runs late.",
                                   "どの施術も贈り物のように仕上げ、決して遅れません。",
                                   "Emballe chaque soin comme un cadeau, et n'est jamais en retard.")),
    ("General1", circus_tent, LILAC,
     ("Rafa", "ラファ", "Rafa"), ("Turns a long queue into a parade that nobody wants to leave.",
                                "長い行列を、誰も離れたくないパレードに変えます。",
                                "Change une longue file en un défilé que personne ne veut quitter.")),
]
for index, (bundle, glyph, colour, manager, detail) in enumerate(EVENT_SPAS):
    copy(f"Popup_TLS_{bundle}_Title", *SPA_NAMES[bundle])
    copy(f"PremiumManager_Name_TLS_{bundle}", *manager)
    copy(f"Popup_Manager_Book_Manager_Detail_{bundle}", *detail)
    sprite(f"ui_spa_thumbnail_icon_tls_{index}", pictured(glyph, disc=colour))
    sprite(f"ui_collectionbook_image_frame_big_manager_tls_{bundle.lower()}", frame(colour, 512))
    sprite(f"ui_collectionbook_image_tls_{bundle}_pattern", svg(256, 256, *[group(mark(glyph, x, y, 56), opacity=0.3)
                                                                           for x in (56, 192) for y in (64, 192)]))

# Everything the book shows is drawn, its patterns, letter, favourite and the tick of a claimed reward too.
refuse_emoji()
