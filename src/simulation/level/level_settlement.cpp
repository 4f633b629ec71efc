/*
 * Settles an ended level in a fixed order: hold the save, work out the payouts, deposit them,
 * record the outcome, feed the events and meta features on a win, and announce the result. The
 * level's state is read from G::levelProgress and G::levelDataStorage, while Result carries what
 * has been worked out from one step to the next. Announce comes last because it hands on the
 * finished Result and the held save. The simulating functions only write made-up earnings into the
 * level's progress, which a settlement can then pay out. ActOut and FinishBeforeClosing work
 * together through actCutShort.
 */
#include "simulation/level/level_settlement.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/collection_book_rows.h"
#include "data/db/db_service.h"
#include "data/db/spawn_rows.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "offers/piggy_bank/piggy_service.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_info.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_event_manager.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/level_reward.h"
#include "simulation/level/player_progress_service.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/station_factory.h"
#include "ui/animation/currency_tweens.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/popup_handler.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/prelevel/booster_service.h"

namespace {

constexpr int kDebugStars = 3;
// Given to the spa rush by a debug victory, where Settle gives the number of served customers.
constexpr int kDebugSpaRushPoints = 10;

// Ends the act under way, if one is.
std::optional<TaskSource<>> actCutShort;

using HeldSave = std::unique_ptr<const SaveBatch>;

// Has to come first in each settlement, since a change made before the batch exists is not covered
// by its single write. It lives on the heap so that ownership can move into the announced
// sequence.
HeldSave HoldTheSave() { return std::make_unique<const SaveBatch>(); }

// The level's end keeps the save held until its last step has run.
Task<> HoldingTheSave(HeldSave batch, Task<> end) { co_await end; }

// Both payouts are worked out in the constructor, so the level's earnings must be final before a
// Result is made. The stars and points start at 0 and are filled in by the settlement before
// Announce reads them.
struct Result {
  explicit Result(bool passed) : passed(passed) {
    display.lines = G::levelEventManager->CalculateDisplayRewards(display.deposits, passed);
    other.lines = G::levelEventManager->GetOtherRewards(other.deposits, passed);
  }

