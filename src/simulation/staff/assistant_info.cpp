#include "simulation/staff/assistant_info.h"

#include "engine/core/not_built.h"

bool AssistantInfo::CanAttend(StationType type) const {
  NOT_BUILT();
  return {};
}
