#include "events/win_streak/lo_win_streak_manager.h"

#include "engine/core/not_built.h"

bool LOWinStreakManager::IsLiveOpsAvailable() const {
  NOT_BUILT();
  return {};
}

bool LOWinStreakManager::HasDoneFTUE() const {
  NOT_BUILT();
  return {};
}

Task<> LOWinStreakManager::OnFinishDownloadBundle() {
  NOT_BUILT();
  return {};
}
