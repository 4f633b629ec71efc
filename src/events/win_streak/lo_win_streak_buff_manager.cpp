#include "events/win_streak/lo_win_streak_buff_manager.h"

#include "engine/core/not_built.h"

bool LOWinStreakBuffManager::IsLiveOpsAvailable() const {
  NOT_BUILT();
  return {};
}
