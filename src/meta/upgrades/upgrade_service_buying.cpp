// Buying upgrades, what the player can afford, and when to prompt them.
#include "meta/upgrades/upgrade_service.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_exchange_service.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_opening.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/station_rows.h"
#include "data/db/table_queries.h"
#include "data/save/user_data.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_entry_view_data.h"
#include "meta/upgrades/upgrade_tables.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"
#include "simulation/stations/station_upgrade.h"

namespace {

// Sells station upgrades, works out which further ones the player can pay for, and decides when a
// level should advertise them. UpgradeTables supplies the rows, the prices and the saved groups,
// so the same code serves ordinary locations and TLS. A purchase finds its group's next price,
// withdraws it, raises the saved level, saves, and then silences the prompt before the purchase is
// finalized. A bulk purchase repeats that path for each step that still fits its group's level.
// The end of a level feeds the prompt state that a purchase clears.
constexpr int kWinsBetweenPrompts = 5;
// Inclusive: a win with level number 10 can still bring an early prompt, one with 11 cannot.
constexpr int kLastEarlyPromptLevel = 10;

// Only missing coins lead back to the purchase, because the exchange gets afterExchange. The gem
// shop gets an empty callback, so the player has to press buy again after a visit there. Other
// missing currencies open nothing.
void OfferWaysToPay(const std::vector<PlayerCurrency>& price, int location, OpenedFrom openedFrom, bool isRecommended,
                    const std::function<void(PlayerCurrency)>& afterExchange) {
  const auto reason = openedFrom == OpenedFrom::EndlessLevel ? OpenShopReason::EndlessLevel : OpenShopReason::Upgrade;
  for (const PlayerCurrency& missing : G::playerCurrencyService->Missing(price)) {
    if (IsCoins(missing)) {
      F::OpenExchange(missing.count, afterExchange, TrackingShopOpenSource::out_of_coin_upgrade_gem_exchange, reason,
                      openedFrom, isRecommended, location);
    } else if (missing.type == CurrencyType::Gems) {
      F::OpenShop(
          ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::out_of_gems_upgrade, reason, [] {}, openedFrom, true,
          location, ShopType::PreShop, isRecommended);
    }
  }
}

// With 300 coins held against a price of 500, the shortfall is 200. The rate is looked up for that
// amount, and the gems it comes to must be withdrawable. Without a rate the answer is no.
bool CanCoverWithGems(const PlayerCurrency& item) {
  const int64_t shortfall = item.count - G::playerCurrencyService->GetCount(item.type);
  if (shortfall < 0) return true;
  const auto rate = G::currencyExchangeService->GetRate(item.type, shortfall);
  return rate && G::playerCurrencyService->CanWithdraw(
                     PlayerCurrency::Gems(G::currencyExchangeService->GetCountNeeded(shortfall, *rate)));
}

// Each next step is priced on its own, as if it were the only purchase.
int CountAffordableSteps(const UpgradeTables& spa, bool withExchange, int minGem) {
  const LevelInfoData reached = spa.Reached();
  // Unlock levels matter only in the location the player has reached, and in TLS. Elsewhere every
  // station with a type is counted.
  const bool inProgress = spa.isTLS || reached.Location == spa.location;
  // The gem balance must exceed minGem, not merely equal it.
  const bool mayExchange = withExchange && G::playerCurrencyService->GetCount(CurrencyType::Gems) > minGem;
  int count = 0;
  for (const StationUnlockConfig& station : spa.Unlocks()) {
    const StationType type = station.stationType;
    if (type == StationType::None || (inProgress && reached.Level < station.unlockLevel)) continue;
    for (const StationTaskType task : G::upgradeService->GetAllStationTasks(spa.location, type, false, spa.isTLS)) {
      for (const GroupData* group : spa.Groups(type, task)) {
        // At the top level there is no price for the next one, so the group adds nothing.
        // Otherwise it adds at most one, however many further levels the money would cover.
        const auto next = spa.Price(type, task, group->GroupId, group->Level + 1);
        count += next && (G::playerCurrencyService->CanWithdraw(next->price) ||
                          (mayExchange && std::ranges::all_of(next->price, CanCoverWithGems)));
      }
    }
  }
  return count;
}

// The ranked rows by their rank, then the rest in station order.
std::vector<const StationUpgradeConfig*> InBulkOrder(const std::vector<StationUpgradeConfig>& rows) {
  // The lists point into rows, so the caller's table must outlive the result.
  std::vector<const StationUpgradeConfig*> ranked, rest;
  for (const StationUpgradeConfig& row : rows) {
    if (row.upgradePriorityNr != 0) ranked.push_back(&row);
    if (row.upgradePriorityNr <= 0) rest.push_back(&row);
  }
  // Stable sorting keeps the table's order between rows of equal rank, which makes the bulk list
  // the same each time.
  std::ranges::stable_sort(ranked, {}, &StationUpgradeConfig::upgradePriorityNr);
  std::ranges::stable_sort(rest, {}, &StationUpgradeConfig::order);
  ranked.insert(ranked.end(), rest.begin(), rest.end());
  return ranked;
}

bool CostsGems(const std::vector<PlayerCurrency>& price) {
  return std::ranges::count(price, CurrencyType::Gems, &PlayerCurrency::type) > 0;
}

}  // namespace

