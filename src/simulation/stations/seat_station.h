// What treatment stations and waiting seats share: a customer who sits there, and an assistant who comes to help.
#pragma once

#include "simulation/stations/station.h"

class Customer;

class SeatStation : public Station {
 public:
  Ref<SceneObject> customerPosition;
  OptionalRef<::Assistant> Assistant;
  OptionalRef<::Customer> Customer;
  FIELDS(customerPosition, Assistant, Customer)

  bool HasAssistUI = false;
  int lastCustomerId = 0;

  Ref<SceneObject> CustomerPosition() const { return customerPosition; }
  bool HasCustomer() const { return bool(Customer); }
  ItemType RequestedItem() const;
  bool IsCustomerDistractedByToddler() const;

  // False when the assistant has nothing to do here now. A null assistant releases the station.
  virtual bool AssistantArrived(Ref<::Assistant> assistant, bool ignoreInteractionStation) = 0;
  virtual void RequestItem() = 0;
  virtual void DeliverItemToCustomer() = 0;
  // Hands over what the customer asks for, if it is carried.
  bool TryDeliverCarriedItem();

 protected:
  static constexpr float kWakeUpSeconds = 0.5f;
  static constexpr const char* kCleaningIcon = "icon_cleaning";

  void OnStart() override;
  virtual void ShowTag(const std::string& tag, bool shown);
  virtual void HideAllTags();

  void Seat(Ref<::Customer> customer);
  bool IsAssistantAtWork() const { return Assistant && AssistProgress >= 0; }
  // False while the customer is still thinking over a changed request.
  bool CanTakeDelivery() const;
  // The like and the signal that a delivery earns.
  void AcknowledgeDelivery();
  void LetCustomerChangeMind();
  void HideIcon(const std::string& icon);
  float LeftDirtCleanupDuration();
  float CompanionCleanupDuration();
  void FinishCleanUp(const std::string& tag);
  void SolvePet();
  void SolveToddler();
};
