// What a customer gives the player: money, likes and happiness, and one more request when a level is close.
#include "app/g.h"
#include "app/signals/f.h"
#include "data/config/ab_test_config.h"
#include "data/config/game_config.h"
#include "data/config/level_config.h"
#include "data/db/spawn_rows.h"
#include "events/endless_level/endless_level_manager.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/station_upgrade_info.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/win_condition.h"
#include "simulation/stations/combo_manager.h"
#include "simulation/stations/customer_register_queue.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_type.h"
#include "ui/prelevel/boost.h"
#include "ui/prelevel/booster_service.h"

namespace {

// Compared with currentPatience; exactly 2 still earns the like.
constexpr float kHeartsForALike = 2;

// The upper bounds belong to the lower colour: 1 is red, 1.5 and 2 are yellow, 2.1 is green.
float RevenueFactor(const PatienceBasedRevenue& revenue, float patience) {
  if (patience <= 1) return revenue.percentageOnRed / 100;
  return (patience <= 2 ? revenue.percentageOnYellow : revenue.percentageOnGreen) / 100;
}

int Scaled(int amount, float multiplier) { return RoundToInt(static_cast<double>(multiplier) * amount); }

}  // namespace

// --- Money

float Customer::GetPatienceBasedStationPaymentModifier() const {
  // A level can switch the effect of patience off, and stations then pay in full.
  if (!G::levelDataStorage->LevelDB->patienceAffectIncome) return 1;
  return RevenueFactor(G::gameConfig->levelConfig.patienceBasedStationsRevenue, lastPatience);
}

float Customer::GetPatienceBasedTipModifier() const {
  const LevelDataStorage& level = *G::levelDataStorage;
  const bool simplified = G::gameConfig->abTestConfig.useSimplifiedPatience;
  // Tips can depend on patience even where the level switches that off for income: this happens
  // with simplified patience outside the event spa. If the level has it on, the factor applies in
  // either case.
  if (!level.LevelDB->patienceAffectIncome && (level.isTLSSaga || !simplified)) return 1;
  return RevenueFactor(G::gameConfig->levelConfig.patienceBasedTipRevenue, simplified ? lastPatience : lowestPatience);
}

void Customer::OnStationCompletedSuccessfully(Ref<CustomerStation> station) {
  if (station->StationType() == StationType::CashRegister) return;  // The checkout pays for itself.

  const auto reward = static_cast<float>(station->MoneyReward());
  float income = GetPatienceBasedStationPaymentModifier() * reward;
  // The influencer's bonus is taken from the full reward, not from the part left by patience, and
  // is rounded up. With a reward of 50, a factor of 0.8 and an influence of 0.25, that is 40 + 13
  // = 53.
  if (customerInfo->IsInfluencer()) income += std::ceil(customerInfo->RewardInfluence() * reward);
  Pay(lastStationAt, income, true);

  const ABTestConfig& abTest = G::gameConfig->abTestConfig;
  if (abTest.useNewCombo && abTest.useComboMilestone) G::ComboManager->IncrementCombo(station, "FinishService");
}

void Customer::OnRequestCompleted(ItemType requestItem) {
  if (requestItem == ItemType::None) return;
  const StationUpgradeInfo info = UpgradeInfoOf(requestItem);
  AddPatience(info.PatienceRewardAssistance);

  // The endless level adjusts the price before patience is applied. Unlike a finished treatment, a
  // delivered item brings no influencer bonus.
  const int cash =
      G::levelDataStorage->isEndlessLevel ? G::EndlessLevelManager->GetAdjustedCashEarned(info.Price) : info.Price;
  Pay(CurrentSeat(), GetPatienceBasedStationPaymentModifier() * static_cast<float>(cash), false);
  G::ComboManager->CountStep(occupiedStation, "DeliverItem");
}

// Income stays fractional until the status bonus has been applied, and the cast then drops the
// fraction: 53.9 pays 53.
void Customer::Pay(Ref<Station> station, float income, bool forceApplyVIP) {
  const CustomerStatusManager& statuses = *G::customerStatusManager;
  UpdateMoneyValue(static_cast<int>(statuses.TryApplyBonusMultiplyIncome(station, income, forceApplyVIP)),
                   statuses.IsAffectedByCustomerStatusLeftEffectOnStations(
                       station, CustomerStatusEffectType::LeftBonusMultiplyIncome));
}

