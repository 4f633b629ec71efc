// A button that plays a rewarded video, or is grey and shows how long until it can.
#pragma once

#include "engine/scene/component.h"

class AdButton : public Component {
 public:
  void SetStateActive(bool active);
  void SetAnimatorTrigger(std::string_view trigger);

  Ref<class CustomButton> button;
  Ref<class Text> textTimer;

 private:
  Ref<SceneObject> rootTimer;
  Ref<class Image> imageBg;
  OptionalRef<class Animator> animator;
  FIELDS(button, textTimer, rootTimer, imageBg, animator)
};
