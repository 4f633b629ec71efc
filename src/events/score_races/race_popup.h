// What the main windows of the dollar dash and the spa rush share: the ladder of reward rows in a scrolling list, the
// tooltip of a row's prize, and the countdown that is rebuilt once a second.
#pragma once

#include "events/score_races/race_reward_row.h"
#include "ui/hub/ui_popup.h"

class ScrollView;

class RacePopup : public UIPopup {
 public:
  // Shows one row's tooltip, hiding the others; a tap anywhere or three seconds close it.
  void ShowTooltip(Ref<BaseTooltipView> item);
  // Brings the row to the start of the list, whose content is the rows' container, as far as the list goes.
  void SnapTo(Ref<SceneObject> target);

 protected:
  void OnUpdate() override;
  virtual void UpdateTime() {}

  // Rebuilds the rows from the data, the last tier first.
  void BuildRows(const std::vector<RaceRewardRow::ViewData>& rows);
  Ref<RaceRewardRow> Row(int index) const;
  void HideTooltips(bool forceHide);
  Routine TouchAnywhereToHideTooltip();

  Ref<SceneObject> rewardsContainer;
  Ref<RaceRewardRow> prefabRewardView;
  Ref<ScrollView> scrollRect;
  FIELDS(rewardsContainer, prefabRewardView, scrollRect)

  std::vector<Ref<RaceRewardRow>> rewardViewList;
  float dtBuffer = 0;
  OptionalRef<BaseTooltipView> currentShowTooltip;
  Routine touchAnywhereRoutine;
};