  bool passed;
  LevelPayout display;
  LevelPayout other;
  int stars = 0;
  int spaPassPoints = 0;
  int spaRushPoints = 0;
};

const LevelDataStorage& Level() { return *G::levelDataStorage; }

bool IsSagaLevel() { return !Level().isTLSSaga && !Level().isEndlessLevel; }

// A TLS level has a coin balance of its own; any other level pays into the cash of the current
// map.
int64_t CashInHand() {
  return Level().isTLSSaga ? G::userData->Currencies.CoinsTLS : G::sagaMapService->GetCurrentMapCash();
}

// The displays keep the old balances until the lobby flies the gains in.
void Deposit(const Result& result, bool withOtherRewards) {
  // The gains are measured as differences in balance, so both balances have to be read before the
  // first deposit.
  const int64_t cashBefore = CashInHand();
  const int64_t gemsBefore = G::userData->Currencies.Gems;
  G::currencyTweens->FreezeAllDisplayValue(true);
  G::playerCurrencyService->TryDeposit(result.display.deposits, CurrencyOperationContext::LevelCompletedReward());
  if (withOtherRewards) {
    G::playerCurrencyService->TryDeposit(result.other.deposits, CurrencyOperationContext::LevelCompletedReward());
  }

  // The lobby flies coins in only if the balance really rose: 500 before and 650 after sets the
  // flag, an unchanged 500 does not.
  if (CashInHand() > cashBefore) G::lobbyQueue->spawnCoinParticle = true;
  // Gems from both payouts count: 5 from a level bonus and 10 from the other rewards are cached as
  // 15.
  const int64_t gemsGained = G::userData->Currencies.Gems - gemsBefore;
  if (withOtherRewards && gemsGained > 0) {
    G::lobbyQueue->spawnGemParticle = true;
    G::lobbyQueue->cachedGemAmount = gemsGained;
  }
}

// The endless check comes first, so an endless level only has its deposits tracked here and does
// not reach the player progress service, which writes the play history.
void RecordOutcome(const Result& result) {
  if (Level().isEndlessLevel) {
    G::gameSupport->trackingHandler->TrackEndlessLevelCompleted(result.display.deposits);
  } else if (Level().isTLSSaga) {
    G::playerProgressService->OnTLSLevelCompleted(result.passed);
    if (result.passed) G::lobbyQueue->tlsAnimateCompletedLevelView = true;
  } else {
    G::playerProgressService->OnLevelCompleted(result.passed, result.display.deposits);
  }
}

// An empty spaRushPoints means that no rush is running, and the result then keeps its 0. Must run
// before Announce, which passes the points on.
void FeedLiveEvents(Result& result, std::optional<int> spaRushPoints) {
  G::spaPassService->IncreaseProgress(result.spaPassPoints);
  if (spaRushPoints) {
    result.spaRushPoints = *spaRushPoints;
    G::loSpaRushManager->AddSpaRushPoints(*spaRushPoints);
  }
  // The win streaks go by flags held in the level's data rather than by asking their managers
  // here.
  if (Level().loWinStreakActive) G::loWinStreakManager->AddWinStreak();
  if (Level().loWinStreakBuffActive) G::loWinStreakBuffManager->AddWinStreakBuffPoints(1);
}

void FeedPiggy() {
  // Both must hold: the piggy bank is active now, and it was marked active for this level.
  if (G::piggyService->IsPiggyActive(false) && Level().piggyActive) G::piggyService->AddVictory();
}

void CountWinTowardsVips() { G::collectionBookManager->UpdateVIPUnlockProgress(VIPUnlockType::WinLevel, 1, true); }

void FeedVipsAndHome(bool isTLS) {
  // The win streak point needs its VIP feature unlocked, while the decor and the VIP progress
  // below take every win that gets here.
  if (G::customerStatusManager->IsVipWinStreakUnlocked()) G::customerStatusManager->CalculateWinStreakPoint(1);
  G::homeDecorManager->OnLevelCompleted(Level().LevelInfo, isTLS);
  CountWinTowardsVips();
}

void FeedEndlessLevel() {
  // Each served customer is worth one milestone point, added before the manager is told that the
  // level has ended.
  G::EndlessLevelManager->AddMilestonePoints(G::levelProgress->ServedCustomers());
  G::EndlessLevelManager->OnLevelEnded();
}

void Announce(const Result& result, HeldSave batch) {
  // The boosters are cleared only now because the payouts ask whether DoubleCoins is active;
  // cleared earlier, its share would no longer be split out of the lines.
  G::boosterService->ClearActiveBoosters();
  if (Level().isTLSSaga) {
    // The batch moves into the detached task, so the settlement returns at once while the save
    // stays held until the last step of the sequence has run.
    Detach(HoldingTheSave(std::move(batch),
                          F::TLSLevelEnded(G::timeLimitedSpaManager->loadedLevel, result.passed, result.stars,
                                           result.display.lines, result.other.lines, G::levelProgress)));
  } else {
    // Unlike the TLS signal, this one also carries the spa pass and spa rush points.
    Detach(HoldingTheSave(std::move(batch), F::LevelEnded(Level().LevelInfo, result.passed, result.stars,
                                                          result.display.lines, result.other.lines, G::levelProgress,
                                                          result.spaPassPoints, result.spaRushPoints)));
  }
}

// A customer with an entry in the collection book tips by the level of that entry. One without an
// entry gives the patience tip from the customer data, cast to int, and an unknown customer gives
// 0.
int TipOf(const CustomerSpawnConfig& customer) {
  const auto info = G::dbService->GetCustomerInfoByName(customer.customerInfoKey);
  if (!info) return 0;
  const auto entry = G::collectionBookManager->GetCustomerGeneralInfo(customer.customerPrefabKey);
  return entry ? entry->db->tipsAtLevel.at(entry->data().level) : static_cast<int>(info->PatienceTip());
}

// A name that is no known item skips the lookup and gets the price of the empty record.
int PriceOfItem(int location, std::string_view name) {
  const ItemType item = ParseEnum<ItemType>(name).value_or(ItemType::None);
  auto info = StationUpgradeInfo::Empty();
  if (item != ItemType::None) G::upgradeService->GetStationUpgradeInfoFromItem(location, item, info);
  return info.Price;
}

int PriceOfStep(int location, StationType station, const TaskStepConfig& step) {
  auto info = StationUpgradeInfo::Empty();
  const auto task = ParseEnum<StationTaskType>(step.procedureName).value_or(StationTaskType{});
  G::upgradeService->GetTaskStationUpgradeInfo(location, station, task, info);
  // A price of 0 is taken as no price for this task, and the station's base task is used instead.
  // With 0 for the task, 20 for the base task and 5 for the item, the step costs 25.
  if (info.Price == 0) {
    G::upgradeService->GetTaskStationUpgradeInfo(location, station, UpgradeService::GetStationBaseTask(station), info);
  }
  return info.Price + PriceOfItem(location, step.requiredItem);
}

void SimulatePerfectCheckout(const CustomerSpawnConfig& customer, int spawnIndex) {
  int tip = TipOf(customer);
  if (G::boosterService->IsBoosterActive(Boost::DoubleCoins)) {
    // The progress holds raised amounts, so the booster and then pity are applied here: a tip of 5
    // with multipliers of 2 and 1.5 becomes 10, then 15. Without pity the factor is 1.
    tip = RoundToInt(tip * G::boosterService->GetBoosterEffectMultiplier(Boost::DoubleCoins));
  }
  tip = RoundToInt(tip * G::levelDataService->TryGetPityMultiplier(Level().LevelInfo).value_or(1));

  LevelProgress& tally = *G::levelProgress;
  ++tally.Likes;
  tally.SetHappinessEarned(tally.HappinessEarned() + 1);
  // The customer leaves with full patience, since in perfect play nobody has to wait.
  const float patience = G::dbService->GetCustomerInfoByName(customer.customerInfoKey)->MaxPatience();
  G::customerFactory->AddCustomerExited(patience, spawnIndex, spawnIndex);
  tally.OnCustomerCheckOut(0, tip);
}

void SimulatePerfectTask(const CustomerSpawnConfig& customer, const CustomerTask& task, int spawnIndex) {
  const int location = G::sagaMapService->GetLevelData(Level().LevelInfo)->location;
  int likes = 0, cash = 0;
  for (const std::string& item : task.additionalItem) {
    // Adds a like only when the name is a known item type.
    likes += ParseEnum<ItemType>(item).has_value();
    cash += PriceOfItem(location, item);
  }
  // A waiting task has no steps to play: it books the likes for its items and no cash.
  if (task.taskHashed == DBService::Hash("waiting")) {
    G::levelProgress->Likes += likes;
    return;
  }

  // One like for the task itself, on top of those for its items and steps.
  ++likes;
  std::string_view previousStation;
  for (const TaskStepConfig& step : G::dbService->GetTaskFrom(task.taskHashed)->steps) {
    const auto station = ParseEnum<StationType>(step.stationName).value_or(StationType{});
    // A like for each move to another station: steps at A, A and B add 1, 0 and 1. The exchange
    // also remembers this station for the next step.
    likes += std::exchange(previousStation, step.stationName) != step.stationName;
    // An item named "0" counts as no item, just like an empty name.
    likes += !step.requiredItem.empty() && step.requiredItem != "0";
    cash += PriceOfStep(location, station, step);
    if (station == StationType::CashRegister) {
      SimulatePerfectCheckout(customer, spawnIndex);
    } else {
      G::levelProgress->Likes += likes;
      G::levelProgress->OnCustomerPaid(cash, 0);
    }
  }
}

// One service at every station, and a tip from every customer.
void SimulateEarnings() {
  LevelProgress& progress = *G::levelProgress;
  // Walks a copy of the list, because each new total raises a signal and a listener that changes
  // the stations would otherwise break the loop.
  for (const auto& station : std::vector(G::stationFactory->Stations)) {
    if (const auto service = station.As<CustomerStation>()) {
      progress.SetBaseRewardsEarned(progress.BaseRewardsEarned() + service->MoneyReward());
    }
  }
  const auto spawns = Level().isTLSSaga ? G::levelDataService->GetTLSSpawnConfigs(G::timeLimitedSpaManager->loadedLevel)
                                        : G::levelDataService->GetSpawnConfigs(Level().LevelInfo, true);
  // Without a spawn list the money from the stations stays booked and only the tips are missing.
  if (!spawns) return;
  // These tips are booked as they are, without the booster or pity that SimulatePerfectCheckout
  // applies.
  for (const auto& customer : spawns->customers) progress.SetTipsEarned(progress.TipsEarned() + TipOf(customer));
}

}  // namespace

