/*
 * Derives the clock's offset from a server time and measures the seconds since the last check, a
 * moment that SetLastCheck also stores in the user data for Init to pick up.
 */
#include "framework/time_manager.h"

#include "app/g.h"
#include "app/parameter.h"
#include "data/save/user_data.h"

void TimeManager::Init(int64_t newServerTime) {
  // Must come before SyncTime, which measures the absence from lastCheck and then overwrites it.
  // The user data must be loaded by then.
  lastCheck = G::userData->lastPlayedTime;
  SyncTime(newServerTime);
}

void TimeManager::SyncTime(int64_t newServerTime, int64_t qaBufferTime) {
  serverTime = now = newServerTime;
  // With a server time of 1000 and a device time of 940 the offset is 60, which NowUnixTimeStamp()
  // adds to later device times.
  offsetTime = newServerTime - GetDeviceTime();
  if (lastCheck != 0) offlineDeltaTime = std::abs(newServerTime - lastCheck) + qaBufferTime;
  lastCheck = newServerTime;
  synced = true;
}

void TimeManager::SetLastCheck() {
  lastCheck = G::userData->lastPlayedTime = NowUnixTimeStamp();
  if (!Parameter::BYPASS_SERVER) synced = false;
}
