"""The bundles and atlases that the game asks for by name, and how each bundle reaches the player."""

CONTENT_VERSION = "2.5.0.6.0"  # GameVersion::bundleVersion
LOCATION_COUNT = 18
MAP_COUNT = 5

CORE_BUNDLE = "core"
TEMPLATE_BUNDLE = "prefab"
INTERFACE_BUNDLE = "ui"
SOUND_BUNDLE = "audio"
DEFAULT_ATLAS = "common"

SHIPPED = (
    CORE_BUNDLE, "db", "copy", TEMPLATE_BUNDLE, INTERFACE_BUNDLE, SOUND_BUNDLE, "liveops", "customer_status",
    "location_general", "location_0", "map_1", "icon_spa_0", "icon_spa_1", "icon_spa_2", "icon_spa_3",
)

INTERFACE_ATLASES = (
    "teams", "dialog_characters", "common", "icon", "currencies", "shop_currencies", "station_icons_builtin",
    "saga_map_cards", "saga_map_icons", "mood_emoji", "chapter_chest", "stats_icons", "special_event",
    "spa_location_icons_builtin", "gameplayui", "energy", "lottery_wheel", "pre_level", "manager_builtin", "calendar",
    "map_chest", "sagamap_levelentry", "lobbyui_upper_hud", "cash_frenzy_general", "win_streak_general", "piggy",
    "shop", "rays",
)

BUNDLE_OF_ATLAS = {
    **{atlas: INTERFACE_BUNDLE for atlas in INTERFACE_ATLASES},
    **{f"asseticonspa{location}": f"icon_spa_{location}" for location in range(LOCATION_COUNT)},
    "collection_book": "collection_book",
    "spa_location_icons_downloadable": "downloaded_ui",
    "manager_downloadable": "downloaded_ui",
    "station_icons_downloadable": "downloaded_ui",
}

REQUIRED = {
    *SHIPPED,
    *BUNDLE_OF_ATLAS.values(),
    *(f"location_{location}" for location in range(LOCATION_COUNT)),
    *(f"map_{map_id}" for map_id in range(1, MAP_COUNT + 1)),
}

MAIN_HEADER = "onlineAssets.txt"
_HEADER_OF_BUNDLE = {"db": "onlineDB.txt", "copy": "onlineCopy.txt"}
_HEADER_OF_PREFIX = {
    "hd_": "onlineHomeDecorAssets.txt",
    "tls_": "onlineTLSAssets.txt",
    "lo_": "onlineLOAssets.txt",
    "mg_": "onlineMiniGameAssets.txt",
}
HEADERS = (MAIN_HEADER, *_HEADER_OF_BUNDLE.values(), *_HEADER_OF_PREFIX.values())


def is_shipped(bundle):
    return bundle in SHIPPED or bundle.startswith("builtin_")


def header_of(bundle):
    """The header file that lists the bundle, or None for one that only a new build can replace."""
    if bundle == CORE_BUNDLE or bundle.startswith("builtin_"):
        return None
    for prefix, header in _HEADER_OF_PREFIX.items():
        if bundle.startswith(prefix):
            return header
    return _HEADER_OF_BUNDLE.get(bundle, MAIN_HEADER)
