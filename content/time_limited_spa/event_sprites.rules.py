"""Each theme's pictures, in its own atlas: the event's coins, chests, badge, windows and splash, in its colours and with
its emblem, under the names that the game looks up in the event's world sprites."""

from art import *
from kit.drawn_icons import coin_pair, crown, folded_map, gift, mark, pictured, up_arrow
from kit.drawn_only import refuse_emoji
from rules import sprite
from shop.art import treasure_chest
from spas import pictures
from spas.icons import upgrade_pictures
from spas.spa import LOOKS
from time_limited_spa import heroine_costume as costume
from time_limited_spa.event_spa import THEMES
from time_limited_spa.map_scenery import CROWNS, LANDS

CHEST_LOOKS = (gift, treasure_chest, crown)  # A regular chest in two looks, and the grand prize.


def themed(theme):
    palette, glyph = theme.spa.palette, theme.emblem
    main, accent = palette.main, palette.accent
    atlas, bundle = f"ui_tls_{theme.bundle}", f"tls_{theme.bundle}"

    def put(name, picture):
        sprite(name, picture, bundle=bundle, atlas=atlas)

    # The event's coins, in the three sizes of art that windows ask for.
    for version in range(3):
        put(f"TLS_currency_coins_0_{version}", svg(128, 128, circle(64, 66, 58, darker(accent, 0.2)), circle(64, 62, 56, glossy(accent)),
                                                    circle(64, 62, 42, lighter(accent, 0.25)), mark(glyph, 64, 62, 68)))
    for chest, look in enumerate(CHEST_LOOKS):
        colour = GOLD if chest == 2 else (main, accent)[chest]
        put(f"TLS_saga_closed_chest_{chest}", svg(240, 220, ellipse(120, 204, 100, 14, PLUM, opacity=0.2),
                                                   rect(24, 70, 192, 128, gradient(colour, darker(colour, 0.2)), radius=22),
                                                   rect(14, 44, 212, 52, glossy(lighter(colour, 0.15)), radius=20),
                                                   rect(104, 44, 32, 154, glossy(GOLD)), mark(look, 120, 132, 72)))
    # The badge and the lobby's dress.
    put("TLS_icon_event", svg(160, 160, circle(80, 80, 74, glossy(main)), mark(glyph, 80, 80, 96)))
    put("TLS_icon_event_BG", svg(180, 180, circle(90, 90, 88, lighter(main, 0.5), opacity=0.8)))
    put("TLS_icon_event2", svg(120, 60, rect(0, 10, 120, 40, glossy(accent), radius=20)))
    # Three of the props that stand about its map, drawn as the map draws them.
    props = LANDS[theme.id].props
    put("TLS_event_decor", svg(400, 120, *(mark(prop, 70 + i * 130, 60, 110) for i, prop in enumerate(props[:3]))))
    put("TLS_play_decor", svg(160, 80, mark(glyph, 36, 40, 72), mark(props[-1], 118, 40, 68)))
    put("TLS_lobby_currencies_bg", panel(lighter(main, 0.35), radius=30, outline=darker(main, 0.2)))
    put("TLS_lobby_currency", panel(lighter(main, 0.75), radius=26))
    # The ground the heroine stands on where she welcomes the player into the event, and where she sighs as the player
    # means to give up a level of it: she is her own figure, which those windows render over it (HeroineStanding).
    stand = svg(224, 320, ellipse(112, 300, 100, 16, PLUM, opacity=0.22))
    put("talvenia-default", stand)
    put("talvenia-sad-full", svg(140, 200, ellipse(70, 186, 62, 11, PLUM, opacity=0.22)))
    # The heroine of its result windows, cheering or sad, in its costume: the parts the windows stack.
    put("body_happy", costume.sheet(*costume.happy_body(palette)))
    put("body_sad", costume.sheet(*costume.sad_body(palette)))
    left, right = costume.hands_happy(palette)
    put("L_hand_happy", costume.sheet(*left))
    put("R_hand_happy", costume.sheet(*right))
    put("hand_sad", costume.sheet(*costume.hand_sad(palette)))
    put("tail", costume.sheet(costume.TAIL))
    for pose in ("happy", "sad"):
        for layer, picture in zip(("back", "front"), costume.hat_layers(theme.id, palette, pose == "sad")):
            if picture: put(f"hat_{layer}_{pose}", picture)
    # Windows.
    put("TLS_popup_bg_outer", panel(main, radius=40, outline=darker(main, 0.25), outline_width=6, soft_shadow=True))
    put("TLS_popup_bg_inner", panel(lighter(main, 0.85), radius=32))
    put("TLS_popup_title", svg(560, 120, rect(0, 10, 560, 100, glossy(accent), radius=30), slice=(40, 0, 40, 0)))
    put("TLS_block_level_progress", panel(lighter(main, 0.7), radius=28, outline=lighter(main, 0.3)))
    put("TLS_block_event", svg(140, 140, rect(0, 0, 140, 140, glossy(main), radius=30)))
    put("TLS_block_rounded", panel(lighter(accent, 0.7), radius=28))
    put("TLS_square_block", panel(lighter(main, 0.8), radius=20))
    put("TLS_square_white", panel(WHITE, radius=20))
    put("TLS_prelevel_block", panel(lighter(main, 0.82), radius=36, outline=main, outline_width=6, soft_shadow=True))
    put("TLS_prelevel_manager_image_pattern", svg(200, 200, *(group(mark(glyph, x, y, 40), opacity=0.25)
                                                              for x in (30, 130) for y in (30, 130))))
    put("TLS_prelevel_manager_image_block_objective", panel(WHITE, radius=26, outline=lighter(main, 0.3)))
    put("TLS_prelevel_manager_image_bg", panel(lighter(accent, 0.6), radius=26))
    put("TLS_prelevel_manager_image_inner", panel(WHITE, radius=22))
    put("TLS_prelevel_manager_image_star", svg(64, 64, star(32, 32, 30, glossy(GOLD))))
    # Plain: the window's two props stand in its lower corners, and its button between them.
    put("TLS_intro", svg(1200, 700, rect(0, 0, 1200, 700, gradient(lighter(main, 0.3), lighter(main, 0.8)), radius=40), sharpest=1))
    put("TLS_intro_decor_01", pictured(props[0], size=200))
    put("TLS_intro_decor_02", pictured(props[2], size=200))
    put("TLS_timer_block", panel(darker(main, 0.2), radius=30))
    put("TLS_timer_rope", svg(20, 120, rect(6, 0, 8, 120, darker(palette.wood, 0.1))))
    # A drape gathered into the window's top corner: the window mirrors it for the other side.
    put("TLS_curtain", svg(360, 420, path("M0 0 H360 Q300 60 200 150 Q120 240 90 420 H0 Z", gradient(main, darker(main, 0.3), horizontal=True)),
                           path("M60 0 Q70 200 40 420", stroke=darker(main, 0.25), stroke_width=14, opacity=0.5),
                           path("M150 0 Q140 120 70 300", stroke=darker(main, 0.25), stroke_width=12, opacity=0.5),
                           rect(0, 0, 360, 40, glossy(GOLD))))
    put("TLS_title_bg", svg(700, 120, rect(0, 10, 700, 100, glossy(main), radius=36), slice=(40, 0, 40, 0)))
    # How the event goes: upgrade its spa, travel its map, win its chests.
    for step, picture in enumerate((up_arrow, folded_map, gift), 1):
        put(f"TLS_howto_{step}", svg(240, 240, circle(120, 120, 110, lighter(main, 0.6)), mark(picture, 120, 120, 128)))
    put("TLS_image_howto_arrow", svg(100, 60, path("M0 20 L60 20 L60 0 L100 30 L60 60 L60 40 L0 40 Z", glossy(accent))))
    put("TLS_income", panel(lighter(accent, 0.8), radius=36, outline=accent, outline_width=6, soft_shadow=True))
    put("TLS_daily_income_manager_tab", panel(lighter(main, 0.7), radius=26))
    put("ImgHero", svg(200, 200, circle(100, 100, 92, lighter(accent, 0.5)), mark(coin_pair, 100, 100, 128)))
    put("TLS_Levelintro_title_bg", svg(700, 140, rect(0, 10, 700, 120, glossy(main), radius=40), slice=(40, 0, 40, 0)))
    put("TLS_offers_manager_bg", panel(lighter(main, 0.75), radius=32))
    put("TLS_offers_manager_image_inner", panel(WHITE, radius=24))
    # The station that the event's manager runs, under its own name, for the manager's offers in the shop and windows.
    managed = theme.spa.treatments[0]
    put(managed.station, pictures.furniture(managed.model, managed.glyph, palette, 1, managed.water))
    # Its stations' upgrade cards, by the names that the upgrade windows look up inside the event, in each look.
    for look in LOOKS:
        for station_group, picture in upgrade_pictures(theme.spa, look):
            put(f"station_{station_group}_{look}", picture)
    put("TLS_offers_manager_icon_close", svg(96, 96, circle(48, 48, 44, glossy(CORAL)), label("✕", 48, 64, 46)))
    # The splash of a switch into the event, and out of it: its halves darken towards the screen's sides and meet in
    # the middle in one colour, so that no seam runs down the middle.
    edge = darker(main, 0.3)
    put("TLS_background-left", svg(800, 1125, rect(0, 0, 800, 1125, gradient(edge, main, horizontal=True)), sharpest=1))
    put("TLS_background-right", svg(800, 1125, rect(0, 0, 800, 1125, gradient(main, edge, horizontal=True)), sharpest=1))
    put("TLS_plant", pictured(lambda: LANDS[theme.id].trees[0](CROWNS[theme.id][0]), size=256))
    # The heroine stands on this splash as her own figure, as on the game's; her picture is only the ground under her.
    put("TLS_character-talvenia", stand)
    put("TLS_character-rezazu-grandma", pictured(glyph, size=256))


for theme in THEMES:
    themed(theme)
# The event's chests, its how-to steps and its hero picture are drawn; its emblems come from its themes.
refuse_emoji(drawn={*(f"TLS_saga_closed_chest_{chest}" for chest in range(len(CHEST_LOOKS))),
                    *(f"TLS_howto_{step}" for step in (1, 2, 3)), "ImgHero"})
