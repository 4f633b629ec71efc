// Signals of a level's tallies, and of each customer's visit.
#include "app/g.h"
#include "app/signals/f.h"
#include "app/signals/living.h"
#include "data/config/game_config.h"
#include "engine/scene/scene_object.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/hud/customer_tracker_ui.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/hud/level_constraint_progress_ui.h"
#include "presentation/hud/level_objective_progress_ui.h"
#include "presentation/stations/station_presentation_factory.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/win_condition.h"
#include "simulation/level/win_condition_manager.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/stations/combo_manager.h"
#include "simulation/stations/customer_register_queue.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_customer_item_prop.h"
#include "simulation/stations/station_type.h"
#include "simulation/stations/status_effect.h"

namespace {

// Passes the amount on only if the level's goal is of this type, so a caller can offer amounts for
// several types in a row and at most one is drawn. With a goal of Tips, TipsChanged(40) draws 40,
// while a change of money alone draws nothing.
void ShowIfGoalIs(WinType type, int amount) {
  const auto& goal = G::hudPresentationFactory->levelObjectiveProgressUI;
  if (goal->winCondition.winType == type) goal->UpdateAmount(amount);
}

// Takes the sum from the level's progress and not from the signal's value, which may be one share
// of it, such as the tips. The progress must therefore be up to date before a signal that leads
// here is raised. A goal has one type, so only one of the two calls can draw.
void ShowEarningsIfGoal() {
  ShowIfGoalIs(WinType::Money, G::levelProgress->TotalEarnings());
  ShowIfGoalIs(WinType::DynamicMoney, G::levelProgress->TotalEarnings());
}

// The manager is given no amounts and has to look them up, so a tally must be stored before its
// signal is raised, or the check would judge the old figure.
void CheckForWin() { G::winConditionManager->CheckIfWinConditionComplete(); }

}  // namespace

void F::MoneyChanged(int value) {
  ShowEarningsIfGoal();
  CheckForWin();
}

// A tip can matter in two ways, as part of the earnings or as the goal itself, so both are offered
// to the display. The win is checked after the goal has been drawn.
void F::TipsChanged(int value) {
  ShowEarningsIfGoal();
  ShowIfGoalIs(WinType::Tips, value);
  CheckForWin();
}

// This bonus and the two after it refresh the earnings on the display only. They don't ask for a
// win check, as money and tips do.
void F::ComboBonusEarnedChanged(int value) { ShowEarningsIfGoal(); }

void F::VipRichBonusEarnedChanged(int value) { ShowEarningsIfGoal(); }

void F::WinningStreakEarnedChanged(int value) { ShowEarningsIfGoal(); }

void F::HappinessChanged(int value) {
  ShowIfGoalIs(WinType::Happiness, value);
  CheckForWin();
}

void F::ServedCustomerCountChanged(int customerCount) {
  CheckForWin();
  ShowIfGoalIs(WinType::Customers, customerCount);
  // An endless level has a count of served customers of its own in the HUD, drawn apart from the
  // goal display above.
  if (G::levelDataStorage->isEndlessLevel) G::hudPresentationFactory->UpdateEndlessLevelCustomerCountText();
}

void F::LikeReceivedCountChanged(int likes, Ref<Customer> customer) {
  G::customerPresentationFactory->PlayCustomerLikeReceivedSFX(customer);
  ShowIfGoalIs(WinType::Likes, likes);
}

// Two parts of the HUD depend on the number of customers, the tracker and the level's constraint,
// and this keeps them in step. CustomerMovingToExit calls it too.
void F::UpdateCustomerCount() {
  G::hudPresentationFactory->customerTrackerUI->UpdateText();
  G::hudPresentationFactory->levelConstraintProgressUI->RefreshCustomersLeft();
}

void F::LastCustomerDespawned() { G::winConditionManager->OnLastCustomerDespawned(); }

void F::CustomerSpawned(Ref<Customer> customer) { G::customerPresentationFactory->OnCustomerSpawned(customer); }

// The factory hears first and the presentation removes the customer's UI second. The same ref
// serves both calls, so the customer must stay usable until the second has returned.
void F::CustomerDespawned(Ref<Customer> customer) {
  G::customerFactory->OnCustomerDespawned(customer);
  G::customerPresentationFactory->OnDespawnDestroyCustomerUI(customer);
}

void F::CustomerCompanionDespawned(Ref<CustomerCompanion> companion) {
  G::customerFactory->OnCustomerCompanionDespawned(companion);
}

void F::ReparentCustomer(int customerId, Ref<SceneObject> parent) {
  G::customerFactory->ReparentCustomer(customerId, parent);
}

void F::CustomerCheckedOut(Ref<CustomerStation> station, int cashEarned, int tipEarned, bool incomeBoosted,
                           bool happinessEarned, bool lastCustomer) {
  // Two sets of combo rules exist, and the config picks one for the whole check-out. The new one
  // counts a step for the station, and the old one leaves it to the register queue, which also
  // needs the sums and whether this was the last customer. Running both would count a check-out
  // twice.
  if (G::gameConfig->abTestConfig.useNewCombo) {
    G::ComboManager->IncrementCombo(station, "CheckOut");
  } else {
    G::customerRegisterQueue->OnCustomerCheckOut(cashEarned, tipEarned, lastCustomer);
  }
  // The progress takes the sums under either set of combo rules, and before the displays below are
  // refreshed.
  G::levelProgress->OnCustomerCheckOut(cashEarned, tipEarned);
  G::hudPresentationFactory->customerTrackerUI->UpdateText();
  G::customerPresentationFactory->OnCustomerCheckOut(tipEarned);
  // The income shown at the station runs detached and goes on after the signal has returned.
  Detach(G::stationPresentationFactory->StartStationIncomeUI(station, cashEarned, tipEarned, incomeBoosted,
                                                             happinessEarned));
}

