// The daily income's stall on the event spa's map: claimable with its dot and glow, or counting down to the next claim.
#pragma once

#include "engine/scene/component.h"

class AlertView;
class CustomButton;
class Image;
class Text;

class TimeLimitedSpaDailyIncomeView : public Component {
 public:
  Ref<SceneObject> rootClaimable;
  Ref<SceneObject> rootCooldown;
  OptionalRef<SceneObject> rootNotif;
  OptionalRef<SceneObject> rootGlow;
  OptionalRef<Image> imgRewards;
  OptionalRef<Image> imgCoin;
  Ref<Text> txtClaim;
  Ref<Text> txtTimer;
  Ref<CustomButton> button;
  // Says what opens the income, should the stall be tapped before it is open.
  Ref<AlertView> floatingTextView;
  FIELDS(rootClaimable, rootCooldown, rootNotif, rootGlow, imgRewards, imgCoin, txtClaim, txtTimer, button,
         floatingTextView)

  void Setup();
  void RefreshState(bool checkUnlock);
  void RefreshTimerText();
  void OnClick();

 protected:
  void OnUpdate() override;

 private:
  bool initialized = false;
  bool isStateClaimable = false;
};
