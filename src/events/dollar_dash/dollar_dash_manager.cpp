#include "events/dollar_dash/dollar_dash_manager.h"

#include "engine/core/not_built.h"

bool DollarDashManager::IsLiveOpsAvailable() const {
  NOT_BUILT();
  return {};
}

void DollarDashManager::DebugSetCurrentEventEnd(int64_t endTime) { NOT_BUILT(); }

Task<> DollarDashManager::OnFinishDownloadBundle() {
  NOT_BUILT();
  return {};
}
