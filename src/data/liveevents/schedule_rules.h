// What live ops and weekly sales do alike: naming, joining and leaving an occurrence, and choosing a segment.
#pragma once

#include "data/liveevents/live_event_manager.h"
#include "data/save/live_event_records.h"

namespace ScheduleRules {

int64_t Now();
const LiveEventConfig& Config();
ScheduledLiveEventData& Saved(LiveOpsType type);
ScheduledLiveEventData& Saved(ScheduledOfferType type);
bool IsInIdleLobby();

// Enters the player into the entry's occurrence, for its window or for a personal one.
void Join(ScheduledLiveEventData& saved, std::string_view typeName, const LiveEventScheduleConfig& entry);
// True when the player's window has just run out, in which case it is cleared.
bool EndIfExpired(ScheduledLiveEventData& saved);
// An entry that starts now.
LiveEventManager::Schedule DebugEntry(std::string_view kind, std::string typeName, int64_t duration, std::string theme);

inline std::string OccurrenceId(std::string_view name, int64_t startTime) {
  return fmt::format("{}_{}", name, startTime);
}

template <class Type>
LiveEventManager::Schedule EntryOf(const std::map<Type, LiveEventManager::Schedule>& schedule, Type type) {
  const auto found = schedule.find(type);
  return found != schedule.end() ? found->second : nullptr;
}

template <class Type>
std::string OccurrenceIdOf(const std::map<Type, LiveEventManager::Schedule>& schedule, Type type) {
  const auto entry = EntryOf(schedule, type);
  return entry ? OccurrenceId(EnumName(type), entry->startTimeInSec) : "null";
}

template <class Type>
std::vector<Type> TypesOf(const std::map<Type, LiveEventManager::Schedule>& schedule) {
  std::vector<Type> types;
  for (const auto& [type, entry] : schedule) types.push_back(type);
  return types;
}

// The index of the first threshold above the value, else the number of thresholds.
template <class Number>
int SegmentOf(Number value, const std::vector<Number>& thresholds) {
  return std::ranges::find_if(thresholds, [value](Number threshold) { return threshold > value; }) - thresholds.begin();
}

}  // namespace ScheduleRules
