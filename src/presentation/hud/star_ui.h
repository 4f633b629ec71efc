// A star on a goal bar.
#pragma once

#include "engine/scene/component.h"

class StarUI : public Component {
 public:
  bool Activated = false;
  int32_t Goal = 0;

  void SetUp(int32_t goal);
  void ActivateStar(bool isActive);

 private:
  Ref<SceneObject> starEmpty, starFilled;
  FIELDS(starEmpty, starFilled)
};
