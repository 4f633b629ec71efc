// Whether the device is online. While it is not, every web request fails, those to the embedded server too.
#pragma once

#include "engine/core/signal.h"

namespace Network {

bool IsAvailable();
// The driver's aeroplane mode.
void SetAvailable(bool available);
// Fires on the frame after a change.
Signal<bool>& AvailabilityChanged();

}  // namespace Network