// Less than 1 sends no signal at all, so listeners are not told of empty payments. The booster
// comes before the pity multiplier and each step rounds: 5 becomes 10 with a booster of 2, then 15
// with a pity of 1.5.
void Customer::UpdateMoneyValue(int addedMoney, bool affectedByRichVip) {
  if (addedMoney < 1) return;
  const auto booster = LevelConditions::BoosterMultiplier(Boost::DoubleCoins);
  if (booster) addedMoney = Scaled(addedMoney, *booster);
  if (const auto pity = LevelConditions::PityMultiplier()) addedMoney = Scaled(addedMoney, *pity);
  F::CustomerPaidMoney(this, addedMoney, 0, booster.has_value(), G::sagaMapService->sagaMapId, affectedByRichVip);
}

// --- Likes and happiness

void Customer::TryAddCustomerLike() {
  if (currentPatience < kHeartsForALike) return;
  // Set before the signal, so that a listener finds the customer who gave the like. The signal
  // carries the count with this like included.
  G::gameState->TutorialState.LatestLike = this;
  F::LikeReceivedCountChanged(++G::levelProgress->Likes, this);
}

// Depends on a flag and not on the present patience, so being cheered up again does not bring the
// happiness back while the flag is set.
void Customer::TryAddCustomerHappiness() {
  if (!HadReducedPatience) G::levelProgress->SetHappinessEarned(G::levelProgress->HappinessEarned() + 1);
}

// --- The fail-safe request

bool Customer::ShouldAddSafeFailTask() const {
  const LevelProgress& progress = *G::levelProgress;
  const CustomerRegisterQueue& queue = *G::customerRegisterQueue;
  if (IsMovingToExit || progress.FailSafeRequests <= 0) return false;
  // Exactly one customer may be left who has neither gone nor reached the register. With 10 in
  // total, 8 gone and 1 at the register, the condition holds.
  if (progress.TotalCustomers - std::ssize(progress.ExitedCustomers) - queue.CustomersAtRegister() != 1) return false;
  const auto condition = G::levelDataService->CurrentWinCondition();
  if (!condition) return false;

  const auto [result, goal] = progress.GetObjectiveResultAndGoal(*condition);
  // What the register queue will still bring counts as earned, so help comes when even that falls
  // short. With a goal of 20 likes, 17 given and 2 happy customers queuing, 19 is too few. Other
  // win types get no extra request.
  if (condition->winType == WinType::DynamicMoney) return result + queue.GetCustomersCashOutValue(cachedTips) < goal;
  return condition->winType == WinType::Likes && result + queue.GetHappyCustomerAmount() < goal;
}

// Leaves out the station she was at last, so the extra request sends her somewhere else. A
// customer who has not been at one passes None.
std::optional<CustomerTask> Customer::GetRandomStationRequest() const {
  return G::customerFactory->GetRandomAvailableTask(lastStationAt ? lastStationAt->StationType() : StationType::None);
}

void Customer::AddAdditionalTask() {
  // True on the last task before checkout: with 4 tasks, at index 2. Earlier the level may still
  // be decided by her own tasks, and later there is no place left to insert one.
  const bool onlyCheckoutFollows = taskProgress.CurrentTaskIndex + 2 == std::ssize(tasks);
  if (!onlyCheckoutFollows || requestedStations.empty() || !ShouldAddSafeFailTask()) return;
  const auto task = GetRandomStationRequest();
  if (!task) return;

  std::vector<StationType> stations;
  G::stationFactory->GetStationTypesByTask(*task, stations);
  // Both lists end with the checkout, so the new entries go in front of the last one. This needs a
  // non-empty requestedStations, checked above. A task may add several stations, so the lists need
  // not be equally long.
  tasks.insert(tasks.end() - 1, *task);
  requestedStations.insert(requestedStations.end() - 1, stations.begin(), stations.end());
  // Paid for only once the task is in place; when no suitable task was found, the allowance is
  // kept.
  --G::levelProgress->FailSafeRequests;
}
