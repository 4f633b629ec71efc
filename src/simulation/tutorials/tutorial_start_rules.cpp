// Whether a tutorial may start: one rule for each name, over the player's progress, purse and experiments.
#include <charconv>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/scenes/stage_type.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/lottery_wheel/lottery_wheel_service.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/time_manager.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/home_decor/home_decor_lobby_hud.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/level/level_data.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/staff/assistant_info.h"
#include "simulation/stations/combo_manager.h"
#include "simulation/stations/station_type.h"
#include "simulation/tutorials/interface_events.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_address.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/in_level/helper_service.h"
#include "ui/lobby/lobby_ui.h"

namespace {

// The last level at which the upgrade lesson may still start: the rule turns it down only above
// 11, so 11 itself passes.
constexpr int kUpgradeIntroLastLevel = 11;
constexpr int kTimeToUpgradeLevel = 9;
constexpr int kUpgradeReminderLastSpa = 2;
constexpr int kPrelevelTutorialBeforeLevel = 6;
constexpr int kKeyIntroLevel = 6;
// The chest lesson asks for more than this level, so 8 is the first at which it can hold.
constexpr int kMapChestAfterLevel = 7;
constexpr int kMapChest = 1;
constexpr int kNewSpaIntroClaimedSpa = 2;
constexpr int kSpaPassFromLevel = 8;
constexpr int kPremiumManagerTeaser = 1;

using Checker = bool (TutorialService::*)() const;

const ABTestConfig& Experiments() { return G::gameConfig->abTestConfig; }

// Progress as a level number that counts from 1, while level indexes count from 0. That is why an
// index has to be below this number to be unlocked, and why CurrentLevelNumber adds 1 before a
// rule compares the two.
int MaxUnlockedLevel() { return G::sagaMapService->GetMaxTotalUnlockedLevel(); }

bool HasStarted(TutorialType type) { return G::userData->Tutorial.HasTutorial(type, false); }

// The highlights of a record's steps, the first of each group standing for it.
std::vector<Ref<IHighlightObjectEvent>> Highlights(const Ref<TutorialActions>& actions) {
  std::vector<Ref<IHighlightObjectEvent>> highlights;
  for (const auto& event : actions->events) {
    // An event that is itself a highlight counts directly. A group gives at most one entry, its
    // first highlight, and nothing if it holds none; other events are passed over. A record of a
    // highlight, a plain event and a group of two highlights thus gives two entries, in the
    // record's order.
    if (const auto highlight = event.As<IHighlightObjectEvent>()) {
      highlights.push_back(highlight);
    } else if (const auto group = event.As<IGroupEvent>()) {
      for (const auto& member : group->Events()) {
        if (const auto first = member.As<IHighlightObjectEvent>()) {
          highlights.push_back(first);
          break;
        }
      }
    }
  }
  return highlights;
}

// The first station upgrade that the record points at, when the player can pay for it.
bool PointsAtAffordableUpgrade(const Ref<TutorialActions>& actions, std::string_view window) {
  // Highlights that don't point at an upgrade entry of this window are skipped. An entry without a
  // price, or one that costs too much, doesn't end the search either: the loop goes on to the next
  // highlight, and false comes only after the last.
  for (const auto& highlight : Highlights(actions)) {
    const auto entry = TutorialAddress::UpgradeEntryOf(highlight->Address(), window);
    if (!entry) continue;
    const auto station = static_cast<StationType>(entry->entityType);
    // The price looked up is that of the level after the one in the entry, so an entry at level 0
    // asks what level 1 costs. A missing price counts as not affordable.
    const auto price = G::dbService->GetStationUpgradePriceConfigFrom(
        0, station, TutorialService::GetDefaultTaskType(station), 0, entry->level + 1);
    if (price && G::playerCurrencyService->CanWithdraw(price->price)) return true;
  }
  return false;
}

// The level being played, moved from an index to the scale of MaxUnlockedLevel: index 11 gives 12,
// the number that the likes rule looks for. An index of -1 gives 0, which matches no lesson's
// level.
int CurrentLevelNumber() { return G::sagaMapService->ConvertToLevelIndex(G::levelDataStorage->LevelInfo) + 1; }

}  // namespace

