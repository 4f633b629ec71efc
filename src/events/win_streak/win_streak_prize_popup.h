// What the win streak's two prize popups share: the rewards, already deposited, laid out as icons that pop in one
// after another, a skip, and a tap to continue that flies the timed boosters to the lobby and closes the main popup
// too. The grand prize adds a claim step before the reveal; the regular prize reveals as it opens.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "ui/hub/ui_popup.h"

class CurrencyDisplayView;
class CustomButton;
class Text;

class WinStreakPrizePopup : public UIPopup {
 public:
  static constexpr const char* Skip = "Skip";

  void SetUp(const std::vector<PlayerCurrencyContainer>& rewardDatas);
  void OnSkipPressed();
  void OnTapToContinuePressed();
  void PlaySfx();

  bool RewardsAnimating = false;

 protected:
  void OnCreated() override;
  // The texts of the window, set once its icons are in place.
  virtual void SetTexts(const std::string& title) {}
  // Pops each icon in, fading in for fadeSeconds.
  Task<> RevealRewards(float fadeSeconds);
  Task<> AnimateCurrencies();

  Ref<SceneObject> rewardContainer;
  Ref<CustomButton> skipAnim;
  Ref<CustomButton> tapToContinueButton;
  Ref<Text> continueButtonText;
  std::vector<PlayerCurrencyContainer> rewardsData;
  std::vector<Ref<CurrencyDisplayView>> rewardViews;
  Vec2 imageRectSize{230, 230};
  Vec2 textRectSize{230, 50};
  bool skipped = false;
  FIELDS(rewardContainer, skipAnim, tapToContinueButton, continueButtonText, imageRectSize, textRectSize)
};
