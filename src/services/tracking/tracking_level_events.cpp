/*
 * Reports the life of a level from its start to a soft fail, fail, completion or abandonment, and
 * the sessions and first-time steps around it. A level event passes a gate, works out the
 * mission's parameters, builds payloads from the live game and hands them to the publisher's kit.
 * The ways a level can end share one payload builder, so a block added there reaches them all.
 * First-time steps take another path: they are kept in the saved state, as hashes of names or as
 * station bits.
 */
#include "services/tracking/tracking_handler.h"

#include "app/app_config.h"
#include "app/g.h"
#include "app/parameter.h"
#include "framework/util/payload.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/win_service.h"
#include "simulation/stations/station_type.h"
#include "ui/prelevel/booster_service.h"

namespace {

// The attribution milestones of completed levels, by the number of the level over the whole saga.
const std::map<int, AdjustTrackingType> kLevelMilestones = {
    {1, AdjustTrackingType::LevelComplete_1},     {3, AdjustTrackingType::LevelComplete_3},
    {5, AdjustTrackingType::LevelComplete_5},     {10, AdjustTrackingType::LevelComplete_10},
    {15, AdjustTrackingType::LevelComplete_15},   {20, AdjustTrackingType::LevelComplete_20},
    {25, AdjustTrackingType::LevelComplete_25},   {30, AdjustTrackingType::LevelComplete_30},
    {40, AdjustTrackingType::LevelComplete_40},   {50, AdjustTrackingType::LevelComplete_50},
    {60, AdjustTrackingType::LevelComplete_60},   {70, AdjustTrackingType::LevelComplete_70},
    {80, AdjustTrackingType::LevelComplete_80},   {90, AdjustTrackingType::LevelComplete_90},
    {110, AdjustTrackingType::LevelComplete_110}, {120, AdjustTrackingType::LevelComplete_120},
    {130, AdjustTrackingType::LevelComplete_130}, {200, AdjustTrackingType::LevelComplete_200},
    {220, AdjustTrackingType::LevelComplete_220}, {230, AdjustTrackingType::LevelComplete_230},
    {300, AdjustTrackingType::LevelComplete_300}, {350, AdjustTrackingType::LevelComplete_350},
    {400, AdjustTrackingType::LevelComplete_400}, {450, AdjustTrackingType::LevelComplete_450},
    {500, AdjustTrackingType::LevelComplete_500}, {600, AdjustTrackingType::LevelComplete_600},
    {700, AdjustTrackingType::LevelComplete_700}, {800, AdjustTrackingType::LevelComplete_800},
};

// The retention events of the days after the install.
const std::map<int64_t, AdjustTrackingType> kRetentionDays = {
    {1, AdjustTrackingType::D1Retained}, {3, AdjustTrackingType::D3Retained}, {7, AdjustTrackingType::D7Retained}};

constexpr int64_t kSecondsPerDay = 86400;
// Levels are reported without a score, so each mission call that asks for one gets this zero.
constexpr int32_t kNoScore = 0;

// Before the storage exists this answers false, and the parameters are then worked out as for a
// level that is not TLS.
bool IsLastPlayedTLS() { return G::levelDataStorage && G::levelDataStorage->isLastPlayedTLSLevel; }

int32_t LevelEarnings() { return G::levelProgress ? G::levelProgress->TotalEarnings() : 0; }

}  // namespace

PublisherAnalytics::Mission TrackingHandler::LevelMission(const MissionParameters& parameters) const {
  // The kit keeps the mission it tracks beside its events.
  PublisherAnalytics::SetTutorialState(false, parameters.missionName);
  return {
      .isTutorial = false, .type = parameters.missionType, .name = parameters.missionName, .id = parameters.missionId};
}

// What a level's end carries, whichever way it ended. A completed level adds the frame rate.
AdditionalData TrackingHandler::LevelOutcomePayload(bool isSoftFail, bool isRevive, bool withPerformance) const {
  AdditionalData d;
  FillPayloadMissionData(d, false, isSoftFail, isRevive);
  FillPayloadGameplayData(d);
  FillPayloadMovesData(d);
  FillPayloadVirtualCurrencyBalance(d);
  FillPayloadBoostersData(d);
  FillPayloadBoostersBalance(d);
  FillPayloadItemsData(d);
  FillPayloadItemsBalance(d);
  FillPayloadMonetizationData(d, "");
  FillPayloadLiveOps(d, "spa_pass", false);
  FillPayloadSpaData(d);
  if (withPerformance) FillPayloadPerformanceCheck(d);
  FillPayloadVipData(d);
  FillPayloadCustomerData(d);
  return d;
}

