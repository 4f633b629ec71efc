// Watchers of the log beside its one hook, such as a developer's log console. Each sees every message as the hook
// does, on the thread that wrote it.
#pragma once

#include "engine/core/log.h"

namespace Log {

// Returns the id that removes it.
int AddListener(Hook listener);
void RemoveListener(int id);

}  // namespace Log
