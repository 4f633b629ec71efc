// The warning that a customer with a trait comes next.
#pragma once

#include "engine/core/fields.h"

ENUM(CustomerStatusSpawnWarningType, UI, SFX);

struct CustomerStatusSpawnWarningWrapper {
  CustomerStatusSpawnWarningType type{};
  std::string statusName;
  bool warningShown = false;
};
