// The saved spa pass and spa rush. An Id of 0 means that the event is not running.
#pragma once

#include "data/config/special_event_config.h"

ENUM(SpecialEventType, None, SpaPass, SpaRush);

struct SpaPassPlayerData {
  // 0 in an empty record; ResetEvent starts a pass at tier 1.
  int32_t CurrentTier = 0;
  std::vector<int32_t> ClaimedTiersFree;
  std::vector<int32_t> ClaimedTiersPaid;
  bool Paid = false;
  int32_t Experience = 0;
  bool NewBadge = false;
  // A copy of the config that ResetEvent was given, saved with the record, so it can be read back
  // without the config it came from.
  SpaPassConfig LastValidConfigData;
  int32_t SpaPassShownTimes = 0;
  SpecialEventType type = SpecialEventType::SpaPass;
  int64_t Id = 0;
  int64_t StartTimestamp = 0;  // Unix seconds.
  int32_t lastTierEventClaimAutoPopup = 0;
  FIELDS(CurrentTier, ClaimedTiersFree, ClaimedTiersPaid, Paid, Experience, NewBadge, LastValidConfigData,
         SpaPassShownTimes, type, Id, StartTimestamp, lastTierEventClaimAutoPopup)

  void ResetEvent(int64_t startTime, const SpaPassConfig& config);
};

// ResetEvent replaces this whole record and asks for a save itself, while the spa pass's sets its
// fields one by one and leaves the saving to its caller.
struct SpaRushPlayerData {
  SpecialEventType type = SpecialEventType::SpaRush;
  int64_t Id = 0;
  int64_t StartTimestamp = 0;  // Unix seconds.
  int64_t Points = 0;
  // Starts at 0, unlike the spa pass's, which ResetEvent sets to 1.
  int32_t CurrentTier = 0;
  int64_t PopupOpenedTimestamp = 0;
  SpaRushConfig LastValidConfigData;
  bool isStarted = false;
  FIELDS(type, Id, StartTimestamp, Points, CurrentTier, PopupOpenedTimestamp, LastValidConfigData, isStarted)

  void ResetEvent(int64_t startTime, const SpaRushConfig& config);
};

// RemoveEvent empties the record whose Id matches and leaves Finished and spaPassCycleCounter as
// they are.
struct PlayerSpecialEvents {
  std::vector<int64_t> Finished;
  SpaPassPlayerData SpaPass;
  int32_t spaPassCycleCounter = 0;
  SpaRushPlayerData SpaRush;
  FIELDS(Finished, SpaPass, spaPassCycleCounter, SpaRush)

  void RemoveEvent(int64_t id);
};

struct SpaRushTeaserData {
  bool Seen = false;
  FIELDS(Seen)
};

struct SpecialEventTeaserData {
  SpaRushTeaserData SpaRush;
  FIELDS(SpaRush)
};
