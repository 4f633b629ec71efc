// Drives a customer's animator from what the customer is doing, and from the station that they are at.
#pragma once

#include "engine/scene/component.h"

class Animator;
class Customer;
class CustomerStation;
enum class StationType : int32_t;

class CustomerAnimation : public Component {
 public:
  void ResetStationParameters();
  void OnStationProgressOver(Ref<CustomerStation> station);
  void CheckingOut(int tipEarned);
  void GamePaused(bool paused);
  void SetTrigger(std::string_view trigger);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void TakePose(StationType stationType, bool on);
  std::string_view PoseAt(StationType stationType) const;
  void ShowFacialLevel(StationType stationType);

  Ref<Customer> customer;
  FIELDS(customer)

  Ref<Animator> animator;
  std::map<StationType, std::string> tlsPoses;  // The event spa names the poses of its own stations.
};