void TrackingHandler::TrackLevelStart(bool ignoreGameReady) {
  if (!TrackingOn() || !(ignoreGameReady || G::gameReady)) return;
  const MissionParameters parameters = GetLevelMissionParameters(IsLastPlayedTLS());
  const PublisherAnalytics::Mission mission = LevelMission(parameters);

  AdditionalData started;
  FillPayloadMissionData(started, false, false, false);
  FillPayloadVirtualCurrencyBalance(started);
  FillPayloadBoostersData(started);
  FillPayloadBoostersBalance(started);
  FillPayloadItemsBalance(started);
  FillPayloadMonetizationData(started, "");
  FillPayloadLiveOps(started, "spa_pass", false);
  FillPayloadSpaData(started);
  FillPayloadPerformanceCheck(started);
  FillPayloadVipData(started);
  FillPayloadCustomerData(started);
  // The mission is opened before the power-ups are reported, so each of them names a mission that
  // has already started.
  PublisherAnalytics::MissionStarted(mission, parameters.missionAttempt, started);

  // Built once and shared by the boosters in the loop. Compared with the start payload it gains
  // the gameplay block and leaves out the booster data, performance, VIP and customer blocks.
  AdditionalData powerUps;
  FillPayloadMissionData(powerUps, false, false, false);
  FillPayloadGameplayData(powerUps);
  FillPayloadVirtualCurrencyBalance(powerUps);
  FillPayloadBoostersBalance(powerUps);
  FillPayloadItemsBalance(powerUps);
  FillPayloadMonetizationData(powerUps, "");
  FillPayloadLiveOps(powerUps, "spa_pass", false);
  FillPayloadSpaData(powerUps);
  for (const Boost boost : {Boost::AssistantSpeed, Boost::StationSpeed, Boost::DoubleCoins}) {
    if (!G::boosterService->IsBoosterActive(boost)) continue;
    // A booster added to the loop also needs an entry in this name table, because at() fails on a
    // missing key.
    PublisherAnalytics::PowerUpUsed(parameters.missionId, parameters.missionType, parameters.missionAttempt,
                                    Parameter::TRACKING_BOOSTER_POWERUP_NAMES.at(boost), parameters.missionName,
                                    powerUps);
  }
  ResetInLevelBoosterUsedCount();
}

void TrackingHandler::ResetInLevelBoosterUsedCount() {
  trackingData->extraCustomerUsedCount = 0;
  trackingData->extraTimeUsedCount = 0;
  trackingData->helperUsedCount = 0;
  trackingData->freezeUsedCount = 0;
}

void TrackingHandler::TrackLevelFailCanRevive() {
  if (!TrackingAndGameReady()) return;
  const MissionParameters parameters = GetLevelMissionParameters(IsLastPlayedTLS());
  const PublisherAnalytics::Mission mission = LevelMission(parameters);
  Product earned;
  ParseCurrenciesToProductEconomyObjects(earned, PlayerCurrency::Coins(LevelEarnings()));
  PublisherAnalytics::MissionStep(mission, kNoScore, parameters.missionAttempt, LevelOutcomePayload(true, false, false),
                                  PublisherAnalytics::Reward{.product = earned}, "soft_fail");
}

void TrackingHandler::TrackLevelFail() {
  if (!TrackingAndGameReady()) return;
  const MissionParameters parameters = GetLevelMissionParameters(IsLastPlayedTLS());
  const PublisherAnalytics::Mission mission = LevelMission(parameters);
  // The attempt has already been counted by the time a level is reported as failed.
  const int32_t attempt = std::max(1, parameters.missionAttempt - 1);
  // The conditional yields a temporary optional, not a reference into the progress. Binding it to
  // a const reference keeps that copy alive to the end of the method.
  const auto& failed = G::levelProgress ? G::levelProgress->FailedConstraint : std::nullopt;
  AdditionalData d;
  // Whatever is not a failed win condition counts as time: no level progress, no failed constraint
  // and a constraint of another kind all give out_of_time.
  d.Set("fail_reason", failed && WinService::IsWinCondition(failed->winType) ? "out_of_customers" : "out_of_time");
  const AdditionalData outcome = LevelOutcomePayload(false, false, false);
  for (const auto& [key, value] : outcome.Entries()) d.Set(key, value);
  PublisherAnalytics::MissionFailed(mission, kNoScore, attempt, d, std::nullopt);
}

