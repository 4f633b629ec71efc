// The social network's login and friends (Zoq::Facebook).
#pragma once

#include "engine/core/task.h"
class FacebookManager {
 public:
  void InitFacebookSDK(std::function<void()> onComplete) { NOT_BUILT(); }
  void SetAdvertiserTrackingEnabled(bool enabled) { NOT_BUILT(); }
  void LogAppEvent(const std::string& name, std::optional<float> value,
                   const std::vector<std::pair<std::string, std::string>>& parameters) {
    NOT_BUILT();
  }
  bool processingFB = false;
};
