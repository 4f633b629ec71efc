#include "simulation/stations/station_customer_item_prop.h"

#include "engine/core/not_built.h"

void StationCustomerItemProp::OnCustomerStationAssignmentChanged(Ref<Customer> customer, Ref<Station> usedStation,
                                                                 bool assigned) {
  NOT_BUILT();
}

void StationCustomerItemProp::OnCreated() { NOT_BUILT(); }

void StationCustomerItemProp::OnDestroyed() { NOT_BUILT(); }

void StationCustomerItemProp::PutDown(const Customer& customer) { NOT_BUILT(); }

void StationCustomerItemProp::TakeAway(const Customer& customer) { NOT_BUILT(); }
