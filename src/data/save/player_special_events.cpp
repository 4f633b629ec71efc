/*
 * Starts an event by writing the config's id and the start time into its saved record, and ends
 * one by putting back a default record, whose Id is 0.
 */
#include "data/save/player_special_events.h"

#include "app/g.h"

void SpaPassPlayerData::ResetEvent(int64_t startTime, const SpaPassConfig& config) {
  Id = config.Config.Id;
  StartTimestamp = startTime;
  ClaimedTiersFree.clear();
  ClaimedTiersPaid.clear();
  Experience = 0;
  LastValidConfigData = config;
  CurrentTier = 1;
  NewBadge = false;
}

// Fields not named here, such as Points and CurrentTier, return to their defaults.
void SpaRushPlayerData::ResetEvent(int64_t startTime, const SpaRushConfig& config) {
  *this = {.Id = config.Config.Id, .StartTimestamp = startTime, .LastValidConfigData = config, .isStarted = true};
  G::Save(false);
}

void PlayerSpecialEvents::RemoveEvent(int64_t id) {
  if (SpaPass.Id == id) SpaPass = {};
  if (SpaRush.Id == id) SpaRush = {};
}
