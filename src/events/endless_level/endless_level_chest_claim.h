// Opens the chest of one or more endless-level milestones and lists what it held. The rewards are deposited already:
// closing flies the currencies to their counters and sends the furniture to the lobby's home badge.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"

class Animator;
class CurrencyDisplayView;
class CustomButton;
class Image;
class Text;

class EndlessLevelChestClaim : public UIPopup, public IIsUiOpenAgent {
 public:
  static constexpr const char* windowAddress = "map-chest/claim";

  Task<> SetUp(std::vector<CurrencyDisplayData> currencies, int visualIndex);
  // Called by the opening animation.
  void PlaySfx();
  static CurrencyDisplayData SetCurrencyDisplayShape(const CurrencyDisplayData& data);

  bool IsOpen(const std::string& address) const override;
  bool CanMatch(const std::string& address) const override { return address == windowAddress; }

  Ref<CustomButton> claimButton;
  Ref<SceneObject> rewardContainer;
  Ref<Animator> animator;
  Ref<CustomButton> skipAnim;
  Ref<Text> txtTitle;
  Ref<Image> imgChestClosed;
  Ref<Image> imgChestOpen;
  Ref<Image> imgChestBottom;
  Ref<Image> imgChestTop;
  bool isTLSGrandPrize = false;
  FIELDS(claimButton, rewardContainer, animator, skipAnim, txtTitle, imgChestClosed, imgChestOpen, imgChestBottom,
         imgChestTop, isTLSGrandPrize)

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void OnSkip();
  Task<> OnClose();

  std::vector<CurrencyDisplayData> rewardsData;
  std::vector<Ref<CurrencyDisplayView>> homeDecorRewardViews;
  bool getAnyFurniture = false;
};
