// Starts the platform and holds its handlers.
#pragma once

#include "engine/core/task.h"

class GameSupport {
 public:
  std::shared_ptr<class NativeWrapper> nativeWrapper;
  std::shared_ptr<class TrackingHandler> trackingHandler;
  std::shared_ptr<class SocialHandler> socialHandler;
};
