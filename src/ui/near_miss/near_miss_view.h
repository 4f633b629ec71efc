// The ways to pay for a continue: an item or gems on one side, a video on the other.
#pragma once

#include "engine/scene/component.h"
#include "meta/saga/level_info_data.h"
#include "simulation/level/win_condition.h"

class CustomButton;
class Image;
class NearMissWindow;
class Text;

class NearMissView : public Component {
 public:
  void Setup(LevelInfoData levelInfo, WinType failed, bool isTutorial);

 protected:
  virtual void ShowRewards() {}

  Ref<Text> textDescRootGems, textDescRootRV;

 private:
  void OnCreated() override;
  void ShowPrice();
  void OnWatchRV();
  void OnBuy();
  Ref<NearMissWindow> Window() const;

  Ref<SceneObject> rootRV, rootGems, costTokensPanel, tokenCountPanel, costGemsPanel;
  Ref<Text> nearMissText, costGems, currentCountTokens;
  Ref<Image> imgIconRootRV, imgIconRootGems;
  Ref<CustomButton> watchRV, buyGems, buyTokens;
  FIELDS(textDescRootGems, textDescRootRV, rootRV, rootGems, costTokensPanel, tokenCountPanel, costGemsPanel,
         nearMissText, costGems, currentCountTokens, imgIconRootRV, imgIconRootGems, watchRV, buyGems, buyTokens)

  LevelInfoData levelInfoData;
  WinType winType{};
};

// For a failed objective: it sells customers.
class NearMissConditionView : public NearMissView {
  void ShowRewards() override;
};

// For a broken constraint: it speaks of time, whichever the constraint.
class NearMissConstraintView : public NearMissView {
  void ShowRewards() override;

  Ref<Text> textTimerAmountRootRV;
  FIELDS(textTimerAmountRootRV)
};