void F::ComboIncome(Ref<Station> station, int comboAmount, int income, int sagaMapId) {
  // The income is booked before the early return below, so it counts even when there is no player
  // to speed up.
  G::levelProgress->OnComboIncomeCollected(income);
  G::stationPresentationFactory->OnComboIncomeCollected(station, comboAmount, income, sagaMapId);
  const auto player = G::assistantFactory->GetPlayer();
  // The speed boost belongs to the old combo rules, so it is skipped under the new ones, and also
  // when the level has no player character.
  if (!player || G::gameConfig->abTestConfig.useNewCombo) return;
  const auto& general = G::gameConfig->generalConfig;
  player->TriggerComboBoost(general.comboBoostDuration, general.comboBoostSpeedMultiplier);
}

void F::CustomerPaidMoney(Ref<Customer> customer, int cashEarned, int winStreakCashEarned, bool cashBooster,
                          int sagaMapId, bool affectedByRichVip) {
  // The cash and the winning streak's share are passed as two numbers and not as a sum, both to
  // the progress and to the display, so that each can be kept and shown apart.
  G::levelProgress->OnCustomerPaid(cashEarned, winStreakCashEarned);
  G::stationPresentationFactory->CheckMultiStations();
  G::customerPresentationFactory->ShowIncome(customer, cashEarned, winStreakCashEarned, cashBooster, sagaMapId,
                                             affectedByRichVip);
}

void F::CustomerMovedFromRegisterQueue(Ref<Customer> customer) {
  G::customerRegisterQueue->OnCustomerRemovedFromQueue(customer);
}

void F::CustomerRequestLost(Ref<Customer> customer) {
  G::customerPresentationFactory->OnRequestLost(customer);
  G::winConditionManager->RequestLost();
  G::stationPresentationFactory->CheckMultiStations();
  // The refresh takes no number, so it has to come after RequestLost above. Drawn earlier, it
  // would show the count without this loss.
  G::hudPresentationFactory->levelConstraintProgressUI->RefreshRequestsLost();
}

void F::CustomerMovingToExit(Ref<Customer> customer, float patience) {
  // The constraints are tested when a customer sets off for the exit, not once it is gone. The
  // last one to disappear is reported separately, by LastCustomerDespawned.
  G::winConditionManager->CheckIfConstraintsFailed();
  UpdateCustomerCount();
}

void F::CustomerThinkingStateChanged(Ref<Customer> customer, bool thinking) {
  G::customerPresentationFactory->ShowCustomerThinking(customer, thinking);
}

void F::CustomerPatienceStateChanged(Ref<Customer> customer, bool show) {
  G::customerPresentationFactory->ShowCustomerPatience(customer, show);
}

// Here the customer is named by id and not by ref, so the factory has to find it for itself.
void F::CustomerPatienceBoostStateChanged(int customerId, bool active) {
  G::customerPresentationFactory->SetCustomerPatienceBoostChange(customerId, active);
}

void F::CustomerWaitingStateChanged(Ref<Customer> customer, bool show, const std::string& iconKey) {
  G::customerPresentationFactory->ShowCustomerWaiting(customer, show, iconKey);
}

void F::CustomerPatienceChanged(Ref<Customer> customer, int oldHearts, int newHearts, float maxPatience, float value) {
  // The new hearts go before the old ones here, the reverse of the signal. A fall from 3 hearts to
  // 2 arrives as (3, 2) and is passed on as (2, 3). Both are ints, so a swap would compile
  // unnoticed.
  G::customerPresentationFactory->OnHeartsChanged(customer, newHearts, oldHearts,
                                                  CustomerPresentationFactory::KeyOf(customer));
  G::customerPresentationFactory->OnCustomerPatienceChanged(customer, newHearts, oldHearts, maxPatience, value);
  // These three traits are looked at again on each change of patience, by name, so the strings
  // must match the names the manager knows. Customers without the trait are passed as well, and it
  // is left to the manager to tell them apart.
  for (const char* trait : {"Grumpy", "Indecisive", "PetOwner"})
    G::customerStatusManager->CheckActivateToggleableStatusEffectType(customer, trait, false);
}

void F::AvailableRequestedStationsUpdated(Ref<Customer> customer, StationType station) {
  G::customerPresentationFactory->UpdateRequestStationIcon(customer, station);
}

void F::CustomerStationAssignmentChanged(Ref<Customer> customer, Ref<Station> station, bool assigned) {
  G::stationPresentationFactory->CheckMultiStations();
  // No prop is picked out here. Each one gets the call and has to tell from the customer and the
  // station whether it is concerned.
  for (const auto& prop : Living(G::stationPresentationFactory->stationCustomerItemProps))
    prop->OnCustomerStationAssignmentChanged(customer, station, assigned);
}

void F::CustomerStatusEffectChanged(Ref<Customer> customer, Ref<IStatusEffect> statusEffect, bool active) {
  G::customerPresentationFactory->CustomerStatusEffectChanged(customer, statusEffect, active);
}
