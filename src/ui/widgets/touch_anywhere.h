// How a tooltip knows to close: the first press and release anywhere, or its time running out, whichever comes first.
#pragma once

#include "engine/core/task.h"

namespace TouchAnywhere {

// Ends once the pointer has gone down and up again, or the seconds have passed while it stayed up.
Task<> WaitForTapOrTimeout(float seconds);

}  // namespace TouchAnywhere
