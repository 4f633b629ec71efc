#include "drive/start_at.h"

#include <fmt/format.h>

#include "app/g.h"
#include "app/parameter.h"
#include "data/config/game_config.h"
#include "data/save/save_data_manager.h"
#include "data/save/save_unit.h"
#include "data/save/user_data.h"
#include "drive/driven_game.h"
#include "events/daily_calendar/daily_calendar_service.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/level/location_sequence_data.h"
#include "ui/lobby/popup_auto_surface_manager.h"

namespace {

constexpr int64_t kBottomlessPurse = 1'000'000'000;

void WinLevelsBefore(int levelIndex) {
  SagaMapService& saga = *G::sagaMapService;
  Progress& progress = G::userData->Progress;
  for (int index = 0; index < levelIndex; ++index) {
    const LevelInfoData won = saga.ConvertToLevelInfoData(index);
    saga.CompleteLevel(won);
    while (saga.IsLevelWithUnclaimedBox(won)) ++progress.SagaBoxClaimedId;
  }
  progress.MaxUnlockedLevel = levelIndex + 1;
  progress.LatestLevelTutorialCompleted = levelIndex;  // Its own lesson too, as every tutorial has been seen.
  // The player's details for support name the last level won, as after a real win.
  if (levelIndex > 0) G::userData->SnapshotLastCompletedLevel(saga.ConvertToLevelInfoData(levelIndex - 1));

  // The first boot has opened level 1.
  std::ranges::fill(progress.Attempts, 0);
  progress.CurrentLevelAttempts = 0;
  progress.LifeAtStake = false;
}

void ClaimTheWayTo(LevelInfoData level) {
  SagaMapService& saga = *G::sagaMapService;
  Progress& progress = G::userData->Progress;
  progress.MaxUnlockedLocation = level.Location;
  progress.SageLocationClaimedId = level.Location + 1;
  progress.SageUnlockedMapId = saga.GetSpaLocationMapId(level.Location);
  progress.SagaChestClaimedId = saga.GetLevelRequiredChest(level.Location + 1, level.Level + 1);
  saga.SetSagaMapId(progress.SageUnlockedMapId);
}

// The recommended ones, in their order, until the level no longer finds the spa lacking.
void BuyUpgradesFor(LevelInfoData level) {
  const UpgradeService& upgrades = *G::upgradeService;
  const int target = G::sagaMapService->GetLevelData(level)->upgradeTarget;
  G::sagaMapService->SetCurrentMapCash(kBottomlessPurse);
  for (const auto& step : upgrades.GetAffordableUpgradeList(level.Location, false)) {
    if (upgrades.GetUpgradeIndex(level.Location) >= target) break;
    GroupData* group = upgrades.GetStationGroupUpgrade(level.Location, step.Type, step.Task, step.GroupId, false);
    if (group) group->Level = step.Level;
    G::userData->Progress.UpgradedOnce = true;
  }
  G::sagaMapService->SetCurrentMapCash(0);
}

// The player's own records; what belongs to the device, as its downloads and settings, stays.
void ForgetThePlayer() {
  Zoq::Save()->Remove(Parameter::USERDATA_BACKUP_KEY);
  for (const SaveUnit::Place place : {SaveUnit::Place::Store, SaveUnit::Place::LastRead}) {
    const SaveUnit::Keys& keys = SaveUnit::KeysOf(place);
    for (const std::string& key : {keys.record, keys.number, keys.notes, keys.tracking, keys.orders, keys.digest}) {
      if (!key.empty()) Zoq::Save()->Remove(key);
    }
  }
}

// A folder that holds a save starts over, or its progress would mix with the one written here.
void BootAsNewPlayer(DrivenGame& game) {
  game.Boot();
  if (G::firstTimePlaying) return;
  ForgetThePlayer();
  game.Boot();
  if (!G::firstTimePlaying) throw DriveError("the save in the data folder could not be replaced");
}

void FinishTutorials() {
  TutorialData& tutorials = G::userData->Tutorial;
  for (auto* entries : {&tutorials.Entries, &tutorials.EntriesPremiumManager}) {
    for (TutorialEntry& entry : *entries) entry.StateNow = TutorialEntry::State::Finished;
  }
  // The home's teaser only runs once the stars of its unlock are in sight, which a made-up save has not gathered; as
  // seen, it would have the lobby remind the player of the unlock at every visit.
  tutorials.ResetTutorial(TutorialType::HomeDecorTeaser);
}

// A player past the dollar dash's teaser saw its teaser there, and one past its unlock met its first event there and
// saw the intro, as every tutorial has been seen; the event itself runs on. Comes after the popups are offered.
void MeetTheFirstDollarDash() {
  DollarDashManager& dash = *G::DollarDashManager;
  DollarDashData& data = G::userData->dollarDashData;
  // The teaser counts as no showing, so the intro still opens by itself once the unlock level is won: a player short
  // of it has never been offered the intro, which the lobby brings only to one who has not had it.
  if (dash.ShouldShowTeaserBadge()) data.hasShownTeaserFTUE = true;
  if (!dash.IsFeatureUnlocked()) {
    G::userData->popupAutoSurfaceData.at(static_cast<size_t>(AutoSurfacingPopupType::CashFrenzyPreset)) = {
        .popupType = AutoSurfacingPopupType::CashFrenzyPreset};
    return;
  }
  constexpr int64_t kSecondsPerMinute = 60;
  data.hasShownTeaserFTUE = data.hasShownUnlockFTUE = data.hasShowEventStartPopup = data.isActive = true;
  data.endTimeFTUE =
      G::time->NowUnixTimeStamp() + G::gameConfig->dollarDashConfig.durationFirstTimeInMinutes * kSecondsPerMinute;
  G::popupAutoSurfaceManager->SetPopupAsShown(AutoSurfacingPopupType::CashFrenzyPreset);
}

// A player past the event spa's teaser level saw its announcement surface in the lobby, at its teaser or its unlock,
// after which the lobby shows the event's badge whenever an event runs. The record outlives each event.
void MeetTheEventSpa() {
  if (G::timeLimitedSpaManager->IsTimeLimitedSpaTeaserUnlocked()) {
    TimeLimitedSpaManager::Data().hasShownTeaserHUDAnimation = true;
  }
}

// A player this far has been offered every popup that the lobby brings by itself, and has just been: their cooldowns
// keep the first lobby as quiet as the tutorials do. A test of one of them clears its record.
void OfferSurfacingPopups() {
  const int64_t now = G::time->NowUnixTimeStamp();
  for (PopupAutoSurfaceData& record : G::userData->popupAutoSurfaceData) {
    record.hasShownOnce = true;
    record.lastShown = now;
  }
}

// The lobby asks for a rating by itself at a few levels; a player this far was asked at each of them already, the
// current one too, so that the first lobby opens no prompt over what a script taps.
void AskForARating() {
  const int level = G::sagaMapService->GetMaxTotalUnlockedLevel();
  auto& stats = G::userData->Stats;
  for (const int asked : G::gameConfig->generalConfig.RateUsShowAtLevels) {
    if (asked > level || std::ranges::count(stats.RateUsShownLevelList, asked) > 0) continue;
    stats.RateUsShownLevelList.push_back(asked);
    ++stats.RateUsShown;
  }
}

// A player who has come this far has a calendar running and has had today's day of it, so that a made-up save starts
// in a quiet lobby. The next day's opens by itself, as a player's does.
void HaveTodaysCalendarDay() {
  DailyCalendarService& calendar = *G::dailyCalendarService;
  if (!calendar.IsUnlocked()) return;
  calendar.InitialCheck();
  DailyCalendarData& saved = G::userData->DailyCalendarData;
  saved.ClaimedEntry = 1;
  saved.LastClaimDay = calendar.GetCalendarClaimDay();
}

}  // namespace

