/*
 * Builds the nested key-value blocks that tracking events carry, out of currency counts, save
 * data, event services and the progress of the level. The fill methods each write named blocks
 * into an AdditionalData owned by the caller, and StandardEconomyPayload and PlacementPayload
 * chain them into whole payloads. Helpers in the unnamed namespaces decide whether a level is
 * running and hand out null or zero when it is not, so the fill methods test those results instead
 * of the scene. The product methods sort rewards into currencies and items for economy events.
 * Apart from the counters in trackingData, which are read here and not changed, the values come
 * from the shared services in G.
 */
#include "services/tracking/tracking_handler.h"

#include "app/app_config.h"
#include "app/g.h"
#include "app/main.h"
#include "app/parameter.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/collection_book_rows.h"
#include "data/db/db_service.h"
#include "data/db/level_rows.h"
#include "data/db/spawn_rows.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/lottery_wheel/lottery_wheel_service.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/stations/combo_manager.h"
#include "ui/energy/energy_service.h"
#include "ui/prelevel/booster_service.h"

// The blocks read the game as it is at the moment of the call. Shop, advert, daily and wheel events also come from
// the lobby, where no level is loaded: there every value that a level would give is 0, and nothing is looked up
// in a level that is not there.
namespace {

// Reported when the current map has no entry in the table of mission names.
constexpr const char* kUnregisteredMissionName = "unregistered_copy_id";
// These strings are both the lookup keys into the level storage's specialCustomerCounter and the
// keys of the customer block, so a changed spelling here would read 0 for that kind.
const std::vector<std::string> kSpecialCustomers = {"rich",   "trainer", "politician", "dirty",
                                                    "smelly", "sleepy",  "grumpy",     "indecisive"};

// The id matters for currencies kept once per spa, such as PremiumManager, where callers pass the
// location; the other callers leave it at 0.
int64_t Count(CurrencyType type, int currencyId = 0) { return G::playerCurrencyService->GetCount(type, 0, currencyId); }

// Null until a level storage exists, so callers test the result before they read from it.
const LevelDataStorage* Storage() { return G::levelDataStorage.get(); }

// The design record of the level being played, or null in the lobby, where the storage still holds the record of
// the level last opened and the progress of the level last played.
const LevelDB* LoadedLevel() {
  const LevelDataStorage* storage = Storage();
  const bool inLevel = G::sceneLoader && G::sceneLoader->StageType == StageType::Level;
  // The pointer is borrowed from the storage, which keeps the ownership. Use it within the call
  // and do not keep it, since the storage may move on to another level's record.
  return inLevel && storage && storage->LevelDB ? storage->LevelDB.get() : nullptr;
}

// Goes through LoadedLevel, so the leftover progress of a finished level is not reported from the
// lobby. A result that is not null also means that LoadedLevel has a record, which Objective
// relies on.
const LevelProgress* RunningProgress() { return LoadedLevel() ? G::levelProgress.get() : nullptr; }

// This flag and the next come straight from the storage without the scene test of LoadedLevel, so
// they can still describe the last level while the player is in the lobby. Without a storage both
// are false.
bool IsLastPlayedTLSLevel() { return Storage() && Storage()->isLastPlayedTLSLevel; }
bool IsEndlessLevel() { return Storage() && Storage()->isEndlessLevel; }

ObjectiveResult Objective() {
  const LevelProgress* progress = RunningProgress();
  // LoadedLevel can be dereferenced here because progress is null whenever there is no loaded
  // record. Without a running level the caller gets a default result.
  return progress ? progress->GetObjectiveResultAndGoal(LoadedLevel()->winCondition) : ObjectiveResult{};
}

int64_t Now() { return G::time->NowUnixTimeStamp(); }

// A time that is not set becomes 0, so the reports can carry a plain number.
int64_t UnixSeconds(const std::optional<DateTime>& time) { return time ? time->UnixSeconds() : 0; }

// The last level, or the highest completed one while the last is still the very first position.
LevelInfoData LastLevelOrMaxCompleted() {
  const LevelInfoData last = TrackingHandler::LastLevel();
  return last == LevelInfoData{} ? G::sagaMapService->GetMaxCompletedLevel() : last;
}

// The words double as keys of the objectives block in GetPayloadLevel, so the two lists have to
// change together. Money and DynamicMoney share one word, and a win type without a word gives an
// empty string, which that method tests before it uses the key.
std::string TargetType(WinType winType) {
  switch (winType) {
    case WinType::Tips: return "tips";
    case WinType::Money:
    case WinType::DynamicMoney: return "cash";
    case WinType::Happiness: return "happiness";
    case WinType::Customers: return "customers";
    case WinType::Likes: return "likes";
    default: return "";
  }
}

int32_t SpawnedCustomers(LevelInfoData level) {
  // Leaves before any lookup when no level is loaded, so the lobby reports 0 steps.
  if (!LoadedLevel()) return 0;
  const LevelDataService& levels = *G::levelDataService;
  // The time-limited flag is tested before the endless one and wins if both are set. Its lookup
  // needs just the level number, the endless one needs no level, and the ordinary one takes the
  // full position.
  const auto config = IsLastPlayedTLSLevel() ? levels.GetTLSSpawnConfigs(level.Level)
                      : IsEndlessLevel()     ? levels.GetEndlessLevelSpawnConfigs()
                                             : levels.GetSpawnConfigs(level, true);
  return config ? static_cast<int32_t>(config->customers.size()) : 0;
}

std::string EnglishLocationName(int location) {
  // Reads the English copy rather than the copy in the player's language, so one location has one
  // name in the reports. A copy text of "Palm Beach" would come out as "palm_beach".
  std::string name = ToLower(Zoq::Copy()->GetEnglishCopy(fmt::format("name_chapter_{}", location)));
  std::ranges::replace(name, ' ', '_');
  return name;
}

// Sorts currencies into the coarse groups of the economy reports. The two manager types put their
// id into the text, so id 2 gives "PremiumManagerSpa2"; the merging of items by type depends on
// that text being different for each spa. Types without a case, CoinsTLS among them, are reported
// as "soft".
std::string ProductTypeOf(const PlayerCurrency& currency) {
  switch (currency.type) {
    case CurrencyType::Energy:
    case CurrencyType::InfiniteEnergy: return "heart";
    case CurrencyType::Coins: return "soft";
    case CurrencyType::Gems: return "hard";
    case CurrencyType::BoostAssistantSpeed:
    case CurrencyType::BoostStationSpeed:
    case CurrencyType::BoostCoins:
    case CurrencyType::RestorePatienceHelper:
    case CurrencyType::ItemPart:
    case CurrencyType::Freeze: return "power_up";
    case CurrencyType::MoreTime:
    case CurrencyType::MoreCustomers: return "revive";
    case CurrencyType::SagaKey:
    case CurrencyType::Stars: return "progression";
    case CurrencyType::PremiumManager: return fmt::format("PremiumManagerSpa{}", currency.id);
    case CurrencyType::PremiumManagerTLS: return fmt::format("PremiumManagerSpaTLS{}", currency.id);
    default: return "soft";
  }
}

// The table of tracking names comes first, and a type it lacks falls back to its enumerator name
// in snake case. A new currency thus has a name at once, but renaming such an enumerator also
// changes what is reported.
std::string TrackingName(CurrencyType type) {
  const auto& names = PlayerCurrency::AsStringTrackingNew;
  const auto found = names.find(type);
  return found != names.end() ? found->second : Util::ToSnakeCase(EnumName(type));
}

AdditionalData BoostersTextMap(const std::vector<std::pair<std::string, int64_t>>& entries) {
  AdditionalData map;
  for (const auto& [key, value] : entries) map.Set(key, value);
  return map;
}

}  // namespace