void TrackingHandler::TrackLevelComplete(LevelInfoData levelInfo, const std::vector<PlayerCurrency>& rewards) {
  if (!TrackingAndGameReady()) return;
  const MissionParameters parameters = GetLevelMissionParameters(IsLastPlayedTLS());
  const PublisherAnalytics::Mission mission = LevelMission(parameters);

  Product received;
  ParseCurrenciesToProductEconomyObjects(received, rewards);
  // A level may have no sub-level reward, or one of type None; neither adds anything to the
  // product.
  if (const auto subLevelReward = G::sagaMapService->GetSubLevelRewards(levelInfo);
      subLevelReward && subLevelReward->type != CurrencyType::None) {
    ParseCurrenciesToProductEconomyObjects(received, *subLevelReward);
  }

  const AdditionalData completed = LevelOutcomePayload(false, false, true);
  // The star goes out with the economy event only, since the completed mission is sent with
  // nullopt in place of a reward.
  received.items.push_back({.name = "star", .type = "progression", .amount = 1});
  PublisherAnalytics::MissionCompleted(mission, kNoScore, parameters.missionAttempt, completed, std::nullopt);

  SendEconomyEvent("level_complete", {}, received, "level_complete", std::nullopt, StandardEconomyPayload(false));

  TrackAdjustEvent(AdjustTrackingType::LevelComplete, parameters.missionId);
  // LevelIndex counts from zero: index 9 is level 10 and reaches LevelComplete_10. Without a
  // storage the number is 0, which matches no milestone.
  const int levelNumber = G::levelDataStorage ? G::levelDataStorage->LevelIndex + 1 : 0;
  // The number has to match exactly. Level 100 has no entry, so completing it sends the general
  // event alone, and a milestone that was skipped is not made up later.
  if (const auto milestone = kLevelMilestones.find(levelNumber); milestone != kLevelMilestones.end()) {
    TrackUniqueAdjustEvent(milestone->second);
  }
}

void TrackingHandler::TrackLevelAbandoned() {
  if (!TrackingAndGameReady()) return;
  const MissionParameters parameters = GetLevelMissionParameters(IsLastPlayedTLS());
  PublisherAnalytics::MissionAbandoned(LevelMission(parameters), kNoScore, parameters.missionAttempt,
                                       LevelOutcomePayload(false, false, false));
}

void TrackingHandler::TrackSessionBegin(bool fromNotif) {
  if (!TrackingOn()) return;
  const int64_t sinceInstall = TrackingData::GetCurrentTime() - trackingData->installTime;
  // Stops a start within the same second as the install, and one where the clock now reads earlier
  // than the install time.
  if (sinceInstall < 1) return;
  // Integer division counts full days of 86400 seconds, not calendar dates: 86399 seconds is day
  // 0, 86400 to 172799 is day 1, and 259200 is day 3.
  const int64_t days = sinceInstall / kSecondsPerDay;
  if (std::ranges::find(sessionCounter, days) == sessionCounter.end()) return;
  // Every start on such a day reports it again: the service counts the players, not the starts.
  if (const auto retention = kRetentionDays.find(days); retention != kRetentionDays.end()) {
    TrackAdjustEvent(retention->second, "");
  }
}

void TrackingHandler::TrackGameStart() {
  if (!TrackingOn()) return;
  PublisherAnalytics::GameStart();
}

void TrackingHandler::TrackABCohort(const std::string& experimentName, const std::string& experimentCohort) {
  PublisherAnalytics::AbCohort(experimentName, experimentCohort, {});
  // The configuration may be read before the analytics state is.
  if (trackingData) trackingData->sentABTest = true;
}

void TrackingHandler::TrackSessionEnd() {
  // Counts every end of a session, so it has to stay above the return that later sessions take.
  ++trackingData->sessionEndOrder;
  if (trackingData->sentFirstSession) return;
  // Taken at the first end only, after which sentFirstSession keeps it fixed. Dividing by 60.0
  // keeps the fraction, so 90 seconds gives 1.5 minutes.
  trackingData->playTimeFirstSessionInMinutes = trackingData->playTimeActiveInSeconds / 60.0;
  trackingData->sentFirstSession = true;
}