// Finds the rule for a name: first the names that need the record or a flag, then the two tables,
// then the set of names without a rule of their own. With specificTutorial false, a feature's own
// lessons get false before their rule is even asked. The rules that read the record's events use
// it without a null check, so it must be set for the upgrade, booster and replay names.
bool TutorialService::CanStartTutorial(const std::string& tutorial, const Ref<TutorialActions>& tutorialActions,
                                       bool specificTutorial) const {
  // Only rules that take no argument fit the Checker type, so a rule that needs the record or a
  // flag has its own line below the tables. The tables are built once, at the first call, and
  // their string_view keys stay valid because they view literals.
  static const std::unordered_map<std::string_view, Checker> kPlain = {
      {"time_to_upgrade", &TutorialService::CanStartTimeToUpgradeTutorial},
      {"map_chest", &TutorialService::CanShowMapChestTutorial},
      {"prelevel_tutorial", &TutorialService::CanStartPrelevelTutorial},
      {"new_currency", &TutorialService::CanShowNewCurrencyTutorial},
      {"new_spa_intro", &TutorialService::CanStartNewSpaIntroTutorial},
      {"spa_rank", &TutorialService::CanStartSpaRankTutorial},
      {"purchase_premium_manager", &TutorialService::CanStartPurchasePremiumManagerTutorial},
      {"lottery_reminder", &TutorialService::CanShowLotteryWheelReminder},
      {"endless_level_unlocked", &TutorialService::CanStartEndlessLevelUnlocked},
      {"collection_book_vip_intro", &TutorialService::CanStartCollectionBookVIPIntroTutorial},
      {"collection_book_vip_invite", &TutorialService::CanStartCollectionBookVIPInviteTutorial},
      {"home_decor_unlock", &TutorialService::CanStartHomeDecorUnlockTutorial},
      {"home_decor_teaser", &TutorialService::CanStartHomeDecorTeaserTutorial},
      {"home_decor_new_room", &TutorialService::CanStartHomeDecorNewRoomTutorial},
  };
  // These start only when their feature asks for them.
  static const std::unordered_map<std::string_view, Checker> kSpecific = {
      {"upgrade_reminder", &TutorialService::CanShowUpgradeReminder},
      {"win_streak", &TutorialService::CanStartWinStreakTutorial},
      {"helper_freeze", &TutorialService::CanStartHelperFreezeTutorial},
      {"combo_unlimited", &TutorialService::CanStartComboUnlimitedTutorial},
      {"combo_milestone", &TutorialService::CanStartComboMilestoneTutorial},
      {"vip_rich_show_in_level", &TutorialService::CanStartVIPShowInLevelTutorial},
      {"vip_politician_show_in_level", &TutorialService::CanStartVIPShowInLevelTutorial},
      {"vip_trainer_show_in_level", &TutorialService::CanStartVIPShowInLevelTutorial},
  };
  // For these names the request itself is the condition: they hold whenever they are asked for
  // specifically, and not otherwise.
  static const std::unordered_set<std::string_view> kSpecificOnly = {
      "home_decor_intro",
      "home_decor_decorate",
      "home_decor_decorate_finished",
      "home_decor_make_up_table",
      "home_decor_bed",
      "home_decor_room_completed",
      "home_decor_select_room",
      "home_decor_optional_slot",
      "home_decor_new_house",
      "mini_game_intro",
      "mini_game_completed",
      "mini_game_outro",
      "customer_traits_dirty",
      "customer_traits_smelly",
      "customer_traits_sleepy",
      "customer_traits_grumpy",
      "customer_traits_indecisive",
      "customer_traits_pet_owner_intro",
      "customer_traits_pet_owner_solve",
      "customer_traits_toddler_intro",
      "customer_traits_toddler_solve",
  };

  // This name and the next share one rule and differ in the flag, which must equal the
  // experiment's setting. So at most one of the two can hold for a player. The next_map and
  // key_intro pairs work the same way with removeKeys.
  if (tutorial == "upgrade_intro") return CanStartUpgradeTutorial(tutorialActions, false);
  if (tutorial == "upgrade_intro_popup_improvement") return CanStartUpgradeTutorial(tutorialActions, true);
  if (tutorial == "pre_level_upgrade_intro") return CanStartPreLevelUpgradeTutorial(tutorialActions);
  // Takes every name with this prefix, before the tables are looked at, so an entry in a table
  // that began with it would never be reached.
  if (tutorial.starts_with("booster_")) return CanStartBoosterTutorial(tutorialActions);
  if (tutorial == "next_map") return CanShowNextMapTutorial(false);
  if (tutorial == "next_map_state_remove_keys") return CanShowNextMapTutorial(true);
  if (tutorial == "key_intro") return CanStartKeyIntroTutorial(false);
  if (tutorial == "key_intro_state_remove_keys") return CanStartKeyIntroTutorial(true);
  if (tutorial == "replay_level") return CanStartReplayLevelTutorial(tutorialActions);
  // Holds only while the furthest location is exactly 1; at 0 it is too early, and from 2 on the
  // lesson is no longer offered.
  if (tutorial == "location_2_unlocked") return G::userData->Progress.MaxUnlockedLocation == 1;
  if (tutorial == "spa_pass_intro") return CanStartSpaPassTutorial(tutorialActions);
  if (tutorial == "lottery_tutorial") return false;
  if (tutorial == "likes_control") return specificTutorial && CanStartLikesTutorial(false);
  if (tutorial == "likes_112") return specificTutorial && CanStartLikesTutorial(true);
  if (tutorial == "happiness_control") return specificTutorial && CanStartHappinessTutorial(false);
  if (tutorial == "happiness_117") return specificTutorial && CanStartHappinessTutorial(true);
  if (const auto plain = kPlain.find(tutorial); plain != kPlain.end()) return (this->*plain->second)();
  if (const auto specific = kSpecific.find(tutorial); specific != kSpecific.end()) {
    return specificTutorial && (this->*specific->second)();
  }
  // A name that nothing above knows ends here with false, without an error. That includes the
  // premium_manager_ names with a number, whose rule is CanStartPremiumManagerTutorial and is not
  // asked from here.
  return specificTutorial && kSpecificOnly.contains(tutorial);
}

