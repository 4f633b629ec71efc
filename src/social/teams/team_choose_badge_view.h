// The chooser of a new team's badge: one button for each slot of its layout, the chosen one marked.
#pragma once

#include "engine/scene/component.h"

class TeamBadgeView;

class TeamChooseBadgeView : public Component {
 public:
  // Makes the badges once, however often it is called.
  Task<> LoadBadges();
  Task<> CreateBadge(int badgeId);
  // Marks the badge that the tab has accepted.
  Task<> Setup(int currentBadgeId);
  void OnBadgeClicked(int badgeId);
  void UpdateSelectedBadge();
  int GetSelectedBadgeId() const { return selectedBadgeId; }

  std::vector<Ref<SceneObject>> holders;  // One a badge, in badge order.
  FIELDS(holders)

  std::vector<Ref<TeamBadgeView>> badgeViews;
  bool badgesLoaded = false;
  int selectedBadgeId = 0;

 private:
  void OnCreated() override;

  std::optional<Task<>> loadingBadges_;
};