// Buys exactly one level, the one after the group's current level, and returns true only if it was
// paid for. An unknown group or one without a next price returns false before any money moves. A
// failed withdrawal also returns false, even when an exchange opens and its retry succeeds later.
bool UpgradeService::TryUpgradeStation(int currentLocation, bool isRecomended, StationType station,
                                       StationTaskType task, int groupId, std::function<void(bool)> purchaseSuccess,
                                       OpenedFrom openedFrom, bool recursive, bool isBulkUpgrade) {
  const UpgradeTables spa = UpgradeTables::Running(currentLocation);
  GroupData* group = spa.Group(station, task, groupId);
  const auto next = group ? spa.Price(station, task, groupId, group->Level + 1) : nullptr;
  if (!next) return false;

  if (!G::playerCurrencyService->TryWithdraw(CurrencyOperationContext::StationUpgrade(station), next->price)) {
    // The exchange may finish after this call has returned, so the lambda holds copies of the
    // arguments. It runs the whole method again, which looks up the group and its price afresh,
    // and passes recursive as true so that a second failure opens no further window.
    const auto retry = [=, this](PlayerCurrency) {
      TryUpgradeStation(currentLocation, isRecomended, station, task, groupId, purchaseSuccess, openedFrom, true);
    };
    if (!recursive) OfferWaysToPay(next->price, currentLocation, openedFrom, isRecomended, retry);
    return false;
  }

  G::userData->Stats.UpgradeReminderIgnored = 0;
  // The level rises only after the withdrawal has succeeded. The tracking call below therefore
  // reports the new level, together with the price paid for it.
  ++group->Level;
  GetStationUpgrades(station)->UpgradeAnim = true;
  G::userData->Progress.UpgradedOnce = true;
  // The withdrawal has saved already: without this, a crash would keep the payment and lose the upgrade.
  G::Save(false);
  G::gameSupport->trackingHandler->TrackUpgradeEconomyEvent(group->Level, station, groupId, openedFrom, isRecomended,
                                                            next->price);
  // The player has just done what the prompt asks for, so a pending one is dropped and the count
  // of wins starts again.
  SilencePrompt();
  F::UpgradePurchaseFinalize(station, task, groupId, std::move(purchaseSuccess), currentLocation, isBulkUpgrade);
  return true;
}

// Steps run in list order, so a group's lower levels must come before its higher ones. The
// callback runs once after the last step and gets the list as it was passed in; an empty list
// returns without calling it.
void UpgradeService::UpgradeStationFromList(UpgradeList upgradeDataList,
                                            std::function<void(const UpgradeList&)> purchaseSuccess,
                                            OpenedFrom openedFrom) {
  if (upgradeDataList.empty()) return;
  for (const StationUpgradeAddress& step : upgradeDataList) {
    // Each purchase buys its group's next level, so a step that names another would spend what was never shown.
    const GroupData* group = UpgradeTables::Running(step.Location).Group(step.Type, step.Task, step.GroupId);
    // The group is looked up again for each step because earlier purchases raise its level. From
    // level 1, steps 2 and 3 both pass in turn; if step 2 is not bought, step 3 no longer matches
    // and is skipped.
    if (!group || step.Level != group->Level + 1) continue;
    TryUpgradeStation(step.Location, true, step.Type, step.Task, step.GroupId, [](bool) {}, openedFrom, false, true);
  }
  if (purchaseSuccess) purchaseSuccess(upgradeDataList);
}

