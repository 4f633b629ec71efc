// A win streak popup whose reward tooltips open one at a time and put themselves away after a touch, or after a
// few seconds left alone.
#pragma once

#include "ui/hub/ui_popup.h"

class BaseTooltipView;

class RewardTooltipPopup : public UIPopup {
 public:
  // Hides every other tooltip at once and shows this one.
  void ShowTooltip(const Ref<BaseTooltipView>& tooltipToShow);

 protected:
  // Puts every tooltip away, as a window comes over the popup.
  void HideTooltips();
  // The popup's tooltips, so that opening one can close the others.
  virtual std::vector<Ref<BaseTooltipView>> Tooltips() const { return {}; }

 private:
  Routine TouchAnywhereToHide();

  OptionalRef<BaseTooltipView> currentShowTooltip;
  Routine touchAnywhereRoutine;
};
