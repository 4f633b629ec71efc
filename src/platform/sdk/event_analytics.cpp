/*
 * Records each named event twice: as a line for AnalyticsSink and as an entry in a bounded queue
 * in memory. A sender empties the queue with TakeUndelivered and, when delivery fails, must hand
 * the batch back through ReturnUndelivered, since the queue no longer holds it.
 */
#include "platform/sdk/event_analytics.h"

#include <deque>

#include "engine/core/date_time.h"
#include "engine/core/frame.h"
#include "engine/core/json.h"
#include "platform/sdk/analytics_sink.h"

namespace EventAnalytics {
namespace {

constexpr const char* kKit = "events";

struct State {
  std::string userId;
  bool collectionEnabled = true;
  std::deque<NamedEvent> undelivered;
};
State state;
const ResetHook kReset = ResetHook::For(state);

void DropOldest() {
  while (state.undelivered.size() > kMaxUndelivered) state.undelivered.pop_front();
}

}  // namespace

void LogEvent(const std::string& name, const Parameters& parameters) {
  if (!state.collectionEnabled) return;
  NamedEvent event{.name = name, .timeSeconds = WallClock::Now().UnixSeconds(), .parameters = parameters};
  Json params = Json::Map();
  for (const auto& [key, value] : parameters) params.Set(key, Json(value));
  AnalyticsSink::Write(kKit, Json::Map({{"event", Json(name)}, {"user_id", Json(state.userId)}, {"params", params}}));
  state.undelivered.push_back(std::move(event));
  DropOldest();
}

void SetUserId(const std::string& userId) { state.userId = userId; }

// Gates new events only; those already queued can still be taken and delivered.
void SetCollectionEnabled(bool enabled) { state.collectionEnabled = enabled; }

std::vector<NamedEvent> TakeUndelivered() {
  std::vector<NamedEvent> events(std::make_move_iterator(state.undelivered.begin()),
                                 std::make_move_iterator(state.undelivered.end()));
  state.undelivered.clear();
  return events;
}

void ReturnUndelivered(std::vector<NamedEvent> events) {
  // What was logged during the failed delivery is newer, so inserting in front keeps the order.
  // With 1500 returned before 700 new ones, DropOldest then removes the first 200 of the returned.
  state.undelivered.insert(state.undelivered.begin(), std::make_move_iterator(events.begin()),
                           std::make_move_iterator(events.end()));
  DropOldest();
}

}  // namespace EventAnalytics
