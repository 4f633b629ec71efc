/*
 * Builds the starting figures of a station task, with 3 hearts for both rewards, or 0 when the
 * config turns the default off.
 */
#include "meta/upgrades/station_upgrade_info.h"

#include "app/g.h"
#include "data/config/game_config.h"

StationUpgradeInfo StationUpgradeInfo::Empty() {
  constexpr float kDefaultHearts = 3;
  const PatienceReward reward{.hearts = G::gameConfig->abTestConfig.setDefaultDontRestorePatience ? 0 : kDefaultHearts};
  return {.PatienceRewardAssistance = reward, .PatienceRewardDrag = reward};
}