// Prices each step at the level it names, whatever the group's saved level is. Steps of 100 coins,
// 250 coins and 5 gems total 350, since other currencies are left out.
int64_t UpgradeService::GetUpgradeListPriceCoinsTotal(const UpgradeList& upgradeDataList, bool isTLS) const {
  int64_t total = 0;
  for (const StationUpgradeAddress& step : upgradeDataList) {
    const auto row = UpgradeTables{step.Location, isTLS}.Price(step.Type, step.Task, step.GroupId, step.Level);
    for (const PlayerCurrency& item : ListOf(row, &StationUpgradePriceConfig::price)) {
      if (IsCoins(item)) total += item.count;
    }
  }
  return total;
}

// Compares a count of single next steps, each priced alone. Three affordable steps need not be
// affordable together; GetAffordableUpgradeList is the method that adds the prices up.
bool UpgradeService::CanAffordUpgrades(int canAffordCount, int location, bool withExchange, int minGem) const {
  return CountAffordableSteps({location}, withExchange, minGem) >= canAffordCount;
}

bool UpgradeService::CanAffordUpgrades_TLS(int canAffordCount, bool withExchange, int minGem) const {
  return CountAffordableSteps(UpgradeTables::TLS(), withExchange, minGem) >= canAffordCount;
}

bool UpgradeService::CanAffordCurrentRecommendedUpgrade(int location) const {
  return !GetAffordableUpgradeList(location, UpgradeTables::Running(location).isTLS).empty();
}

UpgradeService::UpgradeList UpgradeService::GetAffordableUpgradeList(int location, bool isTLS) const {
  const UpgradeTables spa{location, isTLS};
  const int reachedLevel = spa.Reached().Level;
  // Locations left behind skip the unlock check. With a claimed id of 4, those are the locations
  // below 3.
  const bool leftBehind = !isTLS && location < G::userData->Progress.SageLocationClaimedId - 1;

  UpgradeList steps;
  std::vector<PlayerCurrency> total;
  // Counts the steps already listed for each group, since the saved level does not move while the
  // list is built.
  std::map<const GroupData*, int> stepsListed;
  for (const StationUpgradeConfig* row : InBulkOrder(spa.Rows())) {
    // A purchase always buys its group's next level, so only that one may be listed.
    const GroupData* group = spa.GroupOf(*row);
    // A group at level 2 accepts the row for 3 (2 + 0 + 1) and after it the row for 4 (2 + 1 + 1).
    // If 4 is ranked ahead of 3 it is passed over and not revisited. The null test comes first so
    // that no null key enters the map.
    if (!group || row->upgradeLevel != group->Level + stepsListed[group] + 1) continue;
    const auto unlock = spa.Unlock(row->stationType);
    if (!unlock || (!leftBehind && reachedLevel < unlock->unlockLevel)) continue;
    const auto cost = spa.Price(row->stationType, row->task, row->upgradeGroup, row->upgradeLevel);
    // Steps that cost gems are left out. The group's count then stays put, so its higher levels
    // drop out too.
    if (!cost || CostsGems(cost->price)) continue;

    for (const PlayerCurrency& item : cost->price) total += item;
    // The list ends at the first step the running total cannot cover, so a cheaper one further
    // down never overtakes it. With 1000 coins and prices of 400, 500, 300 and 50, the totals are
    // 400, 900 and 1200, and only the first two are listed.
    if (!G::playerCurrencyService->CanWithdraw(total)) break;
    steps.push_back({group->GroupId, row->upgradeLevel, location, row->task, row->stationType});
    ++stepsListed[group];
  }
  return steps;
}

