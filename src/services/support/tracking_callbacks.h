// Receives the support desk's callbacks, which its native side calls by name on the object "TrackingCallbacks", and
// raises them as events.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

class TrackingCallbacks : public Component {
 public:
  static inline Signal<const std::string&> onHSDidReceiveNotificationCount;

  void didReceiveNotificationCount(const std::string& count) { NOT_BUILT(); }
};
