// Level events that wait for a customer. Each needs the level to run, so each starts it.
#pragma once

#include "simulation/level_events/level_event.h"

class Customer;
class ItemStationInfo;
class StationInfo;

class CustomerEvent : public LevelEvent {
 public:
  // Null until that customer has spawned.
  virtual Ref<Customer> FindCustomer() const;
  virtual bool IsMetBy(const Customer& customer) const = 0;

  int32_t customerIndex = 0;  // In spawn order, from 0.
  bool findWithName = false;
  std::string customerName;  // The start of a kind's name.
  FIELDS(customerIndex, findWithName, customerName)
};

class CustomerAtRegisterEvent : public CustomerEvent {
 public:
  bool IsMetBy(const Customer& customer) const override;
};

// Any station counts: the fields only say which one the script means.
class CustomerAtStationEvent : public CustomerEvent {
 public:
  bool IsMetBy(const Customer& customer) const override;

  OptionalRef<StationInfo> stationType;
  bool useStationIndex = false;
  int32_t stationIndex = 0;
  FIELDS(stationType, useStationIndex, stationIndex)
};

class CustomerHasRequestEvent : public CustomerEvent {
 public:
  bool IsMetBy(const Customer& customer) const override;

  int32_t requestIndex = 0;
  FIELDS(requestIndex)
};

class CustomerHasRequestedSpecificItemEvent : public CustomerEvent {
 public:
  bool IsMetBy(const Customer& customer) const override;

  Ref<ItemStationInfo> requestedItem;
  FIELDS(requestedItem)
};

// Goes by name whenever it has one.
class CustomerInWaitingAreaEvent : public CustomerEvent {
 public:
  Ref<Customer> FindCustomer() const override;
  bool IsMetBy(const Customer& customer) const override;
};

class CustomerSatisfiedEvent : public CustomerEvent {
 public:
  bool IsMetBy(const Customer& customer) const override;
};

class CustomerPatienceReachedEvent : public CustomerEvent {
 public:
  bool IsMetBy(const Customer& customer) const override;

  int32_t patience = 0;
  bool greater = false;  // At least that much, instead of less.
  FIELDS(patience, greater)
};

// Always goes by name. A customer without a companion has nothing to wait for.
class CustomerCompanionIsInteractingEvent : public CustomerEvent {
 public:
  Ref<Customer> FindCustomer() const override;
  bool IsMetBy(const Customer& customer) const override;
};