bool TutorialService::CanStartUpgradeTutorial(const Ref<TutorialActions>& actions,
                                              bool stateUpgradePopupImprovement) const {
  // The preLevelUpgradeFlag experiment closes this rule and opens CanStartPreLevelUpgradeTutorial,
  // so a player can be taught upgrading in one of the two windows but not in both.
  if (Experiments().preLevelUpgradeFlag || stateUpgradePopupImprovement != Experiments().showUpgradePopupImprovement ||
      !G::sagaMapService->IsUpgradesUnlocked()) {
    return false;
  }
  if (G::userData->Progress.UpgradedOnce || MaxUnlockedLevel() > kUpgradeIntroLastLevel) return false;
  return PointsAtAffordableUpgrade(actions, TutorialAddress::kUpgradeWindow);
}

bool TutorialService::CanStartPreLevelUpgradeTutorial(const Ref<TutorialActions>& actions) const {
  if (!Experiments().preLevelUpgradeFlag || !G::sagaMapService->IsUpgradesUnlocked() ||
      G::userData->Progress.UpgradedOnce) {
    return false;
  }
  return PointsAtAffordableUpgrade(actions, TutorialAddress::kPreLevel);
}

bool TutorialService::CanStartBoosterTutorial(const Ref<TutorialActions>& actions) const {
  constexpr int kDoubleCoins = 3;
  const auto& boosters = G::dbService->db->boosterDBs;
  // The first highlight that names a booster, passes the experiment and sits at its unlock level
  // settles the answer by the player's stock. Later highlights are then not looked at, even when
  // that stock is 0.
  for (const auto& highlight : Highlights(actions)) {
    const auto booster = TutorialAddress::BoosterOf(highlight->Address());
    if (!booster) continue;
    if (Experiments().removeSpeedBoosters && *booster != kDoubleCoins) continue;
    // The bound is tested before the index is used, since || stops at the first true part. The
    // level must equal unlocksAfterLevel exactly: for a booster with 10 there, the lesson is
    // possible at 10 and gone at 11.
    if (*booster >= std::ssize(boosters) || MaxUnlockedLevel() != boosters[*booster].unlocksAfterLevel) continue;
    const CurrencyType currency = *booster == 1   ? CurrencyType::BoostAssistantSpeed
                                  : *booster == 2 ? CurrencyType::BoostStationSpeed
                                  : *booster == 3 ? CurrencyType::BoostCoins
                                                  : CurrencyType::None;
    return G::playerCurrencyService->GetCount(currency) > 0;
  }
  return false;
}

bool TutorialService::CanStartTimeToUpgradeTutorial() const {
  // Needs the upgrade lesson to have started before, and holds at level 9 alone, not from 9 on.
  return !Experiments().preLevelUpgradeFlag && MaxUnlockedLevel() == kTimeToUpgradeLevel &&
         HasStarted(TutorialType::UpgradeIntro) && G::upgradeService->IsAnyStationUpgradeNeeded(0);
}

