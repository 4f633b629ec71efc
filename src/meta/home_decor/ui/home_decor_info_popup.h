// How a room works: decorate its slots, finish the mandatory ones, and the extra ones pay gems; with the room's
// progress and what finishing it pays.
#pragma once

#include "data/save/home_decor_data.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class RewardTooltipView;
class Text;

class HomeDecorInfoPopup : public UIPopup, public IIsUiOpenAgent {
 public:
  void Setup(HouseInfoData infoData);
  bool IsOpen(const std::string& address) const override;
  bool CanMatch(const std::string& address) const override;
  void OnBtnCloseClicked();
  void OnRewardInfoButtonPressed();

  Ref<Text> txtTitle, txtStep1, txtStep2, txtStep3, txtRoomName, txtRoomProgress;
  Ref<Image> imgProgressBar;
  Ref<RewardTooltipView> rewardTooltipView;
  Ref<CustomButton> btnClose, rewardInfoButton;
  Ref<SceneObject> rewardIcon;
  FIELDS(txtTitle, txtStep1, txtStep2, txtStep3, txtRoomName, txtRoomProgress, imgProgressBar, rewardTooltipView,
         btnClose, rewardInfoButton, rewardIcon)

 private:
  Task<> HideTooltipLater(int generation);
  int touchAnywhereRoutine = 0;  // Each press starts a new routine; an older one ends without hiding.
};
