#include "platform/web/network.h"

#include "engine/core/not_built.h"

bool Network::IsAvailable() {
  NOT_BUILT();
  return {};
}

void Network::SetAvailable(bool available) { NOT_BUILT(); }

auto Network::AvailabilityChanged() -> Signal<bool>& {
  NOT_BUILT();
  static Signal<bool> none{};
  return none;
}
