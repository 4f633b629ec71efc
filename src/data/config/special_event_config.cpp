#include "data/config/special_event_config.h"

#include "engine/core/not_built.h"

auto SpaPassConfigData::GetDefault() -> SpaPassConfigData {
  NOT_BUILT();
  return {};
}