bool TutorialService::CanShowUpgradeReminder() const {
  // The reminder gives way to the premium manager's purchase and the spa rank lessons: while
  // either of their rules holds, this one doesn't.
  if (CanStartPurchasePremiumManagerTutorial() || CanStartSpaRankTutorial() || Experiments().preLevelUpgradeFlag ||
      !G::sagaMapService->IsUpgradesUnlocked()) {
    return false;
  }
  const auto& user = *G::userData;
  if (user.Progress.SageLocationClaimedId > kUpgradeReminderLastSpa || !user.justFailedLevel) return false;
  // Each saga has its own check of what the player can afford. Only the ordinary one is told the
  // location of the failed level.
  return G::levelDataStorage->isTLSSaga
             ? G::upgradeService->CanAffordUpgrades_TLS(1, false, 0)
             : G::upgradeService->CanAffordUpgrades(1, user.lastFailedLevelLocation, false, 0);
}

bool TutorialService::CanStartWinStreakTutorial() const {
  // A player who never joined a streak has an entry of zeros.
  const auto& entry = G::userData->WinStreak.Entry;
  // All three numbers must be 0 for the entry to count as absent. With no wins but one reset, the
  // entry exists and WinCount is below 1, so the lesson does not start.
  const bool absent = entry.Group == 0 && entry.WinCount == 0 && entry.ResetCount == 0;
  return absent || entry.WinCount >= 1;
}

bool TutorialService::CanShowLotteryWheelReminder() const {
  constexpr int64_t kSecondsPerHour = 3600;
  const auto& wheel = G::userData->LotteryWheelData;
  // A LastSpinTime of 0 has to be turned away here: the sum below would otherwise lie far in the
  // past and the reminder would be due at once.
  if (!HasStarted(TutorialType::LotteryTutorial) || !G::lotteryWheelService->IsLotteryWheelUnlocked() ||
      !G::lotteryWheelService->HaveFreeSpin() || wheel.LastSpinTime == 0) {
    return false;
  }
  const int64_t hours = G::dbService->db->lotteryWheelGeneralDB.hoursSinceLastSpinForReminder;
  // Times are in seconds and the setting in hours. With 24 hours and a last spin at 1,000,000, the
  // reminder is due from 1,086,400 on, that second included.
  return wheel.LastSpinTime + hours * kSecondsPerHour <= G::time->NowUnixTimeStamp();
}

bool TutorialService::CanStartReplayLevelTutorial(const Ref<TutorialActions>& actions) const {
  if (Experiments().removeSubLevels) return false;
  Ref<IHighlightObjectEvent> last;
  // Each match overwrites the one before, so the last map level that the record points at decides.
  // Only the record's own events are looked at, not the members of groups, unlike in Highlights.
  for (const auto& event : actions->events) {
    const auto highlight = event.As<IHighlightObjectEvent>();
    if (highlight && highlight->Address().starts_with(TutorialAddress::kMapLevel)) last = highlight;
  }
  if (!last) return false;
  const LevelInfoData level = GetLevelInfoFromTutorialAddress(last->Address());
  const int index = G::sagaMapService->ConvertToLevelIndex(level);
  const auto& levels = G::userData->Progress.Levels;
  // The index must lie inside the saved list before levels[index] is read below, and below the
  // unlocked number: with 8 unlocked, index 7 is the last that passes.
  if (index < 0 || index >= std::ssize(levels) || index >= MaxUnlockedLevel()) return false;
  // The lesson fits only when the sublevel it points at equals the number saved for that level.
  // Sublevels count from 0 after conversion, so the second in the address is compared as 1.
  return level.SubLevel == levels[index];
}

bool TutorialService::CanStartPrelevelTutorial() const {
  // Ends at level 5, just before the level at which the key lesson's rule can hold, so the two are
  // never due at once.
  return !HasStarted(TutorialType::KeyIntro) && MaxUnlockedLevel() < kPrelevelTutorialBeforeLevel;
}

bool TutorialService::CanShowMapChestTutorial() const {
  return !G::sagaMapService->IsChestClaimed(kMapChest) && MaxUnlockedLevel() > kMapChestAfterLevel;
}

bool TutorialService::CanShowNextMapTutorial(bool stateRemoveKeys) const {
  // The lesson belongs to the chest after the last claimed one: with a trigger of 3 it holds while
  // SagaChestClaimedId is 2, and only once that chest can be claimed.
  return stateRemoveKeys == Experiments().removeKeys &&
         G::userData->Progress.SagaChestClaimedId + 1 == G::gameConfig->ftueConfig.triggerFtueNextMap &&
         G::sagaMapService->IsCurrentChestClaimable();
}

