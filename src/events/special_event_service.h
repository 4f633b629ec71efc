// The list of special events: built on the device, checked into typed settings, refreshed once a minute and expired.
#pragma once

#include "data/config/special_event_config.h"
#include "data/save/player_special_events.h"
#include "engine/core/task.h"

// The numbers of the kinds of special event; only the spa pass and the spa rush run.
namespace SpecialEventTypes {
constexpr int32_t SpaPass = 1;
constexpr int32_t SpaRush = 2;
constexpr int32_t TlsOffer1 = 3;
constexpr int32_t TlsOffer2 = 4;
constexpr int32_t TlsOffer3 = 5;
}  // namespace SpecialEventTypes

// One entry of the list, with its settings as JSON text.
struct SpecialEvent {
  int64_t Id = 0;
  int32_t Type = 0;
  DateTime ValidUntil;
  std::string Data;
};

// The list has the shape of a server's answer, although the device builds it itself.
struct GetSpecialEventsRequest {
  TimeSpan UtcOffset;
};

struct GetSpecialEventsResponse {
  std::vector<SpecialEvent> SpecialEvents;
};

struct SpecialEventsConfig {
  std::optional<SpaPassConfig> SpaPass;
  std::optional<SpaRushConfig> SpaRush;
};

struct SpecialEventsConfigs {
  std::optional<SpecialEventsConfig> Config;  // None until the first refresh.
  DateTime LastUpdated;
};

class SpecialEventService {
 public:
  static constexpr int64_t kSpaPassEventId = 21;
  static constexpr int64_t kSpaRushEventId = 18;

  // Called on every fixed step; expires and refreshes once a second.
  void DoTick(float dtSec);
  void CheckIfEventsExpired();
  // Refreshes when a minute has passed since the last refresh began.
  void TryRefreshSpecialEvents();
  // The end of a saved event of that kind that started then: the earlier of its start plus its duration and the
  // list's limit. False before the first refresh or without a start.
  bool TryGetEventEndTime(SpecialEventType type, int64_t startTimestamp, DateTime& endTime) const;
  void OnPlayerDataLoaded();
  Task<> RefreshSpecialEvents();
  SpecialEventsConfig ValidateEventResponse(const std::vector<SpecialEvent>& specialEvents) const;
  // The running settings of that kind of event, if any.
  std::optional<SpecialEventConfig> GetEventConfigBasedOnSavedEvent(SpecialEventType type) const;
  std::optional<GetSpecialEventsResponse> LoadEvents() const;

  SpecialEventsConfigs EventConfigs;

 private:
  TimeSpan specialEventRefreshTimeoutInMin = TimeSpan::FromMinutes(1);
  bool dataLoaded = false;
  DateTime lastSpecialEventRefreshTime;
  float dtBuff = 0;
};
