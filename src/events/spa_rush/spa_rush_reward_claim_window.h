// Shows what a claimed race milestone of at most one reward gave, granted before it opens; the claim button hands the
// rewards over to the lobby's counters, then any completed item parts and a waiting card chest follow. The dollar
// dash's claim window is this one without the gift.
#pragma once

#include "commerce/currency/player_currency.h"
#include "ui/hub/ui_popup.h"

class Animator;
class CustomButton;
class Image;
class Text;

class SpaRushRewardClaimWindow : public UIPopup {
 public:
  // The gift of the tier shows only with showBox.
  Task<> SetUp(int tierIndex, std::vector<PlayerCurrency> rewards, bool showBox);
  Task<> OnClose();

 protected:
  void OnCreated() override;
  // The source that the item parts completed by these rewards are told under.
  virtual const char* ItemPartSource() const { return "spa_rush"; }

 private:
  OptionalRef<Animator> animator;
  Ref<CustomButton> claimButton;
  Ref<SceneObject> rewardContainer;
  OptionalRef<Image> gift;
  Ref<Text> txtTitle, txtSubtitle, txtDescription, txtTapToContinue;
  FIELDS(animator, claimButton, rewardContainer, gift, txtTitle, txtSubtitle, txtDescription, txtTapToContinue)

  std::vector<PlayerCurrency> rewardsContainers;
};
