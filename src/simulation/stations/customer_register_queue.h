// The line at the cash register, and the combo that quick checkouts earn.
#pragma once

#include "engine/scene/component.h"

class Customer;
class CustomerStation;

class CustomerRegisterQueue {
 public:
  std::vector<Ref<Customer>> customers;         // Given a spot: on their way, or in line.
  std::vector<Ref<Customer>> customersInQueue;  // In line; the first is at the register.
  std::vector<Ref<SceneObject>> queuePositions;
  Ref<CustomerStation> CashRegisterStation;

  // --- The line
  int CustomersAtRegister() const { return static_cast<int>(customers.size()); }
  int NumberInQueue() const { return static_cast<int>(customersInQueue.size()); }
  void AddQueuePositions(const std::vector<Ref<SceneObject>>& positions);
  void AssignQueueSpot(Ref<Customer> customer);
  void AddToQueue(Ref<Customer> customer);
  void UpdateQueuePosition();
  void OnCustomerRemovedFromQueue(Ref<Customer> customer);
  int GetCustomerQueueIndex(Ref<Customer> customer) const;  // 0 when not in line.
  void OnLevelEnded();

  // --- The combo
  void OnCustomerCheckOut(int cashEarned, int tipEarned, bool lastCustomer);
  void IncreaseRegisterIncome(int money) { registerIncome += money; }
  void TryGiveComboIncome(bool instantly);
  void GiveComboIncome();
  int GetComboIncome() const;
  int GetCurrentCombo() const { return currentCombo; }

  // --- Forecasts, which leave out what patience does to a tip
  int GetHappyCustomerAmount() const;
  int GetCustomerIncomeValue(float customerTip) const;
  int GetCustomersCashOutValue(float lastCustomerTip) const;

 private:
  static constexpr float comboLingerEffect = 1.2f;  // Seconds in which another checkout extends the combo.

  Task<> PayOutAfterLinger(CancellationToken token);

  CancellationSource cancellationTokenSource;
  int currentCombo = 0;
  int registerIncome = 0;
};

// Gives the queue its room's spots, the nearest to the register first.
class CashRegisterQueuePositionManager : public Component {
 public:
  std::vector<Ref<SceneObject>> queuePositions;
  FIELDS(queuePositions)

 protected:
  void OnStart() override;
};
