// One badge that a new team may wear, in the chooser of the create tab.
#pragma once

#include "engine/scene/component.h"

class CustomButton;
class Image;

class TeamBadgeView : public Component {
 public:
  Task<> Setup(int badgeId);
  void SetSelected(int selectedBadgeId);

  Ref<Image> badgeIcon;
  Ref<SceneObject> selectedPanel;
  Ref<CustomButton> Button;
  FIELDS(badgeIcon, selectedPanel, Button)

  int id = 0;
};
