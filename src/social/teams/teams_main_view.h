// The teams window: the player's team banner over five tabs (the teams to join, the form that makes one, the team's
// members, its info and the other teams), the first-visit and welcome messages, and the profile that a player must
// make before anything else.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class ProfileCreateEditWindow;
class TabOrchestrator;
class TeamBannerView;
class YesNoPopup;

class TeamsMainView : public UIPopup {
 public:
  // The value is the tab's place in the orchestrator.
  enum class Tab { List = 0, Create = 1, MyTeamMembers = 2, MyTeamInfo = 3, MyTeamOtherTeams = 4 };

  // On the player's team's members, or on the teams to join.
  Task<> Open();
  Task<> Open(Tab tab);
  Task<> Render();
  void OnClose();
  // The welcome to teams after the first create or join; ends when any of its buttons is pressed.
  Task<> ShowFirstJoinCreateTutorial();
  // A closed team takes a request to join rather than the player; ends when its button is pressed.
  Task<> ShowJoinRequested();

  Ref<CustomButton> closeButton;
  Ref<SceneObject> loading;
  Ref<TabOrchestrator> tabOrchestrator;
  Ref<TeamBannerView> teamBannerView;
  Ref<ProfileCreateEditWindow> profileEdit;
  Ref<YesNoPopup> tutorialWelcome, tutorialJoin, joinRequested;
  Ref<SceneObject> exitButton, haveJoinReward, dontHaveJoinReward;
  std::vector<Ref<SceneObject>> objectsWhenInTeam, objectsWhenNotInTeam;
  FIELDS(closeButton, loading, tabOrchestrator, teamBannerView, profileEdit, tutorialWelcome, tutorialJoin,
         joinRequested, exitButton, haveJoinReward, dontHaveJoinReward, objectsWhenInTeam, objectsWhenNotInTeam)

 private:
  void OnCreated() override;
  // The tab by team state when none is given.
  Task<> ShowAndRefresh(std::optional<Tab> tab);
  Task<> Refresh(std::optional<Tab> tab);
};