LevelInfoData TrackingHandler::LastLevel() {
  // Falls back in steps, because events can come before a level storage or even the saga map
  // service exists: first the storage's last level, then the saga map's own level, then a default
  // position.
  if (G::levelDataStorage) return G::LastLevelInfoData();
  return G::sagaMapService ? G::sagaMapService->levelInfoData : LevelInfoData{};
}

// The caller says which mode to describe, while the level itself comes from LastLevel. The name,
// type and attempt depend on the mode; the id comes from the saga map in both.
TrackingHandler::MissionParameters TrackingHandler::GetLevelMissionParameters(bool isTLS) const {
  const LevelInfoData level = TrackingHandler::LastLevel();
  MissionParameters parameters;
  parameters.missionType = isTLS ? "live_ops" : "main";
  if (isTLS) {
    parameters.missionName = Util::ToSnakeCase(G::userData->timeLimitedSpaData.bundleId);
  } else {
    const int map = G::sagaMapService->GetCurrentMapId();
    const auto& names = Parameter::TRACKING_LOCATION_MISSION_NAMES;
    // Map ids start at 1 and the table at 0, hence the shift: map 1 reads names[0]. With five
    // names, map 0 and map 6 both fall outside the range and get the fallback name instead of
    // reading beyond the table.
    parameters.missionName = map >= 1 && map <= std::ssize(names) ? names[map - 1] : kUnregisteredMissionName;
  }
  // The index within the map starts at 0, so the first level is reported as "1".
  parameters.missionId = std::to_string(G::sagaMapService->GetLevelIndexInMap(level) + 1);
  // The two counts are read differently. The time-limited one is asked with the level number plus
  // one, and one is added to its answer: Level 4 with a stored count of 2 asks for 5 and reports
  // 3. The saga count is passed on unchanged.
  parameters.missionAttempt = isTLS ? G::timeLimitedSpaManager->GetLevelAttempt(level.Level + 1) + 1
                                    : G::sagaMapService->GetLevelAttemptAmount(level);
  return parameters;
}

void TrackingHandler::FillPayloadGlobal(AdditionalData& d) const {
  // Besides filling d, this method hands the balances and, at its end, the build version to
  // PublisherAnalytics, so a call has an effect even if the caller drops d.
  PublisherAnalytics::SetCurrencyBalances(Count(CurrencyType::Coins), Count(CurrencyType::Gems));
  const SpaPassService& spaPass = *G::spaPassService;
  const LotteryWheelData& wheel = G::userData->LotteryWheelData;
  d.Set("key_balance", G::sagaMapService->GetCurrentChestKeyAmount());
  d.Set("heart_balance", Count(CurrencyType::Energy));
  d.Set("pass_balance", spaPass.GetCurrentExperience());
  d.Set("booster_balances", BoostersTextMap({{"assistant_speed", Count(CurrencyType::BoostAssistantSpeed)},
                                             {"station_speed", Count(CurrencyType::BoostStationSpeed)},
                                             {"double_tip", Count(CurrencyType::BoostCoins)}}));
  // These two and the free spin below are points in time in Unix seconds, in spite of the word
  // duration in their keys. The two heart times are 0 when the service has no such time.
  d.Set("next_heart_duration", UnixSeconds(G::energyService->GetEnergyRefillTime()));
  d.Set("end_unlimited_heart_duration", UnixSeconds(G::energyService->GetInfiniteEnergyTime()));
  d.Set("next_free_spinwheel_duration", G::lotteryWheelService->GetNextFreeSpinTime().UnixSeconds());
  d.Set("start_pass_duration", spaPass.GetSpaPassStartTime());
  d.Set("start_pass_season", int32_t{0});
  // The tier tells a paid pass from an unpaid one as 1 or 0; it is not the tier that the player
  // has reached.
  d.Set("start_pass_tier", int32_t{spaPass.IsSpaPassPaid() ? 1 : 0});
  d.Set("end_pass_duration", spaPass.GetSpaPassEndTime().UnixSeconds());
  // Paid spins have no key of their own but are part of "all". With 2 advert, 1 paid and 1 free
  // spin, "all" is 4, and the paid one is what remains after taking off "rv" and "free".
  d.Set("daily_spinwheel", AdditionalData()
                               .Set("all", wheel.spinRVCount + wheel.spinPaidCount + wheel.spinFreeCount)
                               .Set("rv", wheel.spinRVCount)
                               .Set("free", wheel.spinFreeCount));
  PublisherAnalytics::SetBuildVersion(Parameter::GetFullAppVersion());
}

