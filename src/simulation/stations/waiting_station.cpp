#include "simulation/stations/waiting_station.h"

#include "engine/core/not_built.h"

Task<> WaitingStation::AssignCustomer(Ref<::Customer> customer, float requestTime) {
  NOT_BUILT();
  return {};
}

void WaitingStation::UnassignCustomer() { NOT_BUILT(); }

bool WaitingStation::AssistantArrived(Ref<::Assistant> assistant, bool ignoreInteractionStation) {
  NOT_BUILT();
  return {};
}

void WaitingStation::RequestItem() { NOT_BUILT(); }

void WaitingStation::DeliverItemToCustomer() { NOT_BUILT(); }

bool WaitingStation::AssistUpdate(float duration) {
  NOT_BUILT();
  return {};
}

void WaitingStation::OnUpdate() { NOT_BUILT(); }

bool WaitingStation::Work(float duration) {
  NOT_BUILT();
  return {};
}
