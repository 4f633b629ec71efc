// The places in a room that matter to customers. Each room has one of each.
#pragma once

#include "engine/scene/component.h"

class CustomerEntry : public Component {};
class CustomerExit : public Component {};
class CustomerStatusSpawnWarningPosition : public Component {};

// Where VIPs take a bow, and owners call their companions, on the way out.
class VIPStage : public Component {
 public:
  float radius = 0.5f;
  FIELDS(radius)
};

// Announces at the entrance who is about to come in. A room may go without.
class CustomerStatusSpawnWarningObject : public Component {
 public:
  void Show(const std::string& statusName);
  void Reset();

 private:
  Ref<SceneObject> smellyPrefab;
  OptionalRef<SceneObject> currentWarningObject;
  FIELDS(smellyPrefab, currentWarningObject)
};
