#include "drive/start_at.h"

#include <fmt/format.h>

#include "app/g.h"
#include "app/parameter.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/save_data_manager.h"
#include "data/save/save_unit.h"
#include "data/save/user_data.h"
#include "drive/driven_game.h"
#include "drive/home_pieces.h"
#include "events/daily_calendar/daily_calendar_service.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_lobby_hud.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/level/location_sequence_data.h"
#include "simulation/level/win_condition.h"
#include "simulation/tutorials/interface_events.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_address.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/lobby/lobby_ui.h"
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

// The road tells the replay's lesson in the lobby before this level, and the player replays at its finger the sub-level
// that it points at, winning its star: a player past that lobby has replayed it.
constexpr int kReplaysLessonBeforeLevel = 6;

// The sub-levels won again where the replay's lesson pointed: how many.
int ReplayWhereItsLessonPointed(int level, bool replayedAlready) {
  if ((level <= kReplaysLessonBeforeLevel && !replayedAlready) || G::gameConfig->abTestConfig.removeSubLevels) return 0;
  const auto& all = G::dbService->tutorialActions;
  const auto record = std::ranges::find_if(all, [](const auto& r) { return r && r->tutorial == "replay_level"; });
  if (record == all.end()) return 0;
  std::string pointedAt;
  for (const auto& step : (*record)->events) {
    const auto highlight = step.As<IHighlightObjectEvent>();
    if (highlight && highlight->Address().starts_with(TutorialAddress::kMapLevel)) pointedAt = highlight->Address();
  }
  if (pointedAt.empty()) return 0;
  SagaMapService& saga = *G::sagaMapService;
  const LevelInfoData replayed = TutorialService::GetLevelInfoFromTutorialAddress(pointedAt);
  const int index = saga.ConvertToLevelIndex(replayed);
  const auto& levels = G::userData->Progress.Levels;
  if (index < 0 || index >= std::ssize(levels) || levels[index] != replayed.SubLevel) return 0;
  saga.CompleteLevel(replayed);
  return 1;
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

// The coins among some currencies.
int64_t CoinsOf(const std::vector<PlayerCurrency>& price) {
  int64_t coins = 0;
  for (const PlayerCurrency& part : price) {
    if (part.type == CurrencyType::Coins) coins += part.count;
  }
  return coins;
}

// The coins that winning the levels before the given one brought at the least: each level's goal where it is one of
// coins, and its rewards, in the purse of the map that the level stands on.
void EarnTheLevelsCoins(int levelIndex) {
  SagaMapService& saga = *G::sagaMapService;
  for (int index = 0; index < levelIndex; ++index) {
    const LevelInfoData won = saga.ConvertToLevelInfoData(index);
    const auto row = saga.GetLevelData(won);
    if (!row) continue;
    const bool goalOfCoins = row->winCondition.winType == WinType::Money;
    const int64_t coins =
        (goalOfCoins ? row->winCondition.goal : 0) + CoinsOf({row->reward}) + CoinsOf(row->extraRewards);
    const int map = saga.GetSpaLocationMapId(won.Location);
    saga.SetMapCash(map, saga.GetMapCash(map) + coins);
  }
}

// The recommended ones, in their order, until the level no longer finds the spa lacking, paid out of the purse as far
// as it goes.
void BuyUpgradesFor(LevelInfoData level) {
  const UpgradeService& upgrades = *G::upgradeService;
  const int target = G::sagaMapService->GetLevelData(level)->upgradeTarget;
  const int64_t earned = G::sagaMapService->GetCurrentMapCash();
  UpgradeService::UpgradeList bought;
  G::sagaMapService->SetCurrentMapCash(kBottomlessPurse);
  for (const auto& step : upgrades.GetAffordableUpgradeList(level.Location, false)) {
    if (upgrades.GetUpgradeIndex(level.Location) >= target) break;
    GroupData* group = upgrades.GetStationGroupUpgrade(level.Location, step.Type, step.Task, step.GroupId, false);
    if (group) {
      group->Level = step.Level;
      bought.push_back(step);
    }
    G::userData->Progress.UpgradedOnce = true;
  }
  const int64_t spent = upgrades.GetUpgradeListPriceCoinsTotal(bought, false);
  G::sagaMapService->SetCurrentMapCash(std::max<int64_t>(earned - spent, 0));
}

// The newest room's first empty mandatory slot, in the order of its slots, and the piece that the player picks for it.
struct SlotToFill {
  int slot, piece;
};
std::optional<SlotToFill> NextSlotOf(const HouseInfoData& room) {
  for (const HomeDecorRoomProgressionSetting& slot :
       G::dbService->GetRoomProgressionDBList(room.houseIndex, room.roomIndex)) {
    if (!slot.isMandatory || G::homeDecorManager->GetAppliedDecorationInSlot(room, slot.slotIndex)) continue;
    const std::optional<int> piece = CheapestPieceFor(slot.slotCategory);
    if (!piece) return std::nullopt;
    return SlotToFill{slot.slotIndex, *piece};
  }
  return std::nullopt;
}

// How far a visit to the home goes: until the stars pay for no piece, or until a room is finished.
enum class Furnish { AsFarAsTheStarsGo, UntilARoomIsFinished };

// The newest room entered whenever the stars buy a piece for it, and each mandatory slot in turn filled with the
// piece that the player picks, each room so finished paying its reward and leading to the next, until the stars pay
// for no piece or no room is ready. The extra slots she fills at leisure; a made-up save leaves them empty. Whether a
// room was finished.
bool FurnishTheNewestRooms(Furnish howFar) {
  HomeDecorManager& manager = *G::homeDecorManager;
  HomeDecorData& home = HomeDecorManager::Data();
  bool finished = false;
  for (HouseInfoData room = home.lastUnlockedHouseInfo; manager.IsRoomAvailable(room) && NextSlotOf(room);
       room = home.lastUnlockedHouseInfo) {
    manager.currentOpenedRoom = room;
    manager.UpdateRoomMandatoryProgress(room.houseIndex, room.roomIndex);
    home.hasVisitRoomOnce = true;
    for (std::optional<SlotToFill> next = NextSlotOf(room); next; next = NextSlotOf(room)) {
      FurniturePurchaseResult bought = FurniturePurchaseResult::None;
      if (manager.GetAvailableFurnitureCount(next->piece) <= 0 &&
          !manager.shopManager.TryPurchaseFurniture(next->piece, next->slot, bought)) {
        return finished;
      }
      manager.ApplyDecoration({room.houseIndex, room.roomIndex, next->slot, next->piece});
    }
    if (!manager.IsRoomMandatoryCompleted(room.houseIndex, room.roomIndex)) return finished;
    finished = true;
    if (howFar == Furnish::UntilARoomIsFinished) return finished;
  }
  return finished;
}

// The stars that the levels won paid, the replayed ones too, and the home as a player who spends them on it as they
// come has it: opened once they reach its price, the stars of its first visit paid, and furnished as far as they go,
// the rooms' selection having shown what was finished, as its lesson has been seen. A home still to open holds the
// stars that open it, more than the levels paid for a player who meets its lesson sooner, and stays shut; one whose
// room is still to enter was left as that room was finished, its lesson of the new room still to tell.
void LiveInTheHome(int levelsWon, const MadeUpSave& save) {
  const HomeDecorConfig& config = G::gameConfig->homeDecorConfig;
  PlayerCurrencyService& purse = *G::playerCurrencyService;
  const int64_t stars = int64_t{levelsWon} * config.starAmountFromLevel;
  if (stars > 0) purse.TryDeposit(PlayerCurrency::Stars(stars), CurrencyOperationContext::LevelCompletedReward());
  if (save.homeToOpen) {
    const int64_t missing = config.minStarToUnlock - purse.GetCount(CurrencyType::Stars);
    if (missing > 0) purse.TryDeposit(PlayerCurrency::Stars(missing), CurrencyOperationContext::LevelCompletedReward());
    return;
  }
  if (!purse.TryWithdraw(CurrencyOperationContext::HouseBuy(), {PlayerCurrency::Stars(config.minStarToUnlock)})) {
    if (save.roomToEnter) throw DriveError("the home is not open, so no room of it is finished");
    return;
  }
  HomeDecorData& home = HomeDecorManager::Data();
  home.unlocked = true;
  home.freeStarsGiven = true;
  purse.TryDeposit(PlayerCurrency::Stars(config.tutorialFreeStarsAmount),
                   CurrencyOperationContext::HomeDecorTutorialFreeStars());
  home.hasVisitHouseOnce = true;
  const bool finished =
      FurnishTheNewestRooms(save.roomToEnter ? Furnish::UntilARoomIsFinished : Furnish::AsFarAsTheStarsGo);
  if (save.roomToEnter && !finished) throw DriveError("the stars finish no room of the home");
  home.showRoomSelectionCompletedAnimation = home.showHouseSelectionCompletedAnimation = false;
}

// A player who has just finished a room comes back from it to the lobby, whose door no longer calls her in to spend
// her stars: its mark is what a visit to the home clears, not what the save holds.
void ComeBackFromTheFinishedRoom() {
  G::homeDecorManager->shouldShowReminderNotifOnSagaHUD = false;
  if (G::lobbyUI && G::lobbyUI->homeDecorHUD) G::lobbyUI->homeDecorHUD->RefreshNotification();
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
  // The home's teaser only runs once the stars of its unlock are in sight; seen short of them, it would have the lobby
  // show the home's door, which no player's lobby shows there.
  const HomeDecorConfig& home = G::gameConfig->homeDecorConfig;
  if (!HomeDecorManager::Data().unlocked &&
      G::playerCurrencyService->GetCount(CurrencyType::Stars) < home.minStarToUnlock - home.minStarVisuallyToUnlock) {
    tutorials.ResetTutorial(TutorialType::HomeDecorTeaser);
  }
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
  const bool asOnTheRoad = save.asOnTheRoad || save.homeToOpen || save.roomToEnter;
  if (asOnTheRoad) EarnTheLevelsCoins(level - 1);
  // After the coins, which are counted of the sub-levels first won.
  const int replayed = asOnTheRoad ? ReplayWhereItsLessonPointed(level, save.replayed) : 0;
  BuyUpgradesFor(reached);
  if (asOnTheRoad) LiveInTheHome(level - 1 + replayed, save);
  FinishTutorials();
  OfferSurfacingPopups();
  MeetTheFirstDollarDash();
  MeetTheEventSpa();
  AskForARating();
  HaveTodaysCalendarDay();
  G::Save(false);

  game.Boot();
  game.WaitUntilReady();
  if (save.roomToEnter) ComeBackFromTheFinishedRoom();
}
