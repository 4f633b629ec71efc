// One picture that a player may choose for their profile.
#pragma once

#include "engine/scene/component.h"

class CustomButton;
class Image;

class ProfilePictureView : public Component {
 public:
  void SetSelected(bool state);

  Ref<CustomButton> Button;
  Ref<Image> Picture;
  Ref<SceneObject> selectionObject;
  FIELDS(Button, Picture, selectionObject)
};
