// A row of the team list: a team's badge, name, description and members, and the button that joins it.
#pragma once

#include "ui/lists/cell.h"

class CustomButton;
class Image;
class Text;

class TeamEntryView : public ListCell {
 public:
  void RenderBadge(const std::string& badgeId);

  Ref<Text> Description, Name, MemberCount;
  Ref<Image> Badge;
  Ref<CustomButton> JoinButton;
  Ref<Text> JoinButtonLabel;
  Ref<SceneObject> JoinButtonGroup;
  FIELDS(Description, Name, MemberCount, Badge, JoinButton, JoinButtonLabel, JoinButtonGroup)

 private:
  void OnEnabled() override;
};