bool TutorialService::CanShowNewCurrencyTutorial() const { return !G::sagaMapService->IsCurrentMapFirstSpaClaimed(); }

bool TutorialService::CanStartPurchasePremiumManagerTutorial() const {
  const auto& owned = G::userData->Currencies.PremiumManager;
  const auto& entries = G::userData->Tutorial.EntriesPremiumManager;
  // An empty list also counts as owning none, because all_of is true for no elements.
  const bool ownsNone = std::ranges::all_of(owned, [](int32_t count) { return count <= 0; });
  // Entry 1 is the teaser's, the same number as kPremiumManagerTeaser. A saved list too short to
  // have it means that the teaser has not started.
  const bool teaserStarted = entries.size() > 1 && entries[1].StateNow != TutorialEntry::State::None;
  // The teaser's rule asks for a level below this setting and this one for at least it, so they
  // meet without overlap: with 20, level 19 can still show the teaser and level 20 the purchase.
  return ownsNone && teaserStarted &&
         MaxUnlockedLevel() >= G::gameConfig->generalConfig.showPremiumManagerTeaserUntilLevel;
}

bool TutorialService::CanStartKeyIntroTutorial(bool stateRemoveKeys) const {
  return stateRemoveKeys == Experiments().removeKeys && MaxUnlockedLevel() == kKeyIntroLevel;
}

bool TutorialService::CanStartNewSpaIntroTutorial() const {
  return G::userData->Progress.SageLocationClaimedId == kNewSpaIntroClaimedSpa;
}

bool TutorialService::CanStartSpaPassTutorial(const Ref<TutorialActions>& actions) const {
  const auto& pass = *G::spaPassService;
  // The free track is the first of the pass's two.
  if (!pass.IsSpaPassActive() || pass.IsRewardClaimed(0, PassType{}) || MaxUnlockedLevel() < kSpaPassFromLevel) {
    return false;
  }
  // Holding has an effect here, so this stays behind the checks: a refused lesson must not open
  // the pass. With askingAhead_ set, the same question gets its answer and leaves the screen
  // alone.
  if (!askingAhead_) F::OpenSpaPass();
  return true;
}

bool TutorialService::CanStartHomeDecorUnlockTutorial() const {
  const auto& config = G::gameConfig->homeDecorConfig;
  if (G::playerCurrencyService->GetCount(CurrencyType::Stars) < config.minStarToUnlock ||
      G::homeDecorManager->IsDownloading() || G::userData->homeDecorData.unlocked) {
    return false;
  }
  // While the lesson plays, its rule answers false, which also keeps a repeated question from
  // refreshing the button again.
  if (ActiveTutorial == "home_decor_unlock") return false;
  // Without a lobby or its home button nothing is refreshed, and the rule still holds.
  if (!askingAhead_ && G::lobbyUI && G::lobbyUI->homeDecorHUD) G::lobbyUI->homeDecorHUD->ForceRefreshTeaserProgress();
  return true;
}

bool TutorialService::CanStartHomeDecorTeaserTutorial() const {
  // Once the unlock lesson is due, the teaser gives way to it. Asking that rule brings its effect
  // along: when it holds, the lobby's home button is refreshed from here too, unless askingAhead_
  // is set.
  if (CanStartHomeDecorUnlockTutorial() || G::userData->homeDecorData.unlocked ||
      ActiveTutorial == "home_decor_teaser" || G::homeDecorManager->IsDownloading()) {
    return false;
  }
  const auto& config = G::gameConfig->homeDecorConfig;
  // The second setting is how many stars before the unlock the teaser may begin: with 10 to unlock
  // and 4 here, it takes at least 6 stars.
  return G::playerCurrencyService->GetCount(CurrencyType::Stars) >=
         config.minStarToUnlock - config.minStarVisuallyToUnlock;
}

bool TutorialService::CanStartHomeDecorNewRoomTutorial() const {
  return G::homeDecorManager->IsRoomMandatoryCompleted(0, 0);
}

bool TutorialService::CanStartHelperFreezeTutorial() const {
  return G::helperService->IsFreezeUnlocked() && !G::userData->Stats.HasUsedHelperFreezeOnce;
}

bool TutorialService::CanStartCollectionBookVIPIntroTutorial() const {
  const auto& book = *G::collectionBookManager;
  // Holds at a single level, the one after the unlock level. The intro needs that no VIP can be
  // unlocked yet and the invite that one can, so they are never due together.
  return book.IsAssetsReady() && MaxUnlockedLevel() == G::gameConfig->collectionBookConfig.vipCustomerUnlockLevel + 1 &&
         !book.HasUnlockableVIP();
}

