/*
 * Shows and removes the warning figure at the entrance, one at a time; the other markers add no
 * behavior of their own.
 */
#include "simulation/customers/location_markers.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "simulation/customers/customer_status_object.h"

REGISTER_CLASS(CustomerEntry, Component);
REGISTER_CLASS(CustomerExit, Component);
REGISTER_CLASS(CustomerStatusSpawnWarningPosition, Component);
REGISTER_CLASS(VIPStage, Component);
REGISTER_CLASS(CustomerStatusSpawnWarningObject, Component);

void CustomerStatusSpawnWarningObject::Show(const std::string& statusName) {
  Reset();
  // Any other status shows nothing, though the previous warning is already gone.
  if (statusName == StatusName::kSmelly) currentWarningObject = Clone(smellyPrefab, Owner());
}

// The field is emptied as the object is destroyed, so it never keeps a dead figure.
void CustomerStatusSpawnWarningObject::Reset() { Destroy(std::exchange(currentWarningObject, nullptr)); }
