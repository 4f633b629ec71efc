/*
 * Lines customers up at the register and pays a bonus for checkouts that follow each other
 * closely. A customer enters `customers` when given a spot and `customersInQueue` on joining the
 * line; removal takes them out of both and moves the rest up. Each checkout adds to a running
 * count and income, then restarts a wait, and the bonus is paid when that wait ends or at once for
 * the last customer.
 */
#include "simulation/stations/customer_register_queue.h"

#include "app/g.h"
#include "app/parameter.h"
#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/customers/customer.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/level_conditions.h"
#include "simulation/stations/register_checkout.h"
#include "ui/prelevel/boost.h"

REGISTER_CLASS(CashRegisterQueuePositionManager, Component);

namespace {

int ComboBonus(int checkouts, int income) {
  if (checkouts <= 0) return 0;
  const auto& shares = Parameter::GAMEPLAY_COMBO_MULTIPLIERS;
  // The first checkout uses the first share, and combos longer than the table keep the last one.
  // With three shares, a fifth checkout still uses the third.
  return RoundToInt(shares[std::min<size_t>(checkouts, shares.size()) - 1] * static_cast<float>(income));
}

}  // namespace

void CashRegisterQueuePositionManager::OnStart() { G::customerRegisterQueue->AddQueuePositions(queuePositions); }

void CustomerRegisterQueue::AddQueuePositions(const std::vector<Ref<SceneObject>>& positions) {
  queuePositions.insert(queuePositions.end(), positions.begin(), positions.end());
}

// Customers who walk over at the same time head for the same spot; the line is sorted out as they arrive.
void CustomerRegisterQueue::AssignQueueSpot(Ref<Customer> customer) {
  const size_t queueIndex = customersInQueue.size();
  // With as many in line as there are spots, the customer gets no target and is not entered in
  // `customers`.
  if (queueIndex >= queuePositions.size()) return;
  customers.push_back(customer);
  customer->SetTargetPosition(queuePositions[queueIndex]->Position());
}

void CustomerRegisterQueue::AddToQueue(Ref<Customer> customer) {
  customersInQueue.push_back(customer);
  if (NumberInQueue() == 1) CashRegisterStation->TryAssignCustomer(customer, false);
  UpdateQueuePosition();
}

void CustomerRegisterQueue::UpdateQueuePosition() {
  // A copy, so that a call below which changes the line can't upset the loop.
  const auto line = customersInQueue;
  for (size_t place = 0; place < std::min(line.size(), queuePositions.size()); ++place) {
    const Vec3 spot = queuePositions[place]->Position();
    line[place]->SetTargetPosition(spot);
    line[place]->UpdateInitialPosition(spot);
    // Offering the front customer on every update is how the next one reaches the register after a
    // removal.
    if (place == 0) CashRegisterStation->TryAssignCustomer(line[place], false);
  }
}

void CustomerRegisterQueue::OnCustomerRemovedFromQueue(Ref<Customer> customer) {
  std::erase(customers, customer);
  std::erase(customersInQueue, customer);
  UpdateQueuePosition();
}

int CustomerRegisterQueue::GetCustomerQueueIndex(Ref<Customer> customer) const {
  const auto found = std::ranges::find(customersInQueue, customer);
  // Someone who is not in line also gets 0, the same as the customer in front.
  return found != customersInQueue.end() ? static_cast<int>(found - customersInQueue.begin()) : 0;
}

void CustomerRegisterQueue::OnLevelEnded() {
  customers.clear();
  customersInQueue.clear();
  queuePositions.clear();
}

void CustomerRegisterQueue::OnCustomerCheckOut(int cashEarned, int tipEarned, bool lastCustomer) {
  ++currentCombo;
  IncreaseRegisterIncome(cashEarned + tipEarned);
  TryGiveComboIncome(lastCustomer);
}

void CustomerRegisterQueue::TryGiveComboIncome(bool instantly) {
  // Stops the wait begun by the checkout before, so the combo grows instead of being paid early. A
  // fresh source takes its place for the next wait.
  std::exchange(cancellationTokenSource, {}).Cancel();
  if (instantly) {
    GiveComboIncome();
  } else {
    Detach(PayOutAfterLinger(cancellationTokenSource.Token()));
  }
}

Task<> CustomerRegisterQueue::PayOutAfterLinger(CancellationToken token) {
  // Remembers the register from before the wait, since the field may name another one afterwards.
  const auto earnedAt = CashRegisterStation;
  co_await Delay(comboLingerEffect, token);
  // A combo whose spa has been left must not pay into the next level.
  if (!earnedAt) registerIncome = 0;
  // With the income set to zero the bonus is zero too, so this call then only resets the combo.
  GiveComboIncome();
}

void CustomerRegisterQueue::GiveComboIncome() {
  if (const int income = GetComboIncome(); income > 0)
    F::ComboIncome(CashRegisterStation, currentCombo, income, G::sagaMapService->sagaMapId);
  currentCombo = 0;
  registerIncome = 0;
}

int CustomerRegisterQueue::GetComboIncome() const { return ComboBonus(currentCombo, registerIncome); }

int CustomerRegisterQueue::GetHappyCustomerAmount() const {
  return static_cast<int>(
      std::ranges::count_if(customers, [](const auto& customer) { return !customer->HadReducedPatience; }));
}

int CustomerRegisterQueue::GetCustomerIncomeValue(float customerTip) const {
  // The tip loses its fraction before any scaling: 7.9 counts as 7. Booster and pity both apply
  // when both are present.
  RegisterCheckout::Bill bill{CashRegisterStation->MoneyReward(), std::trunc(customerTip)};
  if (const auto booster = LevelConditions::BoosterMultiplier(Boost::DoubleCoins)) bill.Scale(*booster);
  if (const auto pity = LevelConditions::PityMultiplier()) bill.Scale(*pity);
  return bill.cash + static_cast<int>(bill.tip);
}

// Forecasts the takings if everyone in `customers` and one last customer paid in a single combo,
// without changing any state. The running combo is not included.
int CustomerRegisterQueue::GetCustomersCashOutValue(float lastCustomerTip) const {
  int income = GetCustomerIncomeValue(lastCustomerTip);
  for (const auto& customer : customers) income += GetCustomerIncomeValue(customer->GetTips());
  // The bonus is worked out on the full sum. If three checkouts bring 70 and the third share is
  // 0.5, the result is 70 + 35 = 105.
  return income + ComboBonus(CustomersAtRegister() + 1, income);
}
