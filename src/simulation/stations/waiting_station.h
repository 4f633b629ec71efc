// A seat where a customer waits for a treatment.
#pragma once

#include "simulation/stations/seat_station.h"

class WaitingStation : public SeatStation {
 public:
  Ref<SceneObject> customerInteractionPosition;  // Where the customer stands to sit down and to leave.
  FIELDS(customerInteractionPosition)

  bool IsOccupied = false;  // From when the seat is handed out, before the customer gets there.
  bool IsOccupiedCustomerCompanion = false;

  ::StationType StationType() const override { return ::StationType::Waiting; }
  Ref<IWaitingStationInfo> StationInfo() const { return Info().As<IWaitingStationInfo>(); }
  Ref<SceneObject> CustomerInteractionPosition() const { return customerInteractionPosition; }

  // A request for an item shows once the level's clock has reached requestTime.
  Task<> AssignCustomer(Ref<::Customer> customer, float requestTime);
  void UnassignCustomer();
  bool AssistantArrived(Ref<::Assistant> assistant, bool ignoreInteractionStation) override;
  void RequestItem() override;
  void DeliverItemToCustomer() override;
  // Advances an assistance; true while it runs.
  bool AssistUpdate(float duration);

 protected:
  void OnUpdate() override;

 private:
  // One frame of a chore; true once it is done.
  bool Work(float duration);
};