// A first-time step is kept once, by the hash of its name; the steps are stored, not sent.
void TrackingHandler::RecordTutorialStep(const std::string& name) {
  std::vector<uint32_t>& recorded = trackingData->tutorialEventSent;
  const uint32_t hash = Util::Hash(name);
  if (std::ranges::find(recorded, hash) != recorded.end()) return;
  // Refreshing the kit's global values is all that a step does beside being kept.
  RefreshGlobalValues();
  recorded.push_back(hash);
}

void TrackingHandler::TrackFTUEGameplay(const std::string& stepName) {
  if (!TrackingOn()) return;
  // Asked for at each step, but kept only the first time. A first call with Gameplay_NextMap
  // records GameplayStart, Gameplay_NextMap and GameplayEnd, in that order.
  RecordTutorialStep("GameplayStart");
  RecordTutorialStep(stepName);
  if (stepName == "Gameplay_NextMap") RecordTutorialStep("GameplayEnd");
}

void TrackingHandler::TrackFTUEPiggyBankStart() {
  if (TrackingOn()) RecordTutorialStep("PiggyBankStart");
}

void TrackingHandler::TrackFTUEPiggyBankEnd() {
  if (TrackingOn()) RecordTutorialStep("PiggyBankEnd");
}

void TrackingHandler::TrackFTUEBooster(Boost boostType) {
  if (!TrackingOn()) return;
  RecordTutorialStep("BoosterStart");
  // Has to be a reference: the last test below must see the booster that RecordTutorialStep has
  // just added, and a copy would miss it.
  const std::vector<uint32_t>& recorded = trackingData->tutorialEventSent;
  const auto isRecorded = [&](Boost boost) {
    // Has to hash the same EnumName text that the method records, or a booster already seen would
    // look new.
    return std::ranges::find(recorded, Util::Hash(EnumName(boost))) != recorded.end();
  };
  // Using a booster a second time ends the booster steps early. AssistantSpeed twice in a row
  // records BoosterStart, AssistantSpeed and then BoosterEnd, without the other two boosters.
  if (isRecorded(boostType)) {
    RecordTutorialStep("BoosterEnd");
    return;
  }
  RecordTutorialStep(EnumName(boostType));
  // Otherwise the steps end once all three boosters have been seen, in whatever order they came.
  if (isRecorded(Boost::AssistantSpeed) && isRecorded(Boost::StationSpeed) && isRecorded(Boost::DoubleCoins)) {
    RecordTutorialStep("BoosterEnd");
  }
}

void TrackingHandler::TrackFTUEStation(StationType type) {
  if (!TrackingOn()) return;
  constexpr int kBitsPerSet = 32;
  constexpr StationType kLastStation = StationType::HandBalm;
  RecordTutorialStep("StationStart");
  // Runs on each call, while the refresh inside RecordTutorialStep happens only when StationStart
  // is new.
  RefreshGlobalValues();
  const int value = ToInt(type);
  // Two shifted left by (type - 1) modulo 32; unsigned, as the top bit is in use.
  const uint32_t mask = uint32_t{2} << static_cast<uint32_t>(((value - 1) % kBitsPerSet + kBitsPerSet) % kBitsPerSet);
  // The value picks the field, and the mask picks the bit within it. Station 1 shifts by 0 and
  // sets bit 1 of the first field, station 31 shifts by 30 and sets its top bit, and station 33
  // shifts by 0 again and sets bit 1 of the second.
  if (value <= 31) {
    // The saved fields are signed, so the bits are joined as unsigned and cast back. A field with
    // its top bit set reads as negative, so test it by its bits and not by its size.
    trackingData->tutorialStationBitflag1 =
        static_cast<int32_t>(static_cast<uint32_t>(trackingData->tutorialStationBitflag1) | mask);
  } else {
    trackingData->tutorialStationBitflag2 =
        static_cast<int32_t>(static_cast<uint32_t>(trackingData->tutorialStationBitflag2) | mask);
    if (type == kLastStation) RecordTutorialStep("StationEnd");
  }
}

// No gate is tested here, so whether the event goes out is left to TrackUniqueAdjustEvent.
void TrackingHandler::TrackFirebasePresetEvent1() { TrackUniqueAdjustEvent(AdjustTrackingType::PresetEventComplete1); }

void TrackingHandler::TrackFirebasePresetEvent2() { TrackUniqueAdjustEvent(AdjustTrackingType::PresetEventComplete2); }
