"""Every tutorial the game can play, in the order of their priority: its saved entry, its name, and its steps.

A tutorial explains first, with a line from Venia, the heroine's aunt, and then points, so that the darkened screen never hides the words.
Steps that wait for a window give up after a while, for a window that never opens must not hold up the lobby; the line
after such a step tells of that window, and is told only while it stands in front, so the lesson stops there without it.
"""

from spas.markup import tag

MENTOR = "character_mentor"
WINDOW_SECONDS = 15


def step(kind, *members, **fields):
    return tag("events", *members, **{"class": kind}, **fields)


def tell(key):
    return step("DialogEvent", dialogSequence=f"tutorial_{key}", isTutorialDialog=True)


def point(address, until="highlight"):
    """A finger on the element; the step ends on a tap on it, or on a tap anywhere."""
    return step("HighlightObjectEvent", address=address, removeOnTapHighlight=until == "highlight" or None,
                removeOnTapAnywhere=until == "anywhere" or None)


def within(seconds, *steps):
    """The steps, or the time, whichever ends first."""
    return step("GroupEvent", "".join(steps), tag("events", **{"class": "DelayAction"}, waitTime=seconds), strategy="WhenAny")


def opened(address):
    return within(WINDOW_SECONDS, step("WaitUiOpenEvent", address=address))


def closed(address):
    return within(WINDOW_SECONDS * 2, step("WaitUiCloseEvent", address=address))


def highlight(kind, **fields):
    return step("FTUEHighlightEvent", highlightType=kind, **fields)


def once_the_clock_runs():
    """For a lesson asked for as its level begins: it waits for the level's clock, as the intro, whose tap would close
    the lesson unread, is gone by then."""
    return step("WaitLevelAction", waitTime=0)


