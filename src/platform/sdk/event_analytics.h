// The named-event half of the analytics and crash-reporting kit: events by name with text parameters. The desktop
// stand-in writes each to the analytics file and keeps it for the live-ops service, to which the tracking manager
// delivers the waiting events in batches.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace EventAnalytics {

using Parameters = std::vector<std::pair<std::string, std::string>>;

struct NamedEvent {
  std::string name;
  int64_t timeSeconds = 0;  // Unix seconds by the device clock.
  Parameters parameters;
};

void LogEvent(const std::string& name, const Parameters& parameters);
void SetUserId(const std::string& userId);
// While off, events are dropped, as the real kit does.
void SetCollectionEnabled(bool enabled);

// Hands over the events that wait for delivery, oldest first, and forgets them.
std::vector<NamedEvent> TakeUndelivered();
// Puts events whose delivery failed back in front of the newer ones. The oldest are dropped past a bound, so that a
// long time offline cannot grow the queue without end.
void ReturnUndelivered(std::vector<NamedEvent> events);
inline constexpr size_t kMaxUndelivered = 2000;

}  // namespace EventAnalytics