void TrackingHandler::FillPayloadMissionData(AdditionalData& d, bool isTutorial, bool isSoftFail, bool isRevive) const {
  const bool endless = IsEndlessLevel();
  // An endless level takes its position from its own manager. Other levels use the last position,
  // or the highest completed one when the last is still the default.
  const LevelInfoData level = endless ? G::EndlessLevelManager->GetLevelInfoData() : LastLevelOrMaxCompleted();
  const ObjectiveResult objective = Objective();
  const LevelDB* record = LoadedLevel();
  // This reads LastLevel on its own, so the choice of level above affects submission_id and
  // steps_count but not the mission id or the attempt.
  const MissionParameters mission = GetLevelMissionParameters(IsLastPlayedTLSLevel());
  // Endless levels are measured against a milestone's points, the others against the goal of the
  // win condition, which counts as nothing while no level is running.
  const int64_t goal = endless ? G::EndlessLevelManager->GetMilestoneRequiredPoint(-1) : objective.goalAmount;

  AdditionalData data;
  data.Set("is_tutorial", isTutorial);
  data.Set("mission_type", mission.missionType);
  data.Set("mission_name", mission.missionName);
  data.Set("mission_name_id", int32_t{G::sagaMapService->GetCurrentMapId()});
  data.Set("mission_id", mission.missionId);
  // SubLevel counts from 0, so the first one is reported as "1".
  data.Set("submission_id", std::to_string(level.SubLevel + 1));
  data.Set("mission_attempt", mission.missionAttempt);
  data.Set("difficulty", record ? record->levelDiffultyIndex : 0);
  data.Set("steps_count", SpawnedCustomers(level));
  data.Set("target_type", record ? TargetType(record->winCondition.winType) : "");
  data.Set("target_score", static_cast<int32_t>(goal));
  // The step_name key appears only when one of the two flags is set. An event without either flag
  // has no such key, rather than an empty one.
  if (isSoftFail) data.Set("step_name", "soft_fail");
  if (isRevive) data.Set("step_name", "revive");
  d.Set("mission_data", std::move(data));
}

// A smaller form of the mission block for events that need just the identity of the mission. It
// leaves out goal, difficulty and customer count, and so touches no data of a running level.
void TrackingHandler::FillPayloadMissionInfoOnly(AdditionalData& d) const {
  const LevelInfoData level = LastLevelOrMaxCompleted();
  const MissionParameters mission = GetLevelMissionParameters(IsLastPlayedTLSLevel());
  d.Set("mission_data", AdditionalData()
                            .Set("mission_type", mission.missionType)
                            .Set("mission_name", mission.missionName)
                            .Set("mission_id", mission.missionId)
                            .Set("submission_id", std::to_string(level.SubLevel + 1)));
}

// Writes under the same mission_data key as the mission blocks above, so one payload should take
// this block or one of those, not both.
void TrackingHandler::FillPayloadMiniGame(AdditionalData& d, int spotIndex, int decorOptionIndex) const {
  d.Set("mission_data", AdditionalData().Set("decoration_spot", spotIndex).Set("decoration_option", decorOptionIndex));
}

void TrackingHandler::FillPayloadVirtualCurrencyBalance(AdditionalData& d) const {
  // Soft stands for coins and hard for gems, as in ProductTypeOf.
  d.Set("vc_balance", AdditionalData()
                          .Set("soft", Count(CurrencyType::Coins))
                          .Set("hard", Count(CurrencyType::Gems))
                          .Set("stars", Count(CurrencyType::Stars)));
}

