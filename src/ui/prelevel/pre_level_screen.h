// What both screens before a saga level have and do alike, the classic one and the one with the upgrade list: the
// level's goals and boosters, the premium manager of its range, and Play. Each adds its own look and its own ways out.
#pragma once

#include "ui/prelevel/booster_selection_item.h"
#include "ui/prelevel/prelevel_view_data.h"

class BoosterHintView;
class CustomButton;
class Image;
class LevelGoalMinimalisticItem;
class PreLevelStarPanelView;
class SimpleCurrencyItem;
class Text;

class PreLevelScreen : public Component {
 public:
  using Action = std::function<void()>;

  // A bought booster is counted again on its slots, and chosen.
  virtual void OnBoosterPurchased(Boost boost);
  void SetupManagerOffer();
  // "ui/pre_level_ui/<n>" names the slot of booster n.
  static bool GetTutorialBoostType(const std::string& address, Boost& boost);

  // What the player has chosen so far, in order.
  const std::vector<Boost>& SelectedBoosters() const { return selectedBoosters; }
  // The booster lesson under way, whose note both screens show; empty under any other lesson, which they do not show.
  static std::string LessonsNote();

 protected:
  void OnCreated() override;

  void ShowGoals();
  // A booster lesson under way leaves its note on the screen.
  void SetLessonsNote();
  void SetUpBooster(BoosterSelectionItem& slot);
  Task<> OnBoosterSelection(Boost type);
  void ClickSlotsOf(Boost boost);
  void OnPlayButton();
  Task<> OnPlayClicked();
  void OnBoosterInfo();

  Ref<Text> titleText, objectiveTitleText, hardLevelRibbonText, bonusRewardRibbonText, playButtonText;
  Ref<SceneObject> hardLevelRibbon, glowObject;
  Ref<CustomButton> playButton, closeButton, boosterInfoButton;
  std::vector<Ref<LevelGoalMinimalisticItem>> goalItems;
  std::vector<Ref<BoosterSelectionItem>> boosterSlots;
  std::vector<Ref<SimpleCurrencyItem>> rewardItems;
  Ref<PreLevelStarPanelView> starPanel;
  Ref<Image> backgroundImage;
  Ref<SceneObject> tutorialDialogue;
  Ref<Text> tutorialDialogueText;
  Ref<BoosterHintView> boosterHint;
  Ref<SceneObject> managerRoot, managerSpotlight;
  Ref<Image> managerImage, managerStationImage;
  Ref<Text> managerTitleText, managerDescText, managerStatusText;
  Ref<CustomButton> managerPurchaseButton;
  FIELDS(titleText, objectiveTitleText, hardLevelRibbonText, bonusRewardRibbonText, playButtonText, hardLevelRibbon,
         glowObject, playButton, closeButton, boosterInfoButton, goalItems, boosterSlots, rewardItems, starPanel,
         backgroundImage, tutorialDialogue, tutorialDialogueText, boosterHint, managerRoot, managerSpotlight,
         managerImage, managerStationImage, managerTitleText, managerDescText, managerStatusText, managerPurchaseButton)

  PrelevelViewData viewData;
  std::vector<Boost> selectedBoosters;
  bool isLoadingScene = false;
  int managerOfferTargetIndex = 0;
  Action OnPlayCallback, OnCloseCallback;

 private:
  // The screen's own: how a slot looks on it, what it does as the level begins to load, and its manager's button.
  virtual void DecorateBoosterSlot(BoosterSelectionItem& slot) {}
  virtual void BeforeLevelLoads() {}
  virtual void OnBuyManagerClicked() = 0;

  void OnBoosterClicked(Boost boost, BoosterStatus status);
  Task<> OnPlay();
};
