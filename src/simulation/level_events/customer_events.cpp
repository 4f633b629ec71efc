#include "simulation/level_events/customer_events.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/stations/station_info.h"

namespace {

class CustomerEventController : public ResumeGameController<CustomerEvent> {
 public:
  using ResumeGameController::ResumeGameController;

 protected:
  bool UpdateAction() override {
    // One who has left can still be read, and may well meet the condition.
    const Ref<Customer> customer = levelEvent->FindCustomer();
    return customer.Identity() && levelEvent->IsMetBy(*customer);
  }
};

// Lets one more frame pass, in which the request's bubble appears.
class CustomerRequestController : public CustomerEventController {
 public:
  using CustomerEventController::CustomerEventController;

 private:
  bool UpdateAction() override { return CustomerEventController::UpdateAction() && std::exchange(skippedFrame, true); }

  bool skippedFrame = false;
};

}  // namespace

REGISTER_CLASS(CustomerEvent, LevelEvent);
REGISTER_DERIVED_LEVEL_EVENT(CustomerAtRegisterEvent, CustomerEvent, CustomerEventController);
REGISTER_DERIVED_LEVEL_EVENT(CustomerAtStationEvent, CustomerEvent, CustomerEventController);
REGISTER_DERIVED_LEVEL_EVENT(CustomerHasRequestEvent, CustomerEvent, CustomerRequestController);
REGISTER_DERIVED_LEVEL_EVENT(CustomerHasRequestedSpecificItemEvent, CustomerEvent, CustomerRequestController);
REGISTER_DERIVED_LEVEL_EVENT(CustomerInWaitingAreaEvent, CustomerEvent, CustomerEventController);
REGISTER_DERIVED_LEVEL_EVENT(CustomerSatisfiedEvent, CustomerEvent, CustomerEventController);
REGISTER_DERIVED_LEVEL_EVENT(CustomerPatienceReachedEvent, CustomerEvent, CustomerEventController);
REGISTER_DERIVED_LEVEL_EVENT(CustomerCompanionIsInteractingEvent, CustomerEvent, CustomerEventController);

Ref<Customer> CustomerEvent::FindCustomer() const {
  if (findWithName) return G::customerFactory->GetSpawnedCustomerWithName(customerName);
  const auto& spawned = G::customerFactory->spawnedCustomers;
  return customerIndex < std::ssize(spawned) ? spawned.at(customerIndex) : nullptr;
}

bool CustomerAtRegisterEvent::IsMetBy(const Customer& customer) const { return customer.IsMovingToRegisterQueue; }

bool CustomerAtStationEvent::IsMetBy(const Customer& customer) const {
  return customer.IsOccupyingStation() && !(findWithName && customer.IsAtWaitingArea());
}

bool CustomerHasRequestEvent::IsMetBy(const Customer& customer) const { return customer.RequestCount > requestIndex; }

bool CustomerHasRequestedSpecificItemEvent::IsMetBy(const Customer& customer) const {
  return customer.RequestedItem == requestedItem->producedItemType;
}

Ref<Customer> CustomerInWaitingAreaEvent::FindCustomer() const {
  if (customerName.empty()) return CustomerEvent::FindCustomer();
  return G::customerFactory->GetSpawnedCustomerWithName(customerName);
}

bool CustomerInWaitingAreaEvent::IsMetBy(const Customer& customer) const { return !customer.IsMovingToWaitingArea; }

bool CustomerSatisfiedEvent::IsMetBy(const Customer& customer) const { return customer.IsSatisfied; }

bool CustomerPatienceReachedEvent::IsMetBy(const Customer& customer) const {
  return (customer.CurrentPatience() >= static_cast<float>(patience)) == greater;
}

Ref<Customer> CustomerCompanionIsInteractingEvent::FindCustomer() const {
  return G::customerFactory->GetSpawnedCustomerWithName(customerName);
}

bool CustomerCompanionIsInteractingEvent::IsMetBy(const Customer& customer) const {
  return !customer.companion || customer.companion->IsInteracting;
}
