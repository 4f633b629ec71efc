// What the game server keeps of a player: the save itself, and a preview that can be read without downloading it.
#pragma once

#include "data/save/user_data.h"
#include "services/tracking/tracking_data.h"

struct CloudSaveSnapshot {
  int64_t saveTime = 0;  // Unix seconds.
  int32_t currentLastLevel = 0;
  int64_t currentGem = 0;
  int64_t currentMoney = 0;
  int32_t totalPlayTime = 0;  // Seconds.
  std::string deviceId;       // The mark of the device's login, which others may read: never the login itself.
  std::string savedAppVersion;
  std::string nakamaId;
  FIELDS(saveTime, currentLastLevel, currentGem, currentMoney, totalPlayTime, deviceId, savedAppVersion, nakamaId)
};

struct CloudSaveData {
  UserData userData;
  TrackingData trackingData;
  FIELDS(userData, trackingData)
};
