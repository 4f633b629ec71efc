// Marks the icon of a counter as the place to which its currency flies: <Image component="FlightTarget"
// counter="Gems"/>.
#pragma once

#include "engine/scene/component.h"

class FlightTarget : public Component {
 public:
  MEMBER_ENUM(Counter, Coins, Gems, Energy, TemporaryNoAds, Stars, RestorePatience, Freeze, PlayButton);

 private:
  void OnStart() override;

  Counter counter = Counter::Coins;
  FIELDS(counter)
};