# (type, name, steps, flags). The lines of `tell` are the copy keys Tutorial_<sequence>, spoken by Venia.
TUTORIALS = [
    ("BoosterDoubleCash", "booster_double_cash", [tell("DoubleCash"), point("ui/pre_level_ui/3")], {}),
    ("BoosterReminder", "booster_reminder", [point("ui/pre_level_ui/1")], {}),
    ("BoosterPremiumServices", "booster_premium_services", [tell("PremiumServices"), point("ui/pre_level_ui/2")], {}),
    ("BoosterQuickShoes", "booster_quick_shoes", [tell("QuickShoes"), point("ui/pre_level_ui/1")], {}),
    ("MapChest", "map_chest", [tell("MapChest"), point("ui/lobby/map/chest/1"), opened("map-chest/claim"),
                               closed("map-chest/claim")], {}),
    # Shown once the first chest is claimed, over the window before the next level: the finger is on that window's
    # Upgrade button, for the lobby has none.
    ("UpgradeIntro", "upgrade_intro", [tell("UpgradeIntro"), point("ui/pre_level_ui/upgrade"), opened("ui/upgrade_window"),
                                       point("ui/upgrade_window/station/level/4/0"), point("ui/upgrade_window/close")], {}),
    ("UpgradeIntro", "upgrade_intro_popup_improvement",
     [tell("UpgradeIntro"), point("ui/pre_level_ui/upgrade"), opened("ui/upgrade_window"),
      point("ui/upgrade_window/station/level/4/0"), point("ui/upgrade_window/close")], {}),
    # Started over the bare lobby on the way back from a level, before the next level's window comes up: the lesson
    # opens that window itself, and speaks and points once it is there, at its Upgrade button.
    ("TimeToUpgrade", "time_to_upgrade", [step("CustomEvent", eventName="OpenNextLevel"), opened("ui/pre_level_ui"),
                                          tell("TimeToUpgrade"), point("ui/pre_level_ui/upgrade")], {}),
    # Started by the window before a level, after a loss: it points at that window's own Upgrade button, for the
    # lobby's lies under it.
    ("UpgradeReminder", "upgrade_reminder", [tell("UpgradeReminder"), point("ui/pre_level_ui/upgrade")], {}),
    # The streak's bar joins no tutorial's agents, so the lesson points where a streak begins: at Play.
    ("WinStreak", "win_streak", [tell("WinStreak"), point("ui/lobby/play", until="anywhere")], {}),
    ("LotteryTutorial", "lottery_tutorial", [tell("Lottery"), point("ui/lobby/lottery")], {}),
    ("LotteryReminder", "lottery_reminder", [tell("LotteryReminder"), point("ui/lobby/lottery")], {}),
    ("ReplayLevel", "replay_level", [tell("ReplayLevel"), point("ui/lobby/map/location/1/level/3/sublevel/2")], {}),
    ("PreLevel", "prelevel_tutorial", [opened("ui/pre_level_ui"), tell("PreLevel"),
                                       point("ui/pre_level_ui/star/1", until="anywhere"), point("ui/pre_level_ui/play")], {}),
    ("NewCurrency", "new_currency", [tell("NewCurrency"), point("ui/lobby/currency-cash", until="anywhere")], {}),
    ("NearMissCustomers", "near_miss_customers", [tell("NearMissCustomers")], {}),
    ("NearMissDefault", "near_miss_default", [tell("NearMissDefault")], {}),
    ("NearMissTime", "near_miss_time", [tell("NearMissTime")], {}),
    ("Location2Unlocked", "location_2_unlocked", [tell("Location2"), point("ui/lobby/map/location/2/level/1")], {}),
    ("NextMap", "next_map", [tell("NextMap"), point("ui/lobby/map/new_world"), step("CustomEvent", eventName="TryNewWorldSpaClaim")], {}),
    ("NextMap", "next_map_state_remove_keys",
     [tell("NextMap"), point("ui/lobby/map/new_world"), step("CustomEvent", eventName="TryNewWorldSpaClaim")], {}),
    ("SpaPassIntro", "spa_pass_intro", [opened("ui/spa_pass_window"), tell("SpaPass"), point("ui/spaPass/reward_free")], {}),
    ("SpaRushIntro", "spa_rush_intro", [opened("ui/spa_rush_window"), point("ui/spaRush/intro", until="anywhere")], {}),
    ("PremiumManagerPurchase", "purchase_premium_manager", [tell("PremiumManagerPurchase"), point("ui/lobby/play")], {}),
    ("PremiumManagerAfterPurchase", "premium_manager_after_purchase", [tell("PremiumManagerAfterPurchase")], {}),
    ("KeyIntro", "key_intro", [tell("KeyIntro"), point("ui/lobby/chapter-bar", until="anywhere")], {}),
    ("KeyIntro", "key_intro_state_remove_keys", [tell("KeyIntroNoKeys"), point("ui/lobby/play")], {}),
    ("NewSpaIntro", "new_spa_intro", [tell("NewSpa")], {}),
    ("PreLevelUpgradeIntro", "pre_level_upgrade_intro",
     [opened("ui/pre_level_ui"), tell("UpgradeIntro"), point("ui/pre_level_ui/station/level/4/0")], {}),
    ("HomeDecorUnlock", "home_decor_unlock", [tell("HomeDecorUnlock"), point("ui/lobby/home-decor")], {}),
    ("HomeDecorIntro", "home_decor_intro", [tell("HomeDecorIntro")], {}),
    ("HomeDecorDecorate", "home_decor_decorate", [tell("HomeDecorDecorate"), point("ui/home_decor_room_ui/slot/0")],
     {"repeatUntilFinished": True}),
    ("HomeDecorMakeUpTable", "home_decor_make_up_table", [point("ui/home_decor_room_ui/slot/1")], {}),
    ("HomeDecorBed", "home_decor_bed", [point("ui/home_decor_room_ui/slot/2")], {}),
    ("HomeDecorRoomCompleted", "home_decor_room_completed", [tell("HomeDecorRoomCompleted")], {}),
    ("HomeDecorSelectRoom", "home_decor_select_room", [point("ui/home_decor_room_ui/change_room")], {}),
    # Due once the first room is finished, and played by the lobby's pass: it points where the lobby leads to that room.
    ("HomeDecorNewRoom", "home_decor_new_room", [tell("HomeDecorNewRoom"), point("ui/lobby/home-decor")], {}),
    ("HomeDecorOptionalSlot", "home_decor_optional_slot", [tell("HomeDecorOptional"), point("ui/home_decor_room_ui/slot_optional")], {}),
    ("HomeDecorDecorateFinished", "home_decor_decorate_finished", [tell("HomeDecorFinished")], {}),
    ("HelperFreeze", "helper_freeze",
     [once_the_clock_runs(), tell("HelperFreeze"), point("ui/hud/helper/freeze", until="anywhere")], {}),
    ("MiniGameIntro", "mini_game_intro", [tell("MiniGame")], {}),
    ("MiniGameCompleted", "mini_game_completed", [tell("MiniGameCompleted")], {}),
    ("MiniGameOutro", "mini_game_outro", [tell("MiniGameOutro")], {}),
    ("HomeDecorTeaser", "home_decor_teaser", [tell("HomeDecorTeaser"), point("ui/lobby/home-decor", until="anywhere")], {}),
    ("HomeDecorNewHouse", "home_decor_new_house", [tell("HomeDecorNewHouse")], {}),
    ("CollectionBookVIPIntro", "collection_book_vip_intro", [tell("VipIntro"), point("ui/lobby/collection-book")], {}),
    ("CollectionBookVIPInvite", "collection_book_vip_invite",
     [tell("VipInvite"), point("ui/lobby/collection-book"), opened("ui/collection_book_popup"),
      point("ui/collection_book_popup/vip/unlockable")], {}),
    # A trait's tool opens only once its tutorial has run to its end, so these steps never wait on anything.
    ("CustomerTraitsDirty", "customer_traits_dirty", [tell("Dirty")], {}),
    ("CustomerTraitsSmelly", "customer_traits_smelly", [tell("Smelly")], {}),
    ("CustomerTraitsSleepy", "customer_traits_sleepy", [tell("Sleepy")], {}),
    ("CustomerTraitsGrumpy", "customer_traits_grumpy", [tell("Grumpy")], {}),
    ("CustomerTraitsIndecisive", "customer_traits_indecisive", [tell("Indecisive")], {}),
    ("VIPRich", "vip_rich_show_in_level", [tell("VipRich")], {}),
    ("VIPPolitician", "vip_politician_show_in_level", [tell("VipPolitician")], {}),
    ("VIPTrainer", "vip_trainer_show_in_level", [tell("VipTrainer")], {}),
    ("VIPFirstTime", "vip_first_time", [tell("VipFirstTime")], {}),
    ("SPARank", "spa_rank", [tell("SpaRank"), step("OpenUiEvent", address="ui/spa_rank_popup"), opened("ui/spa_rank_popup"),
                             closed("ui/spa_rank_popup")], {}),
    ("ComboMilestone", "combo_milestone", [tell("Combo"), point("ui/hud/combo/milestone", until="anywhere")], {}),
    ("ComboUnlimited", "combo_unlimited", [tell("Combo"), point("ui/hud/combo/unlimited", until="anywhere")], {}),
    ("LikesControl", "likes_control",
     [once_the_clock_runs(), step("LikesReceivedEvent", likesRequired=1),
      step("LikesObjectiveTutorialEvent", bottomText="@Tutorial_Likes", topText="@Tutorial_Likes_Title", animationDelay=0.4, animationDuration=1.2, autoContinueDelay=6)], {}),
    ("HappinessControl", "happiness_control", [once_the_clock_runs(), tell("Happiness"), highlight("UI", uiIndex=2)], {}),
    ("LikesLevel112", "likes_112",
     [once_the_clock_runs(), step("LikesReceivedEvent", likesRequired=1),
      step("LikesObjectiveTutorialEvent", bottomText="@Tutorial_Likes", topText="@Tutorial_Likes_Title", animationDelay=0.4, animationDuration=1.2, autoContinueDelay=6)], {}),
    ("HappinessLevel117", "happiness_117", [once_the_clock_runs(), tell("Happiness"), highlight("UI", uiIndex=2)], {}),
    ("EndlessLevelUnlocked", "endless_level_unlocked", [tell("EndlessLevel"), point("ui/lobby/endless_level")], {}),
    ("CustomerTraitsPetOwnerIntro", "customer_traits_pet_owner_intro", [tell("PetOwner")], {}),
    ("CustomerTraitsPetOwnerSolve", "customer_traits_pet_owner_solve",
     [tell("PetOwnerSolve"), highlight("CustomerCompanion", companionCustomerName="PetOwner",
                                       needCheckCompanionIsStillInteracting=True)], {}),
    ("CustomerTraitsToddlerIntro", "customer_traits_toddler_intro", [tell("Toddler")], {}),
    ("CustomerTraitsToddlerSolve", "customer_traits_toddler_solve",
     [tell("ToddlerSolve"), highlight("CustomerCompanion", companionCustomerName="Toddler",
                                      needCheckCompanionIsStillInteracting=True)], {}),
]


def premium_manager(location):
    return f"premium_manager_{location}", [tell("PremiumManagerTeaser" if location == 1 else "PremiumManager")]


def sequences():
    """The one-line conversations that the tutorials tell, by their names."""
    keys = sorted({key for *_, steps, _ in TUTORIALS for key in _told(steps)} | {"PremiumManagerTeaser", "PremiumManager"})
    return {f"tutorial_{key}": f"Tutorial_{key}" for key in keys}


def _told(steps):
    return [part.split('"')[1].removeprefix("tutorial_") for part in "".join(steps).split('dialogSequence=')[1:]]
