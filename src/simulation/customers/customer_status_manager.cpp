#include "simulation/customers/customer_status_manager.h"

#include "engine/core/not_built.h"

bool CustomerStatusManager::IsToolStation(StationType stationType) const {
  NOT_BUILT();
  return {};
}

bool CustomerStatusManager::IsToolStationUnlocked(StationType stationType) const {
  NOT_BUILT();
  return {};
}