void TrackingHandler::FillPayloadBoostersData(AdditionalData& d) const {
  const BoosterService& boosters = *G::boosterService;
  // Turns the flag into 0 or 1, so that the values can be reported singly and also summed for
  // boosters_used.
  const auto active = [&](Boost boost) { return int32_t{boosters.IsBoosterActive(boost) ? 1 : 0}; };
  // The reports use other words than the enum: DoubleCoins is double_cash, AssistantSpeed is
  // quick_shoes and StationSpeed is premium_service. FillPayloadBoostersBalance uses the same
  // words for the matching currencies, so keep both blocks in step.
  const int32_t doubleCash = active(Boost::DoubleCoins);
  const int32_t quickShoes = active(Boost::AssistantSpeed);
  const int32_t premiumService = active(Boost::StationSpeed);
  const LevelDB* record = LoadedLevel();
  // Without a loaded level there is no record, and each recommendation reads as false.
  const auto recommended = [&](Boost boost) { return record && record->recommendedBooster == boost; };
  // The sum takes each active booster once and each use of the freeze. Two active boosters and 3
  // freezes give 5; helper uses stand under their own key and are not added.
  d.Set("boosters_data",
        AdditionalData()
            .Set("boosters_used", doubleCash + quickShoes + premiumService + trackingData->freezeUsedCount)
            .Set("double_cash", doubleCash)
            .Set("quick_shoes", quickShoes)
            .Set("premium_service", premiumService)
            .Set("helper", trackingData->helperUsedCount)
            .Set("freeze", trackingData->freezeUsedCount)
            .Set("double_cash_rec", recommended(Boost::DoubleCoins))
            .Set("quick_shoes_rec", recommended(Boost::AssistantSpeed))
            .Set("premium_service_rec", recommended(Boost::StationSpeed)));
}

void TrackingHandler::FillPayloadBoostersBalance(AdditionalData& d) const {
  d.Set("boosters_balance", AdditionalData()
                                .Set("double_cash", Count(CurrencyType::BoostCoins))
                                .Set("quick_shoes", Count(CurrencyType::BoostAssistantSpeed))
                                .Set("premium_service", Count(CurrencyType::BoostStationSpeed))
                                .Set("helper", Count(CurrencyType::RestorePatienceHelper))
                                .Set("freeze", Count(CurrencyType::Freeze)));
}

void TrackingHandler::FillPayloadItemsBalance(AdditionalData& d) const {
  // The same chest key amount that FillPayloadGlobal reports as key_balance.
  d.Set("items_balance", AdditionalData().Set("key", G::sagaMapService->GetCurrentChestKeyAmount()));
}

void TrackingHandler::FillPayloadItemsData(AdditionalData& d) const {
  // Null in the lobby, where the three item counts become 0.
  const LevelProgress* progress = RunningProgress();
  d.Set("items_data", AdditionalData()
                          .Set("items_taken", progress ? progress->itemCollected : 0)
                          .Set("items_used", progress ? progress->itemServed : 0)
                          .Set("items_lost", progress ? progress->itemDiscarded : 0));
}

void TrackingHandler::FillPayloadMonetizationData(AdditionalData& d, const std::string& trigger) const {
  AdditionalData data;
  data.Set("rv_watched", G::userData->AdData.RewardedAdsTotal);
  data.Set("inter_watched", G::userData->AdData.InterstitialAdsTotal);
  data.Set("iap_bought", G::userData->IapData.iapBoughtTotal);
  // The trigger key is left out when the text is empty; StandardEconomyPayload passes an empty
  // text for this reason.
  if (!trigger.empty()) data.Set("trigger", trigger);
  d.Set("monetization_data", std::move(data));
}

// Fills the live_ops_data block for the named event and returns its mission numbers separately,
// since they are not part of the block. The name selects a branch by exact match; an unknown name
// still writes the block, with nothing but streak_buff in it, and returns a default mission.
TrackingHandler::LiveOpsMission TrackingHandler::FillPayloadLiveOps(AdditionalData& d, const std::string& liveOpsName,
                                                                    bool isPreset) const {
  LiveOpsMission mission;
  const UserData& user = *G::userData;
  const int64_t now = Now();
  AdditionalData data;
  if (liveOpsName == "spa_pass") {
    const SpaPassPlayerData& pass = user.PlayerSpecialEvents.SpaPass;
    // An Id of 0 means that no pass is held. Step and time left are then 0, the type is "free" and
    // the mission id is 1, whatever else the saved pass data contains.
    const bool held = pass.Id != 0;
    const int32_t step = held ? pass.CurrentTier : 0;
    const auto timeLeft =
        held ? static_cast<int32_t>(static_cast<int64_t>(G::spaPassService->GetSpaPassRemainingTime().TotalSeconds()))
             : 0;
    // The counter starts from the cycles already behind the player, so a counter of 2 is reported
    // as mission 3.
    mission.missionId = held ? user.PlayerSpecialEvents.spaPassCycleCounter + 1 : 1;
    // Step and time_left go out as text in this branch, while the other events send them as
    // numbers. Whoever reads the reports sees both kinds under the same keys.
    data.Set("step", std::to_string(step));
    data.Set("time_left", std::to_string(timeLeft));
    data.Set("pass_type", held && pass.Paid ? "premium" : "free");
    data.Set("weekly_lo_segment", user.liveEventData.liveOpsSegmentation);
    data.Set("weekly_sales_segment", user.liveEventData.offerSegmentation);
  } else if (liveOpsName == "streak_journey") {
    const LOWinStreakData& streak = user.loWinStreakData;
    const ScheduledLiveEventData& scheduled = G::liveEventManager->GetScheduledLiveOpsData(LiveOpsType::WinStreak);
    // The tests run from left to right, so the map handler is asked about the level only after a
    // time-limited level is ruled out and the event is known to be available.
    const bool isEventLevel = !IsLastPlayedTLSLevel() && G::loWinStreakManager->IsLiveOpsAvailable() &&
                              G::sagaMapHandler->IsLevelProgressingWinStreakLO(TrackingHandler::LastLevel());
    data.Set("step", streak.milestoneIndexCheck);
    // The seconds from now to the end of the event; the value turns negative once the end has
    // passed. An end at 1000 read at 1060 gives -60.
    data.Set("time_left", static_cast<int32_t>(streak.endTime - now));
    data.Set("weekly_lo_segment", scheduled.segment);
    data.Set("is_event_level", isEventLevel ? "True" : "False");
    data.Set("type", G::loWinStreakManager->HasDoneFTUE() ? "weekly" : "preset");
    data.Set("weekly_sales_segment", user.liveEventData.offerSegmentation);
    // The only branch that fills the second number of the mission as well; the others set
    // missionId and leave the rest at its default. Both add 1 to a stored count, so 0 completed
    // cycles and 0 attempts are reported as 1 and 1.
    mission = {streak.trackingCyclesCompleted + 1, streak.trackingCycleAttempts + 1};
  } else if (liveOpsName == "cash_frenzy") {
    const DollarDashData& dash = user.dollarDashData;
    data.Set("step", dash.currentEventHighestTier);
    // The caller's isPreset chooses which of the two stored end times is counted down. The type
    // below does not follow it but goes by the saved hasDoneFTUE.
    data.Set("time_left", (isPreset ? dash.endTimeFTUE : dash.endTime) - now);
    data.Set("weekly_lo_segment", dash.segment);
    data.Set("is_event_level", true);
    data.Set("type", dash.hasDoneFTUE ? "weekly" : "preset");
    mission.missionId = dash.trackingCyclesCompleted + 1;
  } else if (liveOpsName == "customer_frenzy") {
    const LOSpaRushData& rush = user.loSpaRushData;
    data.Set("step", rush.milestoneIndexCheck);
    data.Set("time_left", rush.endTime - now);
    // This event reports the id of its milestone configuration as the segment, not a segment field
    // like the other events.
    data.Set("weekly_lo_segment", rush.milestoneConfigId);
    data.Set("is_event_level", true);
    data.Set("type", "weekly");
    mission.missionId = rush.trackingCyclesCompleted + 1;
  }
  // Added after the branches, so the block has this key whichever event was named. It is 0 while
  // the buff event is not available, even if the save still holds a milestone.
  data.Set("streak_buff",
           G::loWinStreakBuffManager->IsLiveOpsAvailable() ? user.loWinStreakBuffData.milestoneIndexCheck : 0);
  d.Set("live_ops_data", std::move(data));
  return mission;
}

