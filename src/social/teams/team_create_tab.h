// The form that makes a team: its name, description and badge, checked before anything is made.
#pragma once

#include "social/teams/team_records.h"
#include "ui/tabs/tab_element.h"

class CustomButton;
class Image;
class TeamChooseBadgeView;
class TeamsMainView;
class TextInput;
class YesNoPopup;

class TeamCreateTab : public TabElementWithCanvas {
 public:
  Task<> OnCreateClicked();
  void SetChooseBadgeState(bool state);
  void OnAcceptBadge();
  // What the alert says of the first thing that the request lacks, or empty: the same English words in every language.
  static constexpr const char* kNoBadge = "Please select a badge for your team!";
  static constexpr const char* kNoDescription = "Please fill out a description for your team!";
  static constexpr const char* kNoName = "Please fill out a name for your team!";
  static std::string RequestProblem(const CreateTeamRequest& request);

  Ref<CustomButton> createButton, chooseBadgeButton, closeChooseBadgeButton, acceptBadgeButton;
  Ref<SceneObject> loaderObject;
  Ref<TextInput> teamNameInput, teamDescriptionInput;
  Ref<Image> teamBadgeIcon;
  Ref<YesNoPopup> yesNoPopup;
  Ref<TeamsMainView> mainView;
  Ref<TeamChooseBadgeView> chooseBadgeView;
  FIELDS(createButton, chooseBadgeButton, closeChooseBadgeButton, acceptBadgeButton, loaderObject, teamNameInput,
         teamDescriptionInput, teamBadgeIcon, yesNoPopup, mainView, chooseBadgeView)

  CreateTeamRequest createTeamRequest;
  int currentBadgeId = 0;  // Accepted.

 protected:
  Task<> SetActiveInternal(bool state, CancellationToken token) override;

 private:
  void OnCreated() override;
  void ShowAcceptedBadge();
};
