// Puts a customer's bag or coat by a station while they use it.
#pragma once

#include "engine/scene/component.h"
#include "simulation/stations/station_type.h"

// Each slot pairs a scene object with the id of the customer it is taken for, and kFree in place
// of an id marks a slot that is open.
class Customer;
class Station;

class StationCustomerItemProp : public Component {
 public:
  static constexpr int kFree = -1;

  struct CustomerItem {
    Ref<SceneObject> Parent;
    // Starts as kFree, so a slot that has been given no id names no customer.
    int32_t CustomerId = kFree;
    FIELDS(Parent, CustomerId)
  };

  StationType station{};
  std::string itemAddressableKeyPrefix;
  std::vector<CustomerItem> customerItems;
  FIELDS(station, itemAddressableKeyPrefix, customerItems)

  void OnCustomerStationAssignmentChanged(Ref<Customer> customer, Ref<Station> usedStation, bool assigned);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void PutDown(const Customer& customer);
  void TakeAway(const Customer& customer);
};