void LevelSettlement::Settle() {
  HeldSave batch = HoldTheSave();
  Result result(G::levelProgress->LevelPassed);
  result.stars = G::levelProgress->StarsToShow;
  // Read for a loss too and passed on in the announcement, but added to the spa pass only for a
  // won saga level.
  result.spaPassPoints = G::spaPassService->GetSpaPassPointsForLevel(Level().LevelInfo);
  Deposit(result, true);
  RecordOutcome(result);

  if (result.passed) {
    G::piggyService->TryCheckPiggyPopupCooldown();
    // The live events, VIPs and home decor advance only in the saga, while the piggy bank below
    // also takes endless wins.
    if (IsSagaLevel()) {
      const bool spaRush = G::liveEventManager->IsLiveOpsActive(LiveOpsType::CustomerFrenzy);
      FeedLiveEvents(result, spaRush ? std::optional(G::levelProgress->ServedCustomers()) : std::nullopt);
      FeedVipsAndHome(false);
    }
    FeedPiggy();
    if (Level().isEndlessLevel) FeedEndlessLevel();
    G::gameSupport->trackingHandler->TrackFeatureUnlockedLevelComplete();
  }
  G::popupHandler->OnLevelEnded();
  G::energyService->OnLevelEnded(Level().LevelInfo, result.passed);
  Announce(result, std::move(batch));
}

