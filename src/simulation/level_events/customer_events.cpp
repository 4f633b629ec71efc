/*
 * Holds the controllers that keep a level event waiting until a customer does something. On each
 * update a controller looks its customer up afresh through G::customerFactory, by spawn index or
 * by name, and tests one condition on it; true from UpdateAction ends the wait. The shared base
 * does the lookup and the null check, so a concrete controller supplies only FindCustomer and
 * IsMetBy. The two waits on requests add a layer that holds the end back by one update.
 * Controllers read their event through its interface, so scripted events and those made in code
 * can share them.
 */
#include "simulation/level_events/customer_events.h"

#include "app/g.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/stations/station_info.h"

// With no station info set, this gives the value-initialised type rather than following a null
// reference. The leading :: is needed because inside the class the plain name means this method.
StationType CustomerAtStationEvent::StationType() const { return stationType ? stationType->type : ::StationType{}; }

namespace {

// Null until that customer has spawned. One who has left can still be read, and may well meet the condition.
Ref<Customer> SpawnedAt(int32_t index) {
  // With three spawned, index 2 gives the third customer and index 3 gives null until a fourth is
  // added. std::ssize is signed, so the comparison with a signed index involves no unsigned
  // conversion; a negative index is null for good.
  const auto& spawned = G::customerFactory->spawnedCustomers;
  return index >= 0 && index < std::ssize(spawned) ? spawned.at(index) : nullptr;
}

Ref<Customer> SpawnedNamed(const std::string& name) { return G::customerFactory->GetSpawnedCustomerWithName(name); }

// The first customer that is found and meets the condition ends the wait.
template <class Kind>
class CustomerWaitController : public ResumeGameController<Kind> {
 public:
  using ResumeGameController<Kind>::ResumeGameController;

 protected:
  // Called again on every update. Null means not there yet and simply keeps the wait going.
  virtual Ref<Customer> FindCustomer() const = 0;
  virtual bool IsMetBy(const Customer& customer) const = 0;

  bool UpdateAction() override {
    const Ref<Customer> customer = FindCustomer();
    // The lookup result is tested first, so IsMetBy never has to handle a missing customer.
    return customer.Identity() && IsMetBy(*customer);
  }
};

// Lets one more frame pass once the request is there, in which its bubble appears. A later frame will do, so the
// request need not last.
template <class Kind>
class CustomerRequestWaitController : public CustomerWaitController<Kind> {
 public:
  using CustomerWaitController<Kind>::CustomerWaitController;

 protected:
  Ref<Customer> FindCustomer() const override {
    const auto& event = *this->levelEvent;
    return event.FindWithName() ? SpawnedNamed(event.CustomerName()) : SpawnedAt(event.CustomerIndex());
  }
  bool UpdateAction() override {
    // The condition must hold on two updates, though not on two in a row. If it holds on update
    // 10, exchange returns the old false and sets the flag; if it fails on 11 the flag is left
    // alone; if it holds on 12, the wait ends.
    return CustomerWaitController<Kind>::UpdateAction() && std::exchange(skippedFrame, true);
  }

 private:
  // Nothing sets this back to false, so one controller serves one wait.
  bool skippedFrame = false;
};

}  // namespace

class LevelEventControllers::CustomerAtRegisterEventController
    : public CustomerWaitController<ICustomerAtRegisterEvent> {
 public:
  using CustomerWaitController::CustomerWaitController;

 protected:
  Ref<Customer> FindCustomer() const override { return SpawnedAt(levelEvent->CustomerIndex()); }
  // Setting off for the queue is enough; the customer need not have arrived.
  bool IsMetBy(const Customer& customer) const override { return customer.IsMovingToRegisterQueue; }
};

class LevelEventControllers::CustomerAtStationEventController : public CustomerWaitController<ICustomerAtStationEvent> {
 public:
  using CustomerWaitController::CustomerWaitController;

 protected:
  Ref<Customer> FindCustomer() const override {
    return levelEvent->FindWithName() ? SpawnedNamed(levelEvent->CustomerName())
                                      : SpawnedAt(levelEvent->CustomerIndex());
  }
  // Any station counts.
  bool IsMetBy(const Customer& customer) const override {
    // A customer found by index passes while occupying a station even if it is at the waiting
    // area. One found by name does not, and has to move on to another station first.
    return customer.IsOccupyingStation() && !(levelEvent->FindWithName() && customer.IsAtWaitingArea());
  }
};

