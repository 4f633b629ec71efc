// Opens a claimed chest and lists its rewards; the claim button flies them to the lobby's counters, and furniture to
// the home decoration button. The time-limited spa opens its milestone chests here too, in its own look.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "engine/motion/animation_clip.h"
#include "engine/ui/branch_ahead.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"

class Animator;
class CurrencyDisplayView;
class CustomButton;
class Image;
class Text;

class SagaMapChestClaim : public UIPopup, public IIsUiOpenAgent, public IAnimationEventReceiver {
 public:
  static constexpr const char* windowAddress = "map-chest/claim";
  static constexpr const char* Skip = "Skip";
  static constexpr float kFurnitureFlight = 1.5f;
  static constexpr float kFurnitureShrink = 0.5f;
  static constexpr float kFurnitureStagger = 0.2f;

  // Fills the window in and, once it shows, tells its animator the chest's look.
  Task<> SetUp(std::vector<CurrencyDisplayData> currencies, bool isTLS);
  // Fills the window in, as it would show, and says the chest's look: all that its set-up does but tell the animator,
  // which takes it only once the window shows. The lobby fills it in so, hidden, while it rests before the claim.
  int Fill(const std::vector<CurrencyDisplayData>& currencies, bool isTLS);
  // How it comes into sight: the open chest shows as its lid springs, hidden until then.
  BranchOpening HowItOpens() const;
  Task<> SetChestType(int chestType);
  static CurrencyDisplayData SetCurrencyDisplayShape(const CurrencyDisplayData& displayData);
  Task<> OnClose();
  void OnSkip();
  void PlaySfx();

  void OnAnimationEvent(const AnimationEvent& event) override;
  bool IsOpen(const std::string& address) const override;
  bool CanMatch(const std::string& address) const override { return address == windowAddress; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;

 protected:
  // Lays the rewards out, furniture on a row of its own, and keeps them for the flights of the close.
  void ShowRewards(const std::vector<CurrencyDisplayData>& currencies);
  // What the chest's closing starts before the rewards fly.
  virtual void BeforeClose();

  Ref<CustomButton> claimButton;
  Ref<SceneObject> rewardContainer;
  Ref<SceneObject> rewardFurnitureContainer;
  Ref<Animator> animator;
  Ref<CustomButton> skipAnim;
  Ref<Text> txtTitle;
  Ref<Text> txtDesc;
  OptionalRef<Image> imgChestClosed;
  OptionalRef<Image> imgChestOpen;
  OptionalRef<Image> imgChestBottom;
  OptionalRef<Image> imgChestTop;
  OptionalRef<SceneObject> rootGrandPrize;
  Ref<SceneObject> rootRewardFurnitureContainer;
  FIELDS(claimButton, rewardContainer, rewardFurnitureContainer, animator, skipAnim, txtTitle, txtDesc, imgChestClosed,
         imgChestOpen, imgChestBottom, imgChestTop, rootGrandPrize, rootRewardFurnitureContainer)

  std::vector<CurrencyDisplayData> rewardsData;
  bool getAnyFurniture = false;
  std::vector<Ref<CurrencyDisplayView>> homeDecorRewardViews;
  bool isTLSGrandPrize = false;
  bool registered = false;
};
