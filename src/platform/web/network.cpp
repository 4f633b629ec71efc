/*
 * Holds the online flag and posts the signal only when a call really changes it; a reset goes back
 * online and drops the listeners.
 */
#include "platform/web/network.h"

#include "engine/core/frame.h"
#include "engine/core/task.h"

static bool online = true;
static const ResetHook kReset([] {
  online = true;
  Network::AvailabilityChanged().Clear();
});

bool Network::IsAvailable() { return online; }

void Network::SetAvailable(bool available) {
  if (std::exchange(online, available) != available) Post([available] { AvailabilityChanged()(available); });
}

Signal<bool>& Network::AvailabilityChanged() {
  static Signal<bool> signal;
  return signal;
}
