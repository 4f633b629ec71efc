#include "simulation/stations/customer_register_queue.h"

#include "engine/core/not_built.h"

void CustomerRegisterQueue::AddQueuePositions(const std::vector<Ref<SceneObject>>& positions) { NOT_BUILT(); }

void CustomerRegisterQueue::AssignQueueSpot(Ref<Customer> customer) { NOT_BUILT(); }

void CustomerRegisterQueue::AddToQueue(Ref<Customer> customer) { NOT_BUILT(); }

void CustomerRegisterQueue::UpdateQueuePosition() { NOT_BUILT(); }

void CustomerRegisterQueue::OnCustomerRemovedFromQueue(Ref<Customer> customer) { NOT_BUILT(); }

int CustomerRegisterQueue::GetCustomerQueueIndex(Ref<Customer> customer) const {
  NOT_BUILT();
  return {};
}

void CustomerRegisterQueue::OnLevelEnded() { NOT_BUILT(); }

void CustomerRegisterQueue::OnCustomerCheckOut(int cashEarned, int tipEarned, bool lastCustomer) { NOT_BUILT(); }

void CustomerRegisterQueue::TryGiveComboIncome(bool instantly) { NOT_BUILT(); }

void CustomerRegisterQueue::GiveComboIncome() { NOT_BUILT(); }

int CustomerRegisterQueue::GetComboIncome() const {
  NOT_BUILT();
  return {};
}

int CustomerRegisterQueue::GetHappyCustomerAmount() const {
  NOT_BUILT();
  return {};
}

int CustomerRegisterQueue::GetCustomerIncomeValue(float customerTip) const {
  NOT_BUILT();
  return {};
}

int CustomerRegisterQueue::GetCustomersCashOutValue(float lastCustomerTip) const {
  NOT_BUILT();
  return {};
}

Task<> CustomerRegisterQueue::PayOutAfterLinger(CancellationToken token) {
  NOT_BUILT();
  return {};
}

void CashRegisterQueuePositionManager::OnStart() { NOT_BUILT(); }
