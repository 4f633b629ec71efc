// The game's clock: the device's time, corrected by the server's, since players can set their own. Reached as G::time.
#pragma once

#include "engine/core/date_time.h"

// All counts are Unix seconds.
class TimeManager {
 public:
  static int64_t GetDeviceTime() { return WallClock::Now().UnixSeconds(); }
  int64_t NowUnixTimeStamp() const { return GetDeviceTime() + offsetTime; }
  DateTime NowDateTime() const { return WallClock::Now().AddSeconds(static_cast<double>(offsetTime)); }

  // The first synchronisation, which measures the time away since the previous run.
  void Init(int64_t newServerTime);
  void SyncTime(int64_t newServerTime, int64_t qaBufferTime = 0);
  // Notes a suspension or a loss of internet, after which the offset is kept but no longer vouched for.
  void SetLastCheck();

  bool synced = false;
  int64_t offlineDeltaTime = 0;
  int64_t now = 0;  // At the last synchronisation.
  int64_t lastCheck = 0;
  int64_t serverTime = 0;
  int64_t offsetTime = 0;
};
