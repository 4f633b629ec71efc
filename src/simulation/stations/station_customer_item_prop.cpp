/*
 * Puts a customer's personal item on display while they use a station of the matching type, and
 * removes it when they leave. Each slot in customerItems is either free or marked with a
 * customer's id, and that mark is what links PutDown to the later TakeAway.
 */
#include "simulation/stations/station_customer_item_prop.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "presentation/stations/station_presentation_factory.h"
#include "simulation/customers/customer.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/stations/station.h"

REGISTER_CLASS(StationCustomerItemProp, Component);

void StationCustomerItemProp::OnCreated() {
  G::stationPresentationFactory->stationCustomerItemProps.push_back(this);
  // Overwrites any id that was stored with the slot, so that all slots start free.
  for (CustomerItem& slot : customerItems) slot.CustomerId = kFree;
}

void StationCustomerItemProp::OnDestroyed() {
  if (G::stationPresentationFactory) std::erase(G::stationPresentationFactory->stationCustomerItemProps, this);
}

void StationCustomerItemProp::OnCustomerStationAssignmentChanged(Ref<Customer> customer, Ref<Station> usedStation,
                                                                 bool assigned) {
  if (!customer || usedStation->StationType() != station) return;
  if (assigned) {
    PutDown(*customer);
  } else {
    TakeAway(*customer);
  }
}

void StationCustomerItemProp::PutDown(const Customer& customer) {
  const auto slot = std::ranges::find(customerItems, kFree, &CustomerItem::CustomerId);
  // When all slots are taken the customer simply gets no prop, and TakeAway later finds no slot
  // with their id.
  if (slot == customerItems.end()) return;
  // The key joins prefix and customer key with an underscore: "towel" and "blue" would load
  // "towel_blue".
  G::asset->GetCloneLocationPrefab(AssetPrefabType::Station, itemAddressableKeyPrefix + "_" + customer.PropAssetKey,
                                   slot->Parent, true, false, G::levelDataStorage->isEndlessLevel);
  slot->CustomerId = customer.CustomerId;
}

void StationCustomerItemProp::TakeAway(const Customer& customer) {
  for (CustomerItem& slot : customerItems) {
    // The child count is tested because Child(0) below needs a child to exist.
    if (slot.CustomerId != customer.CustomerId || slot.Parent->ChildCount() == 0) continue;
    Destroy(slot.Parent->Child(0));
    slot.CustomerId = kFree;
    // Frees one slot per call, matching the single slot that PutDown fills.
    return;
  }
}