void TrackingHandler::FillPayloadSpaData(AdditionalData& d) const {
  AdditionalData data;
  // A time-limited spa has no location on the saga map, so it gets the fixed id 1 and its bundle
  // id in snake case, the same text that GetLevelMissionParameters uses as its mission name.
  if (IsLastPlayedTLSLevel()) {
    data.Set("spa_id", int32_t{1});
    data.Set("spa_name", Util::ToSnakeCase(G::userData->timeLimitedSpaData.bundleId));
  } else {
    const int location = TrackingHandler::LastLevel().Location;
    // The id is the location plus one, but the name is looked up with the plain location: location
    // 0 has id 1 and the copy name_chapter_0.
    data.Set("spa_id", int32_t{location + 1});
    data.Set("spa_name", EnglishLocationName(location));
  }
  d.Set("spa_data", std::move(data));
}

void TrackingHandler::FillPayloadPerformanceCheck(AdditionalData& d) const {
  d.Set("performance_check", AdditionalData().Set("config_id", G::gameConfig->configId).Set("fps", G::main->fps));
}

void TrackingHandler::FillPayloadVipData(AdditionalData& d) const {
  // The medal data and the favourite can both be missing; the block then carries 0 and an empty
  // text, so its keys stay the same.
  const VipWinStreakData* medal = G::customerStatusManager->vipWinStreakData;
  const auto favourite = G::collectionBookManager->GetVIPFavorite();
  d.Set("vip_data", AdditionalData()
                        .Set("vip_medal", medal ? medal->currentWinStreakMilestoneIndex : 0)
                        .Set("vip_favorites", favourite ? favourite->infoKey : "")
                        .Set("vip_winstreak_points", G::userData->vipWinStreakData.winStreakPoint));
}

void TrackingHandler::FillPayloadCustomerData(AdditionalData& d) const {
  AdditionalData data;
  // Walks the fixed list rather than the counter, so the block has the same keys in each event. A
  // kind that the counter lacks, or a missing storage, gives 0.
  for (const std::string& kind : kSpecialCustomers) {
    int32_t spawned = 0;
    if (const LevelDataStorage* storage = Storage()) {
      // Uses find because the storage is const here, and a lookup should not add a kind to the
      // counter.
      if (const auto found = storage->specialCustomerCounter.find(kind); found != storage->specialCustomerCounter.end())
        spawned = found->second;
    }
    data.Set(kind, spawned);
  }
  d.Set("customer_data", std::move(data));
}