bool TutorialService::CanStartCollectionBookVIPInviteTutorial() const {
  return G::collectionBookManager->IsAssetsReady() && G::collectionBookManager->HasUnlockableVIP();
}

bool TutorialService::CanStartVIPShowInLevelTutorial() const {
  return G::collectionBookManager->IsCollectionVIPFeatureUnlocked();
}

bool TutorialService::CanStartSpaRankTutorial() const {
  // In the time-limited saga, a chest that waits to be claimed goes first. In the ordinary saga it
  // is not asked about.
  if (G::levelDataStorage->isTLSSaga && G::timeLimitedSpaManager->IsCurrentChestClaimable()) return false;
  const auto& vips = G::userData->collectionBookData.vips;
  return std::ranges::any_of(vips, [](const auto& vip) { return vip.hasSpawnedOnce; });
}

bool TutorialService::CanStartComboUnlimitedTutorial() const {
  const auto& combo = *G::ComboManager;
  // Needs a combo of 2 or more, so it has to be asked while one is running. isUsingTypeMilestone
  // divides the players: this lesson needs it off and the milestone lesson needs it on.
  return combo.IsComboUnlocked() && !combo.isUsingTypeMilestone && combo.GetCurrentCombo() > 1;
}

bool TutorialService::CanStartComboMilestoneTutorial() const {
  return G::ComboManager->IsComboUnlocked() && G::ComboManager->isUsingTypeMilestone;
}

bool TutorialService::CanStartLikesTutorial(bool isVariant) const {
  constexpr int kLevel = 12, kVariantLevel = 112;
  if (isVariant && !Experiments().moveFtueLikes) return false;
  const int target = isVariant ? kVariantLevel : kLevel;
  // Both numbers must match. A player whose furthest level is 12 but who replays level 5 is not
  // taught, nor is one who comes back to 12 after going further.
  return MaxUnlockedLevel() == target && CurrentLevelNumber() == target;
}

bool TutorialService::CanStartHappinessTutorial(bool isVariant) const {
  constexpr int kLevel = 32, kVariantLevel = 117;
  if (isVariant && !Experiments().moveFtueHappiness) return false;
  const int target = isVariant ? kVariantLevel : kLevel;
  return MaxUnlockedLevel() == target && CurrentLevelNumber() == target;
}

bool TutorialService::CanStartEndlessLevelUnlocked() const {
  return !G::levelDataStorage->isTLSSaga && G::EndlessLevelManager->IsUnlocked() &&
         G::userData->endlessLevelData.isActive;
}

bool TutorialService::CanStartPremiumManagerTutorial(const std::string& tutorialName) const {
  if (G::sceneLoader->StageType != StageType::Level || !G::gameConfig->generalConfig.premiumManagerEnabled) {
    return false;
  }
  Ref<LevelData> data;
  G::sagaMapService->GetLevelData(G::levelDataStorage->LevelInfo, &data);
  // A level without data or without a premium assistant has nothing to teach. Empty entries in the
  // list are skipped, and an empty list ends here as well, since none_of is then true.
  if (!data || std::ranges::none_of(data->assistantInfos, [](const auto& info) { return info && info->isPremium; })) {
    return false;
  }
  constexpr std::string_view kPrefix = "premium_manager_";
  std::string_view rest = tutorialName;
  if (rest.starts_with(kPrefix)) rest.remove_prefix(kPrefix.size());
  // A name that is only the prefix gets false, while one with other text after it throws below.
  if (rest.empty()) return false;
  int id = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
  // The whole rest must be the number: "premium_manager_2" gives 2, but "premium_manager_2x"
  // throws, because reading stops before the x. The checks above come first, so a bad name throws
  // only in a level that has a premium assistant.
  if (error != std::errc() || end != rest.data() + rest.size()) {
    throw std::invalid_argument("a premium manager tutorial without a number: " + tutorialName);
  }
  // Number 1 goes by progress and not by ownership, since it is shown to players before they have
  // a manager. Every other number needs at least one of that very manager in the purse.
  if (id == kPremiumManagerTeaser) {
    return MaxUnlockedLevel() < G::gameConfig->generalConfig.showPremiumManagerTeaserUntilLevel;
  }
  return G::playerCurrencyService->GetCount(CurrencyType::PremiumManager, 0, id) > 0;
}
