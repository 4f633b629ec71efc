#include "events/time_limited_spa/time_limited_spa_manager.h"

#include "engine/core/not_built.h"

Task<> TimeLimitedSpaManager::CheckTimeLimitedSpaEvent() {
  NOT_BUILT();
  return {};
}

bool TimeLimitedSpaManager::IsDownloading() const {
  NOT_BUILT();
  return {};
}

std::string TimeLimitedSpaManager::currentEventBundleId() const {
  NOT_BUILT();
  return {};
}

int32_t TimeLimitedSpaManager::GetTLSManagerIndexFrom(const std::string& bundleId) const {
  NOT_BUILT();
  return {};
}