// Differs from Settle in what it leaves out: the other rewards are announced but not deposited,
// and neither the live events nor the energy service are told.
void LevelSettlement::SettleTLS(bool playedIntroduction) {
  HeldSave batch = HoldTheSave();
  Result result(G::levelProgress->LevelPassed);
  result.stars = G::levelProgress->StarsToShow;
  Deposit(result, false);
  RecordOutcome(result);

  if (result.passed) {
    FeedPiggy();
    FeedVipsAndHome(true);
    // Levels count from 0 and this call takes the number counted from 1, so the first level passes
    // 1.
    if (playedIntroduction) G::timeLimitedSpaManager->MarkFTUECompleted(Level().LevelInfo.Level + 1);
  }
  G::popupHandler->OnLevelEnded();
  Announce(result, std::move(batch));
}

void LevelSettlement::SettleDebugVictory(bool withMoney) {
  HeldSave batch = HoldTheSave();
  // Has to come before the Result, whose constructor works out the payouts from these earnings.
  if (withMoney) SimulateEarnings();
  Result result(true);
  Deposit(result, true);
  RecordOutcome(result);

  // Outside the saga the stars and both kinds of points stay at 0 in the announcement.
  if (IsSagaLevel()) {
    result.stars = kDebugStars;
    result.spaPassPoints = G::spaPassService->GetSpaPassPointsForLevel(Level().LevelInfo);
    const bool spaRush = G::loSpaRushManager->IsLiveOpsAvailable();
    FeedLiveEvents(result, spaRush ? std::optional(kDebugSpaRushPoints) : std::nullopt);
  }
  if (Level().isEndlessLevel) {
    // An endless win counts towards the VIPs but skips the home decor and the VIP win streak.
    CountWinTowardsVips();
    FeedEndlessLevel();
  } else {
    FeedVipsAndHome(false);
    FeedPiggy();
  }
  G::gameSupport->trackingHandler->TrackFeatureUnlockedLevelComplete();
  G::popupHandler->OnLevelEnded();
  G::piggyService->TryCheckPiggyPopupCooldown();
  G::energyService->OnLevelEnded(Level().LevelInfo, true);
  Announce(result, std::move(batch));
}

// Waits for whichever comes first, the delay or the closing source, whose copy in actCutShort lets
// FinishBeforeClosing end the wait. There is one slot, so only one act may run at a time: a second
// would replace the first one's source.
Task<> LevelSettlement::ActOut(float seconds) {
  const TaskSource<> closing;
  actCutShort = closing;
  co_await WhenAny({Delay(seconds), closing.GetTask()});
  actCutShort.reset();
}

void LevelSettlement::FinishBeforeClosing() {
  // The slot is emptied before the source is set, so code that resumes from Set finds no act under
  // way, and a second call does nothing.
  if (const auto act = std::exchange(actCutShort, std::nullopt)) act->Set();
}

void LevelSettlement::SimulatePerfectPlay() {
  const auto schedule = G::levelDataService->GetSpawnConfigs(Level().LevelInfo, true);
  if (!schedule) return;
  int spawnIndex = 0;
  for (const CustomerSpawnConfig& customer : schedule->customers) {
    // The index goes up with each task and not with each customer: customers with 2 tasks and 1
    // task use 0, 1 and 2.
    for (const CustomerTask& task : customer.tasks) SimulatePerfectTask(customer, task, spawnIndex++);
  }
}
