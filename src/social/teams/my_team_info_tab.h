// The player's team's info, and the button that leaves it after a question.
#pragma once

#include "ui/tabs/tab_element.h"

class CustomButton;
class TeamInfoView;
class TeamsMainView;
class Text;
class YesNoPopup;

class MyTeamInfoTab : public TabElementWithCanvas {
 public:
  // Sends no leave if the player answers no; a failed leave is logged and not passed on.
  Task<> LeaveFlow();

  Ref<TeamInfoView> infoView;
  Ref<CustomButton> leaveTeam;
  Ref<Text> leaveTeamButtonLabel;
  Ref<TeamsMainView> mainView;
  // LeaveFlow shows one of the two: areYouSureDelete when the player is the last member, else
  // areYouSure.
  Ref<YesNoPopup> areYouSure, areYouSureDelete;
  Ref<SceneObject> loading;
  FIELDS(infoView, leaveTeam, leaveTeamButtonLabel, mainView, areYouSure, areYouSureDelete, loading)

 protected:
  Task<> SetActiveInternal(bool state, CancellationToken token) override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
};
