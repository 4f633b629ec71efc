// A group of decorations on the event spa's map that pops in, one piece after another, when its milestone is reached.
#pragma once

#include "engine/scene/component.h"

class TLSSagaMapMilestone : public Component {
 public:
  static constexpr Vec3 PUNCH_SCALE{1.1f, 1.1f, 1.1f};
  static constexpr float kStagger = 0.2f;
  static constexpr float kGrow = 0.35f;
  static constexpr float kSettle = 0.1f;

  std::vector<Ref<SceneObject>> objects;
  FIELDS(objects)

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};
