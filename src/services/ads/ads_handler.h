// Starts the advert kit.
#pragma once

#include "engine/core/task.h"
#include "platform/sdk/sdks.h"

class Main;

class AdsHandler {
 public:
  void Init(Ref<Main> main) { NOT_BUILT(); }
  void InitAds() { NOT_BUILT(); }
  bool IsMaxInitialized() const { return AdvertSdk::IsInitialized(); }
  void ShowPrivacySettings() { NOT_BUILT(); }
};