void TrackingHandler::FillPayloadGameplayData(AdditionalData& d) const {
  const LevelProgress* progress = RunningProgress();
  // Holding at least one manager counts as using it. Time-limited levels look at a single common
  // count, saga levels at the count for the location of the last level.
  const bool usedPremiumManager = IsLastPlayedTLSLevel()
                                      ? Count(CurrencyType::PremiumManagerTLS) > 0
                                      : Count(CurrencyType::PremiumManager, TrackingHandler::LastLevel().Location) > 0;
  AdditionalData data;
  data.Set("reached_score", static_cast<int32_t>(Objective().currentAmount));
  data.Set("hearts_count", Count(CurrencyType::Energy));
  // The total is the sum of the two kinds below it: 2 uses of extra customers and 1 of extra time
  // give 3 revives.
  data.Set("revives", trackingData->extraCustomerUsedCount + trackingData->extraTimeUsedCount);
  data.Set("revive_extra_steps", trackingData->extraCustomerUsedCount);
  data.Set("revive_extra_time", trackingData->extraTimeUsedCount);
  data.Set("upgrade_level", int32_t{G::sagaMapService->GetLastLocationUpgradeIndex()});
  data.Set("cash_collected", progress ? progress->TotalEarnings() : 0);
  data.Set("likes_collected", progress ? progress->Likes : 0);
  data.Set("services_fulfilled_green", progress ? progress->customersServicedGreen : 0);
  data.Set("services_fulfilled_yellow", progress ? progress->customersServicedYellow : 0);
  data.Set("services_fulfilled_red", progress ? progress->customersServicedRed : 0);
  data.Set("used_premium_manager", usedPremiumManager);
  const ABTestConfig& abTest = G::gameConfig->abTestConfig;
  // The combo_hit key is present only with the new combo switched on. The second switch changes
  // its meaning, from the average combo to the number of milestone rewards, so values from the two
  // test groups cannot be compared directly.
  if (abTest.useNewCombo) {
    if (abTest.useComboMilestone) {
      data.Set("combo_hit", int32_t{G::ComboManager->getMilestoneRewardCount});
    } else {
      data.Set("combo_hit", G::ComboManager->averageCombo);
    }
  }
  d.Set("gameplay_data", std::move(data));
}

void TrackingHandler::FillPayloadMovesData(AdditionalData& d) const {
  const LevelProgress* progress = RunningProgress();
  const int32_t served = progress ? progress->ServedCustomers() : 0;
  const int32_t extra = progress ? progress->ServedCustomersExtra() : 0;
  const int32_t total = progress ? progress->TotalCustomers : 0;
  // The served count includes the extra customers, so they are taken off for used_moves. With 12
  // served, 2 of them extra, and 15 in total, used_moves is 10, extra_moves 2 and null_moves 3.
  d.Set("moves_data", AdditionalData()
                          .Set("total_used_moves", served)
                          .Set("used_moves", served - extra)
                          .Set("extra_moves", extra)
                          .Set("null_moves", total - served));
}

// Sorts one reward into the product's currency list or its item list. The product is appended to
// and not cleared, so repeated calls on the same product add up.
void TrackingHandler::ParseCurrenciesToProductEconomyObjects(Product& product, const PlayerCurrency& currency) const {
  // The line is built before the switch because the merge below compares its finished type text.
  // The count is narrowed to 32 bits here.
  PublisherAnalytics::ProductEntry entry{.name = TrackingName(currency.type),
                                         .type = ProductTypeOf(currency),
                                         .amount = static_cast<int32_t>(currency.count)};
  switch (currency.type) {
    case CurrencyType::Coins:
    case CurrencyType::Gems:
    // CoinsTLS belongs with the currencies although ProductTypeOf has no case for it and gives it
    // the default "soft".
    case CurrencyType::CoinsTLS: product.virtualCurrencies.push_back(std::move(entry)); return;
    case CurrencyType::PremiumManager: {
      // One line for each spa's manager, however many rewards hold it.
      const auto same = std::ranges::find(product.items, entry.type, &PublisherAnalytics::ProductEntry::type);
      if (same != product.items.end()) {
        same->amount += entry.amount;
        return;
      }
      // The first reward for a spa finds no line to join and is added as a new item below.
      break;
    }
    default: break;
  }
  product.items.push_back(std::move(entry));
}

void TrackingHandler::ParseCurrenciesToProductEconomyObjects(Product& product,
                                                             const std::vector<PlayerCurrency>& currencies) const {
  // The list forms all end in the single-reward form above, so its sorting and merging also apply
  // across a whole list. An empty list leaves the product as it is.
  for (const PlayerCurrency& currency : currencies) ParseCurrenciesToProductEconomyObjects(product, currency);
}

void TrackingHandler::ParseCurrenciesToProductEconomyObjects(
    Product& product, const std::vector<PlayerCurrencyContainer>& containers) const {
  for (const PlayerCurrencyContainer& container : containers) {
    // Each container writes into the same product, so managers of one spa are merged even when
    // they come from different containers.
    ParseCurrenciesToProductEconomyObjects(product, container.Items);
  }
}

void TrackingHandler::ParseCurrenciesToProductEconomyObjects(
    Product& product, const std::vector<SerializablePlayerCurrency>& currencies) const {
  for (const SerializablePlayerCurrency& currency : currencies) {
    // The saved form is turned into a PlayerCurrency first, so that saved rewards follow the same
    // rules as live ones.
    ParseCurrenciesToProductEconomyObjects(product, PlayerCurrency(currency));
  }
}

// Common payload for economy events. Gameplay data is optional, while the live ops block describes
// the spa pass regardless of which event caused the purchase or reward.
AdditionalData TrackingHandler::StandardEconomyPayload(bool withGameplay) const {
  AdditionalData d;
  FillPayloadMissionData(d, false, false, false);
  if (withGameplay) FillPayloadGameplayData(d);
  FillPayloadVirtualCurrencyBalance(d);
  FillPayloadBoostersBalance(d);
  FillPayloadItemsBalance(d);
  FillPayloadMonetizationData(d, "");
  // The returned mission numbers are not needed here; just the block written into d is kept.
  FillPayloadLiveOps(d, "spa_pass", false);
  FillPayloadSpaData(d);
  return d;
}

