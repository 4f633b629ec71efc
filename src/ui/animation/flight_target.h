// Marks the icon of a counter as the place where flights of its currency land.
#pragma once

#include "engine/scene/component.h"

// Several screens may show one counter, one over another, as the collection book's header does over the lobby's: the
// flights go to the one shown last, and back to the one below it once that goes.
class FlightTarget : public Component {
 public:
  MEMBER_ENUM(Counter, Coins, Gems, Energy, TemporaryNoAds, Stars, RestorePatience, Freeze, PlayButton);

 private:
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;
  void Apply() const;

  Counter counter = Counter::Coins;
  FIELDS(counter)
};
