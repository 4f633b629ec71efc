// The time-limited spa event.
#pragma once

#include "engine/core/task.h"

class AudioClip;

class SpriteAtlas;

class TimeLimitedSpaManager {
 public:
  Ref<SpriteAtlas> tlsSpriteAsset;
  Ref<AudioClip> tlsBGMLobby;
  Ref<AudioClip> tlsBGMGameplay;
  Ref<AudioClip> tlsSFXPopup;
  bool IsDownloading() const;
  std::string currentEventBundleId() const;
  int32_t GetTLSManagerIndexFrom(const std::string& bundleId) const;
  Task<> CheckTimeLimitedSpaEvent();
};
