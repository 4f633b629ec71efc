// The pace of one kind of pet or toddler. Times are in seconds.
#pragma once

#include "engine/content/asset.h"
#include "engine/core/math.h"

class CustomerCompanionInfo : public Asset {
 public:
  std::string companionName;
  float spawnOffsetRadius = 0;
  float walkSpeed = 2;
  float runSpeed = 2.5f;
  float startRoamDelay = 3;  // From its owner sitting down.
  float effectDelay = 3;     // From reaching a station to being a nuisance there.
  float roamRadius = 5;
  float roamTime = 5;
  float roamTimeAuto = 20;        // After helping itself at a dispenser.
  float interactingAutoTime = 2;  // At the dispenser.
  float roamMinWaitTime = 1;
  float roamMaxWaitTime = 2;
  Vec3 uiPositionOffset{0};
  FIELDS(companionName, spawnOffsetRadius, walkSpeed, runSpeed, startRoamDelay, effectDelay, roamRadius, roamTime,
         roamTimeAuto, interactingAutoTime, roamMinWaitTime, roamMaxWaitTime, uiPositionOffset)
};