bool UpgradeService::IsUpgradePurchased(const StationUpgradeConfig& upgradeConfig, bool isTLS) const {
  const GroupData* group = UpgradeTables{upgradeConfig.location, isTLS}.GroupOf(upgradeConfig);
  // Level 0 is the starting state, not a purchase: its row reads as unpurchased while the group is
  // at 0, and as purchased once the group reaches 1.
  return group && group->Level > 0 && group->Level >= upgradeConfig.upgradeLevel;
}

bool UpgradeService::IsAnyStationUpgradeNeeded(int location) const {
  const UpgradeTables spa{location};
  const int levelNumber = G::sagaMapService->GetMaxTotalUnlockedLevel();
  return std::ranges::any_of(spa.Rows(), [&](const StationUpgradeConfig& row) {
    // Rows not recommended at this level number give a null group and so never count as needed.
    const GroupData* group = IsRecommendedBy(row, levelNumber) ? spa.GroupOf(row) : nullptr;
    return group && group->Level < row.upgradeLevel;
  });
}

void UpgradeService::SilencePrompt() {
  forceAdvertiseUpgradeOnLevel = {};
  _showUpgradeNowNotifWinStreak = 0;
  const LevelInfoData level = G::sagaMapService->levelInfoData;
  // The current level is recorded once, however many upgrades are bought there.
  if (std::ranges::count(currentSessionUpgrade, level) == 0) currentSessionUpgrade.push_back(level);
}

// A loss always prompts. Wins prompt while a newcomer can afford something, and afterwards every fifth time.
void UpgradeService::OnLevelEnded(LevelInfoData levelInfo, bool levelPassed) {
  // This precedes the test switch, so a loss prompts on the lost level whether or not the improved
  // conditions are active.
  if (!levelPassed) forceAdvertiseUpgradeOnLevel = levelInfo;
  if (!G::gameConfig->abTestConfig.activateUpgradeNowShowConditionImprovement) return;

  // A reference into the player's progress: assigning to it below changes the saved flag itself.
  bool& earlyPhaseOver = G::userData->Progress.TutorialUpgradeNowTooltipFlowCompleted;
  if (!levelPassed) {
    // The lost level no longer counts as one where something was bought.
    std::erase(currentSessionUpgrade, levelInfo);
    _showUpgradeNowNotifWinStreak = 0;
    earlyPhaseOver = true;
    return;
  }
  if (!G::sagaMapService->IsUpgradesUnlocked()) return;

  const int levelNumber = G::sagaMapService->GetMaxTotalUnlockedLevel();
  bool earlyPrompt = false;
  // The win on the unlocking level itself is only counted, and does not end the early phase.
  if (earlyPhaseOver || levelNumber == SagaMapService::kUpgradesUnlockLevel) {
    ++_showUpgradeNowNotifWinStreak;
  } else {
    earlyPrompt = levelNumber <= kLastEarlyPromptLevel && CanAffordUpgrades(1, levelInfo.Location, false, 0);
    // The first win without an affordable step, or past the level limit, ends the early phase;
    // nothing in this method reopens it. That win is not counted, so the streak starts with the
    // next one.
    earlyPhaseOver = !earlyPrompt;
  }
  // The streak goes back to zero on a prompt, a loss or a purchase, so only five counted wins
  // without any of these reach the limit.
  if (earlyPrompt || _showUpgradeNowNotifWinStreak == kWinsBetweenPrompts) {
    forceAdvertiseUpgradeOnLevel = G::sagaMapService->GetNextLevelInfoData();
    _showUpgradeNowNotifWinStreak = 0;
  }
}

bool UpgradeService::IsUpgradeNowNotificationActive(LevelInfoData levelInfoData) const {
  const int levelNumber = G::sagaMapService->ConvertToLevelIndex(levelInfoData) + 1;
  const auto disabled = G::dbService->TryFindUpgradeInfoDisableByLevel(levelNumber);
  // Both numbers in the table count from 1. Index 11 with SubLevel 1 looks up level 12 and is
  // switched off only if the row's subLevel is 2; without a row the prompt stays active.
  return !disabled || disabled->subLevel != levelInfoData.SubLevel + 1;
}
