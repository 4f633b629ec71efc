// The small widget that shows the player's lives.
#pragma once

#include "engine/scene/component.h"

class EnergyDisplayUI : public Component {
 public:
  struct Data {
    int64_t Energy = 0;
    int64_t MaxEnergy = 0;
    DateTime RefillTime;
    DateTime InfiniteEnergy;
  };

  void SetUp(const Data& data) { NOT_BUILT(); }
  // One of the triggers "Decrease", "Increase" and "InfiniteEnergy".
  void PlayAnimation(const std::string& trigger) { NOT_BUILT(); }

  Ref<class CustomButton> infoButton;
  FIELDS(infoButton)
};
