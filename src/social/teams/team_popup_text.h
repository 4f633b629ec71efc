// The title and line of a team message, in the player's language each time it shows. The three messages differ only
// in their copy keys.
#pragma once

#include "engine/scene/component.h"

class Text;

class TeamPopupText : public Component {
 public:
  Ref<Text> title, subTitle;
  FIELDS(title, subTitle)

 protected:
  TeamPopupText(const char* titleKey, const char* subTitleKey) : titleKey_(titleKey), subTitleKey_(subTitleKey) {}
  void OnEnabled() override;

 private:
  const char* titleKey_;
  const char* subTitleKey_;
};

// A team has been made.
class TeamCreatedPopup : public TeamPopupText {
 public:
  TeamCreatedPopup() : TeamPopupText("TeamCreatedPopupTitle", "TeamCreatedPopupSubtitle") {}
};

// Leaving a team that others stay in.
class TeamLeavePopup : public TeamPopupText {
 public:
  TeamLeavePopup() : TeamPopupText("TeamLeavePopupTitle", "TeamLeavePopupSubtitle") {}
};

// Leaving as the last member, which ends the team.
class TeamLeaveDeletePopup : public TeamPopupText {
 public:
  TeamLeaveDeletePopup() : TeamPopupText("TeamLeaveDeleteTitle", "TeamLeaveDeleteSubtitle") {}
};
