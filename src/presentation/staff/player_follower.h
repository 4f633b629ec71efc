// The base of widgets that stay with the heroine.
#pragma once

#include "engine/scene/component.h"

class Assistant;

class PlayerFollower : public Component {
 public:
  void OnPlayerSpawned(Ref<Assistant> spawned);

 private:
  void OnLateUpdate() override;

  Ref<SceneObject> player;
};
