// The social network's login and friends (Zoq::Facebook).
#pragma once

#include "engine/core/task.h"
class FacebookManager {
 public:
  void InitFacebookSDK(std::function<void()> onComplete) { NOT_BUILT(); }
  bool processingFB = false;
};