// Payload for events tied to a place in the game. The trigger ends up inside monetization_data and
// the placement in a block of its own; an empty trigger is left out, but an empty placement is
// still written.
AdditionalData TrackingHandler::PlacementPayload(const std::string& trigger, const std::string& placement) const {
  AdditionalData d;
  FillPayloadMissionData(d, false, false, false);
  FillPayloadGameplayData(d);
  FillPayloadMonetizationData(d, trigger);
  d.Set("economy_data", AdditionalData().Set("placement", placement));
  FillPayloadVirtualCurrencyBalance(d);
  return d;
}

namespace {

// GetPayloadLevel uses the enumerator names of these entries as keys, so a new entry adds a key to
// both of its booster blocks.
constexpr std::array kBoosters = {Boost::AssistantSpeed, Boost::StationSpeed, Boost::DoubleCoins};

// Looks the record up by position, so unlike LoadedLevel it also works outside a running level.
// The shared pointer keeps the record alive while the caller reads it; the callers test it for
// null.
std::shared_ptr<const LevelDB> LevelRecord(LevelInfoData level) {
  return IsLastPlayedTLSLevel() ? G::timeLimitedSpaManager->GetTLSLevelData(level.Level)
                                : G::sagaMapService->GetLevelData(level);
}

// The value of the level's first constraint, when that is its time limit.
int32_t TimeLimit(const LevelDB* record) {
  if (!record || record->winConstraints.empty()) return 0;
  const WinConstraints& first = record->winConstraints.front();
  return first.winType == WinType::TimeSpent ? first.value : 0;
}

// The unlock is tested first, so the second flag is not read while the feature is still locked.
bool CashFrenzyRunning() { return G::DollarDashManager->IsFeatureUnlocked() && G::DollarDashManager->isEventAvailable; }

// The remaining time with negative values cut to zero: -0.4 gives 0.0. The time manager is used
// without a test, so callers ask for it only when they have a running level's progress.
float LevelTime() { return std::max(0.0f, G::gameTimeManager->GetTimeRemaining()); }

}  // namespace

// Design values come from the level passed in, but the counters come from the level that is
// running. The two describe the same level only when the caller passes the one being played.
AdditionalData TrackingHandler::GetPayloadLevel(LevelInfoData level) const {
  const auto record = LevelRecord(level);
  const LevelProgress* progress = RunningProgress();
  AdditionalData boosterUsed;
  AdditionalData recommendation;
  for (const Boost boost : kBoosters) {
    boosterUsed.Set(EnumName(boost), int32_t{G::boosterService->IsBoosterActive(boost) ? 1 : 0});
    // A missing record gives false for each booster instead of leaving the keys out.
    recommendation.Set(EnumName(boost), record && record->recommendedBooster == boost);
  }
  AdditionalData objectives;
  // The keys are first set to 0 so that each report has the same set, and the level's own goal
  // then replaces one of them. A level won with 500 in tips reports tips as 500 and the other
  // goals as 0.
  for (const char* key : {"customers", "tips", "likes", "cash", "happiness", "time_limit"}) {
    objectives.Set(key, int32_t{0});
  }
  if (record) {
    // A win type without a word gives an empty key, which is skipped so that no nameless entry
    // gets into the block.
    if (const std::string key = TargetType(record->winCondition.winType); !key.empty()) {
      objectives.Set(key, record->winCondition.goal);
    }
    if (!record->winConstraints.empty()) objectives.Set("time_limit", record->winConstraints.front().value);
  }
  const int32_t served = progress ? progress->ServedCustomers() : 0;
  AdditionalData d;
  d.Set("current_level_stars", int32_t{level.SubLevel + 1});
  d.Set("booster_used", std::move(boosterUsed));
  d.Set("booster_recommendation", std::move(recommendation));
  d.Set("objectives", std::move(objectives));
  d.Set("cash_collected", progress ? progress->TotalEarnings() : 0);
  d.Set("likes_collected", progress ? progress->Likes : 0);
  d.Set("customers_fulfilled", served);
  // Customers of the level not served so far: 15 in total and 12 served leave 3. Without a running
  // level both parts are 0.
  d.Set("customers_unfulfilled", (progress ? progress->TotalCustomers : 0) - served);
  d.Set("customers_moved", progress ? progress->customersMoved : 0);
  d.Set("customers_served", progress ? progress->customersServiced : 0);
  d.Set("customers_patience_lose", progress ? progress->customersPatienceLevelLose : 0);
  d.Set("items_taken", progress ? progress->itemCollected : 0);
  d.Set("items_served", progress ? progress->itemServed : 0);
  // The condition also protects the call, since LevelTime reads the time manager directly.
  d.Set("time", progress ? LevelTime() : 0.0f);
  // Asks for the manager of the level passed in, not of the last level played.
  d.Set("use_premium_manager", Count(CurrencyType::PremiumManager, level.Location) > 0);
  return d;
}

