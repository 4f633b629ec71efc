#include "framework/time_manager.h"

#include "engine/core/not_built.h"

void TimeManager::Init(int64_t newServerTime) { NOT_BUILT(); }

void TimeManager::SyncTime(int64_t newServerTime, int64_t qaBufferTime) { NOT_BUILT(); }

void TimeManager::SetLastCheck() { NOT_BUILT(); }