void StartAt(DrivenGame& game, int level, MadeUpSave save) {
  BootAsNewPlayer(game);
  game.WaitUntilReady();
  if (level < 1 || level > G::locationSequenceData->GetMaxLevelAmount()) throw DriveError("there is no such level");
  if (level == 1) return;

  WinLevelsBefore(level - 1);
  const SagaMapService& saga = *G::sagaMapService;
  const LevelInfoData next = saga.ConvertToLevelInfoData(level - 1);
  // Before its chest's claim the player stands where the last level won left her.
  const LevelInfoData reached = save.chestToClaim ? saga.ConvertToLevelInfoData(level - 2) : next;
  if (save.chestToClaim && saga.GetLevelRequiredChest(reached.Location + 1, reached.Level + 1) ==
                               saga.GetLevelRequiredChest(next.Location + 1, next.Level + 1)) {
    throw DriveError(fmt::format("no chest bars level {}", level));
  }
  ClaimTheWayTo(reached);
  BuyUpgradesFor(reached);
  FinishTutorials();
  OfferSurfacingPopups();
  MeetTheFirstDollarDash();
  MeetTheEventSpa();
  AskForARating();
  HaveTodaysCalendarDay();
  G::Save(false);

  game.Boot();
  game.WaitUntilReady();
}