void TrackingHandler::FillAdditionalPayloadLevel(AdditionalData& d, LevelInfoData level) const {
  const auto record = LevelRecord(level);
  const LevelProgress* progress = RunningProgress();
  // Either event is enough to mark the level: a running cash frenzy applies to each level, the win
  // streak just to levels that advance it.
  const bool eventLevel = CashFrenzyRunning() || G::sagaMapHandler->IsLevelProgressingWinStreakLO(level);
  // Here spa_id is the plain location without the added one of FillPayloadSpaData, and the names
  // come from GetCopy unchanged, not lowered and joined by underscores. Index values go out as
  // text.
  d.Set("mission_data", AdditionalData()
                            .Set("difficulty", record ? EnumName(record->levelDifficulty) : "")
                            .Set("spa_id", int32_t{level.Location})
                            .Set("spa_name", Zoq::Copy()->GetCopy(fmt::format("name_chapter_{}", level.Location)))
                            .Set("location", Zoq::Copy()->GetCopy(fmt::format("Popup_MapLocation_Name_{}",
                                                                              G::sagaMapService->GetCurrentMapId())))
                            .Set("is_event_level", eventLevel ? "True" : "False")
                            .Set("upgrade_index", std::to_string(G::sagaMapService->GetLastLocationUpgradeIndex()))
                            .Set("level_difficulty_index", std::to_string(record ? record->levelDiffultyIndex : 0)));
  AdditionalData combos;
  if (progress) {
    // Keys of the block are text, so the combo size is converted: a combo of 3 earned 4 times
    // becomes "3" with the value 4. Without progress the block stays empty but is still sent.
    for (const auto& [combo, times] : progress->comboEarnedDict) combos.Set(std::to_string(combo), times);
  }
  d.Set("gameplay_data", AdditionalData()
                             .Set("reset_count", trackingData->lastLevelAttempt)
                             .Set("time_in_level", progress ? LevelTime() : 0.0f)
                             .Set("hearts_count", Count(CurrencyType::Energy))
                             .Set("build_version", Parameter::GetFullAppVersion())
                             .Set("customers_happy_fulfilled", progress ? progress->customersServicedGreen : 0)
                             .Set("cash_collected_tips", progress ? progress->TipsEarned() : 0)
                             .Set("cash_collected_combos", progress ? progress->ComboBonusEarned() : 0)
                             .Set("combos_data", std::move(combos))
                             .Set("npc_customers_served", progress ? progress->managerServedCustomerCount : 0)
                             .Set("time_limit", TimeLimit(record.get())));
  // The coins here are the cash of the current map, not the coin count that the balance blocks
  // report.
  d.Set("economy_data", AdditionalData()
                            .Set("coins_balance", G::sagaMapService->GetCurrentMapCash())
                            .Set("gems_balance", Count(CurrencyType::Gems)));
  const auto active = [](Boost boost) { return int32_t{G::boosterService->IsBoosterActive(boost) ? 1 : 0}; };
  // The sum covers the three boosters alone and lies between 0 and 3; helper and extra uses have
  // their own keys, and the freeze is not part of this block.
  d.Set("boosters_data", AdditionalData()
                             .Set("boosters_used", active(Boost::AssistantSpeed) + active(Boost::StationSpeed) +
                                                       active(Boost::DoubleCoins))
                             .Set("assistant_speed", active(Boost::AssistantSpeed))
                             .Set("station_speed", active(Boost::StationSpeed))
                             .Set("double_coins", active(Boost::DoubleCoins))
                             .Set("helper", trackingData->helperUsedCount)
                             .Set("extra_customer", trackingData->extraCustomerUsedCount)
                             .Set("extra_time", trackingData->extraTimeUsedCount));
}

// The advert payload describes the last level as the reports of adverts have always read it; the common level
// payload is the same with the build's version beside the hearts.
void TrackingHandler::FillAdsAdditionalData(AdditionalData& payload) const {
  const LevelInfoData last = TrackingHandler::LastLevel();
  // Asks the saga map directly, without the time-limited branch of LevelRecord. The record can be
  // null, and the difficulty is then an empty text.
  const auto record = G::sagaMapService->GetLevelData(last);
  const bool cashFrenzy = CashFrenzyRunning();
  // A running cash frenzy replaces the main type, and the mission name is built from the same
  // word. With a LevelIndex of 6 the name is "cash_frenzy_7" during the event and "main_7"
  // otherwise.
  const std::string missionType = cashFrenzy ? "cash_frenzy" : "main";
  // Without a level storage the index counts as 0, so the name ends in 1.
  const int levelIndex = Storage() ? Storage()->LevelIndex : 0;
  payload.Set(
      "mission_data",
      AdditionalData()
          .Set("mission_type", missionType)
          .Set("mission_name", fmt::format("{}_{}", missionType, levelIndex + 1))
          .Set("mission_id", std::to_string(last.Level + 1))
          .Set("mission_attempt", trackingData->lastLevelAttempt)
          .Set("level_collection1", std::to_string(last.SubLevel + 1))
          .Set("level_collection2", cashFrenzy ? std::to_string(G::DollarDashManager->currentDollarDashTier) : "")
          .Set("difficulty", record ? EnumName(record->levelDifficulty) : "")
          .Set("spa_name", Zoq::Copy()->GetCopy(fmt::format("name_chapter_{}", last.Location)))
          .Set("location",
               Zoq::Copy()->GetCopy(fmt::format("Popup_MapLocation_Name_{}", G::sagaMapService->GetCurrentMapId()))));
  payload.Set("gameplay_data", AdditionalData().Set("hearts_count", Count(CurrencyType::Energy)));
  payload.Set("economy_data", AdditionalData()
                                  .Set("coins_balance", G::sagaMapService->GetCurrentMapCash())
                                  .Set("gems_balance", Count(CurrencyType::Gems)));
}

void TrackingHandler::FillCommonAdditionalData(AdditionalData& d) const {
  FillAdsAdditionalData(d);
  // Has to come after the advert data, which writes a gameplay_data block holding just the hearts.
  // In the opposite order that smaller block would be the later one and the build version would be
  // lost.
  d.Set("gameplay_data", AdditionalData()
                             .Set("hearts_count", Count(CurrencyType::Energy))
                             .Set("build_version", Parameter::GetFullAppVersion()));
}
