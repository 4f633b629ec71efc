// Money goals that are a share of what a level's customers could pay at today's prices.
#include "meta/upgrades/upgrade_service.h"

#include "app/g.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/db/spawn_rows.h"
#include "data/db/table_queries.h"
#include "data/save/user_data.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/station_upgrade_info.h"
#include "simulation/customers/customer_info.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/win_condition.h"
#include "simulation/level/win_service.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"

namespace {

int ItemPrice(int location, std::string_view name) {
  const auto item = ParseEnum<ItemType>(name);
  // A step or order may name no item, and a name that is not an item adds nothing to the bill.
  if (!item || item == ItemType::None) return 0;
  StationUpgradeInfo info = StationUpgradeInfo::Empty();
  G::upgradeService->GetStationUpgradeInfoFromItem(location, *item, info);
  return info.Price;
}

// A treatment without a price of its own costs what the station's base task does.
int TreatmentPrice(int location, StationType station, StationTaskType treatment) {
  // The order matters, as the first price that is not 0 wins. HairDye without a price is charged
  // as HairCut, the first task of its station, and the result is 0 only if that has no price
  // either.
  for (const StationTaskType task : {treatment, UpgradeService::GetStationBaseTask(station)}) {
    StationUpgradeInfo info = StationUpgradeInfo::Empty();
    G::upgradeService->GetTaskStationUpgradeInfo(location, station, task, info);
    if (info.Price != 0) return info.Price;
  }
  return 0;
}

int FullBill(int location, const CustomerSpawnConfig& customer) {
  int bill = 0;
  bool checksOut = false;
  for (const CustomerTask& task : customer.tasks) {
    for (const std::string& item : task.additionalItem) bill += ItemPrice(location, item);
    for (const TaskStepConfig& step : ListOf(G::dbService->GetTaskFrom(task.taskHashed), &TaskDB::steps)) {
      // The item is added before the names are checked, so a step whose station or treatment can't
      // be parsed still bills its item.
      bill += ItemPrice(location, step.requiredItem);
      const auto station = ParseEnum<StationType>(step.stationName);
      const auto treatment = ParseEnum<StationTaskType>(step.procedureName);
      if (!station || !treatment) continue;
      bill += TreatmentPrice(location, *station, *treatment);
      // One step at a cash register is enough, wherever it comes in the customer's tasks.
      checksOut |= station == StationType::CashRegister;
    }
  }
  // A customer who never gets to a cash register leaves no tip, so the customer's data is not even
  // looked up. The tip loses its fraction: 4.8 adds 4.
  const Ref<CustomerInfo> info = checksOut ? G::dbService->GetCustomerInfoByName(customer.customerInfoKey) : nullptr;
  return bill + (info ? static_cast<int>(info->PatienceTip()) : 0);
}

// The level's goal as it is played: an endless level's is the endless event's.
std::optional<WinCondition> ConditionOf(LevelInfoData levelInfoData) {
  // Without level storage the level counts as an ordinary one.
  const bool endless = G::levelDataStorage && G::levelDataStorage->isEndlessLevel;
  return endless ? G::levelDataService->GetEndlessLevelWinCondition()
                 : G::levelDataService->GetWinCondition(levelInfoData);
}

}  // namespace

// A target is worked out once, so upgrading between attempts does make the level easier.
void UpgradeService::SetLevelDynamicTarget(LevelInfoData levelInfoData) {
  const std::optional<WinCondition> condition = ConditionOf(levelInfoData);
  if (!condition) return;
  // Clears the stored amount of a level whose goal is of another type, so that DynamicTargetOf
  // can't return a leftover from the cache.
  if (condition->winType != WinType::DynamicMoney) return G::sagaMapService->ResetDynamicTargetAmount(levelInfoData);
  // This check has to come before the calculation, or each new attempt would raise the target
  // along with the player's prices.
  if (G::sagaMapService->HasDynamicTargetCached(levelInfoData)) return;
  G::sagaMapService->SetLevelDynamicTarget(levelInfoData, TargetWorkedOutNow(levelInfoData, *condition));
}

// Prefers the stored target, so it agrees with the one being played. Before SetLevelDynamicTarget
// has run, it works out the amount without storing it, and that amount can still change with
// upgrades. Levels without a dynamic goal give 0.
int UpgradeService::DynamicTargetOf(LevelInfoData levelInfoData) const {
  if (G::sagaMapService->HasDynamicTargetCached(levelInfoData))
    return G::sagaMapService->GetLevelDynamicTarget(levelInfoData);
  const std::optional<WinCondition> condition = ConditionOf(levelInfoData);
  return condition && condition->winType == WinType::DynamicMoney ? TargetWorkedOutNow(levelInfoData, *condition) : 0;
}

int UpgradeService::TargetWorkedOutNow(LevelInfoData levelInfoData, const WinCondition& condition) const {
  const int percent = WinService::CalculateGoal(condition, G::playerCurrencyService->GetCount(CurrencyType::Gems),
                                                G::userData->Progress.DifficultyRating);
  // The condition's value is used here as the number of customers to count.
  const int most = CalculateLevelMaxTarget(levelInfoData, condition.value);
  // The percentage is divided as a float, since whole numbers would turn anything under 100
  // percent into 0.
  const int target = static_cast<int>(static_cast<float>(percent) / 100 * static_cast<float>(most));
  constexpr int kRoundTo = 10;
  // Rounds down to a multiple of ten: 60 percent of 456 is 273, which becomes 270. Small targets
  // are left alone, or 7 would become 0.
  return target > kRoundTo ? target / kRoundTo * kRoundTo : target;
}

int UpgradeService::CalculateLevelMaxTarget(LevelInfoData levelInfoData, int customersForCalculation) const {
  const auto spawns = G::levelDataService->GetSpawnConfigs(levelInfoData, false);
  const auto& customers = ListOf(spawns, &LevelCustomerSpawnConfig::customers);
  const int all = static_cast<int>(customers.size());
  // Of 12 customers, a value of 5 takes the first five, while 0 and 20 both take all twelve. The
  // cap keeps the loop below within the list.
  const int count = customersForCalculation < 1 ? all : std::min(customersForCalculation, all);
  int total = 0;
  for (int index = 0; index < count; ++index) total += FullBill(levelInfoData.Location, customers[index]);
  return total;
}
