// The list of special events: built on the device, checked into typed settings, refreshed once a minute and expired.
#pragma once

#include "app/signals/f.h"
#include "data/config/special_event_config.h"
#include "data/save/player_special_events.h"

// The numbers of the kinds of special event; only the spa pass and the spa rush run.
namespace SpecialEventTypes {
constexpr int32_t SpaPass = 1;
constexpr int32_t SpaRush = 2;
constexpr int32_t TlsOffer1 = 3;
constexpr int32_t TlsOffer2 = 4;
constexpr int32_t TlsOffer3 = 5;
}  // namespace SpecialEventTypes

class SpecialEventService {
 public:
  Task<> RefreshSpecialEvents() {
    NOT_BUILT();
    F::SpecialEventsRefreshed();
    return {};
  }
  void DoTick(float dtSec) { NOT_BUILT(); }
  void TryRefreshSpecialEvents() { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  void CheckIfEventsExpired() { NOT_BUILT(); }
  // The end of a saved event of that kind that started then; false before the first refresh or without a start.
  bool TryGetEventEndTime(SpecialEventType type, int64_t startTimestamp, DateTime& endTime) const {
    NOT_BUILT();
    return false;
  }
  // The running settings of that kind of event, if any.
  std::optional<SpecialEventConfig> GetEventConfigBasedOnSavedEvent(SpecialEventType type) const {
    NOT_BUILT();
    return std::nullopt;
  }
};