class LevelEventControllers::CustomerHasRequestEventController
    : public CustomerRequestWaitController<ICustomerHasRequestEvent> {
 public:
  using CustomerRequestWaitController::CustomerRequestWaitController;

 protected:
  // RequestIndex counts from zero: index 0 needs one request made, index 2 needs three.
  bool IsMetBy(const Customer& customer) const override { return customer.RequestCount > levelEvent->RequestIndex(); }
};

// The doubled Event in the name must match both the declaration inside LevelEventControllers and
// the registration below.
class LevelEventControllers::CustomerHasRequestedSpecificItemEventEventController
    : public CustomerRequestWaitController<ICustomerHasRequestedSpecificItemEvent> {
 public:
  using CustomerRequestWaitController::CustomerRequestWaitController;

 protected:
  bool IsMetBy(const Customer& customer) const override {
    // The event names the item by way of the station info that produces it, so that reference must
    // be set by the time the customer is found.
    return customer.RequestedItem == levelEvent->RequestedItem()->producedItemType;
  }
};

class LevelEventControllers::CustomerInWaitingAreaEventController
    : public CustomerWaitController<ICustomerInWaitingAreaEvent> {
 public:
  using CustomerWaitController::CustomerWaitController;

 protected:
  // Goes by name whenever it has one.
  Ref<Customer> FindCustomer() const override {
    // The choice rests on the name alone. FindWithName is not consulted, so an event with a name
    // ignores its index even when that flag is false.
    const std::string& name = levelEvent->Name();
    return name.empty() ? SpawnedAt(levelEvent->CustomerIndex()) : SpawnedNamed(name);
  }
  bool IsMetBy(const Customer& customer) const override { return !customer.IsMovingToWaitingArea; }
};

class LevelEventControllers::CustomerSatisfiedEventController : public CustomerWaitController<ICustomerSatisfiedEvent> {
 public:
  using CustomerWaitController::CustomerWaitController;

 protected:
  Ref<Customer> FindCustomer() const override { return SpawnedAt(levelEvent->CustomerIndex()); }
  bool IsMetBy(const Customer& customer) const override { return customer.IsSatisfied; }
};

class LevelEventControllers::CustomerPatienceReachedEventController
    : public CustomerWaitController<ICustomerPatienceReachedEvent> {
 public:
  using CustomerWaitController::CustomerWaitController;

 protected:
  Ref<Customer> FindCustomer() const override { return SpawnedAt(levelEvent->CustomerIndex()); }
  bool IsMetBy(const Customer& customer) const override {
    // Comparing the two booleans covers both directions. With Patience 50, a current value of 50
    // meets Greater and 49.5 does not; without Greater it is the reverse.
    return (customer.CurrentPatience() >= static_cast<float>(levelEvent->Patience())) == levelEvent->Greater();
  }
};

class LevelEventControllers::CustomerCompanionIsInteractingEventController
    : public CustomerWaitController<ICustomerCompanionIsInteractingEvent> {
 public:
  using CustomerWaitController::CustomerWaitController;

 protected:
  Ref<Customer> FindCustomer() const override { return SpawnedNamed(levelEvent->Name()); }
  // A customer without a companion has nothing to wait for.
  bool IsMetBy(const Customer& customer) const override {
    return !customer.companion || customer.companion->IsInteracting;
  }
};

REGISTER_LEVEL_EVENT(CustomerAtRegisterEvent, ICustomerAtRegisterEvent, CustomerAtRegisterEventController);
REGISTER_LEVEL_EVENT(CustomerAtStationEvent, ICustomerAtStationEvent, CustomerAtStationEventController);
REGISTER_LEVEL_EVENT(CustomerHasRequestEvent, ICustomerHasRequestEvent, CustomerHasRequestEventController);
REGISTER_LEVEL_EVENT(CustomerHasRequestedSpecificItemEvent, ICustomerHasRequestedSpecificItemEvent,
                     CustomerHasRequestedSpecificItemEventEventController);
REGISTER_LEVEL_EVENT(CustomerInWaitingAreaEvent, ICustomerInWaitingAreaEvent, CustomerInWaitingAreaEventController);
REGISTER_LEVEL_EVENT(CustomerSatisfiedEvent, ICustomerSatisfiedEvent, CustomerSatisfiedEventController);
REGISTER_LEVEL_EVENT(CustomerPatienceReachedEvent, ICustomerPatienceReachedEvent,
                     CustomerPatienceReachedEventController);
REGISTER_LEVEL_EVENT(CustomerCompanionIsInteractingEvent, ICustomerCompanionIsInteractingEvent,
                     CustomerCompanionIsInteractingEventController);
