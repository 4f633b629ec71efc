// The classic window before a saga level: the level's name, goals, rewards and stars, the boosters to take along, the
// way to the upgrades, the premium manager of the level's range and a running event's panel; Play starts the level.
#pragma once

#include "commerce/currency/player_currency.h"
#include "simulation/level/level_difficulty.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/prelevel/booster_service.h"
#include "ui/prelevel/prelevel_view_data.h"

class BoosterHintView;
class BoosterSelectionItem;
class CustomButton;
class Image;
class LevelGoalMinimalisticItem;
class PreLevelStarPanelView;
class PreLevelWindowAdapter;
class SimpleCurrencyItem;
class Text;
class UIView;

class PrelevelWindow : public Component, public ITutorialBindingAgent, public IIsUiOpenAgent {
 public:
  using Action = std::function<void()>;

  static constexpr const char* OBJECTIVE_TITLE_COLOR_NORMAL = "EFAEAA";
  static constexpr const char* OBJECTIVE_TITLE_COLOR_HARD = "A28DDD";
  static constexpr const char* BOOSTER_TITLE_COLOR_NORMAL = "EFAEAA";
  static constexpr const char* BOOSTER_TITLE_COLOR_HARD = "A28DDD";
  static constexpr const char* OBJECTIVE_CONTENT_COLOR_NORMAL = "BC5A6D";
  static constexpr const char* OBJECTIVE_CONTENT_COLOR_HARD = "805ABC";
  static constexpr const char* OBJECTIVE_BACKGROUND_COLOR_NORMAL = "F1C9B8";
  static constexpr const char* OBJECTIVE_BACKGROUND_COLOR_HARD = "CAB8F1";

  Task<> SetUp(PrelevelViewData data, Ref<PreLevelWindowAdapter> adapter, LevelDifficulty difficulty, bool isRetryLevel,
               Action onPlayCallback, Action onCloseCallback);
  void OnBoosterPurchased(Boost boost);
  void SetupManagerOffer();
  static bool GetTutorialBoostType(const std::string& address, Boost& boost);

  bool CanMatch(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;
  bool IsOpen(const std::string& address) const override;

  void SetSpaPassPoints();
  void SetSpaRushPoints();
  Task<> OpenWinStreakInfoPopup() { co_return; }

  // What the player has chosen so far, in order.
  const std::vector<Boost>& SelectedBoosters() const { return _selectedBoosters; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  void SetRewards();
  void SetGoals();
  void SetUpgradeButtonData();
  void SetUpBoosters();
  void SetUpBooster(BoosterSelectionItem& slot);
  void SetLevelDifficulty();
  void SetUpLiveEventPanels();
  Task<> ShowEventPanel(Ref<UIView> panel, bool claimsSlot);
  Task<> OnBoosterSelection(Boost type);
  void OnBoosterClicked(Boost boost, BoosterStatus status);
  Task<> OpenOutOfBoosters(Boost boost);
  void ClickSlotsOf(Boost boost);
  Task<> AnimateMedal();

  void OnPlayButton();
  Task<> OnPlayClicked();
  Task<> OnPlay();
  void OnCloseButton();
  Task<> OnClose(bool dequeueLobby);
  Task<> OnUpgrade();
  Task<> OpenUpgradePopup();
  void OnBoosterInfo();
  void OnSpaRankMedal();

  Ref<Text> titleText, boosterTitleText, objectiveTitleText, hardLevelRibbonText, bonusRewardRibbonText,
      upgradeTooltipText;
  Ref<SceneObject> hardLevelRibbon, glowObject;
  Ref<CustomButton> playButton, closeButton, boosterInfoButton, upgradeButton;
  Ref<Text> playButtonText, upgradeButtonText;
  std::vector<Ref<LevelGoalMinimalisticItem>> goalItems;
  std::vector<Ref<BoosterSelectionItem>> boosterSlots;
  std::vector<Ref<SimpleCurrencyItem>> rewardItems;
  Ref<SceneObject> rewardsContainer;
  Ref<SceneObject> upgradeNowBadge, upgradeBadge, upgradeHighlight;
  Ref<PreLevelStarPanelView> starPanel;
  Ref<SceneObject> eventPanel;
  OptionalRef<UIView> winStreakLO, spaRushLO, dollarDashLO, winStreakBuffLO;
  Ref<CustomButton> spaRankMedal;
  OptionalRef<class Animator> spaRankMedalAnimator;
  Ref<Image> backgroundImage, titleBackgroundImage, innerBackgroundImage, objectivePanelBackground;
  Ref<SceneObject> tutorialDialogue;
  Ref<Text> tutorialDialogueText;
  Ref<BoosterHintView> boosterHint;
  Ref<SceneObject> managerRoot, managerSpotlight;
  Ref<Image> managerImage, managerStationImage;
  Ref<Text> managerTitleText, managerDescText, managerStatusText;
  Ref<CustomButton> managerPurchaseButton;
  FIELDS(titleText, boosterTitleText, objectiveTitleText, hardLevelRibbonText, bonusRewardRibbonText,
         upgradeTooltipText, hardLevelRibbon, glowObject, playButton, closeButton, boosterInfoButton, upgradeButton,
         playButtonText, upgradeButtonText, goalItems, boosterSlots, rewardItems, rewardsContainer, upgradeNowBadge,
         upgradeBadge, upgradeHighlight, starPanel, eventPanel, winStreakLO, spaRushLO, dollarDashLO, winStreakBuffLO,
         spaRankMedal, spaRankMedalAnimator, backgroundImage, titleBackgroundImage, innerBackgroundImage,
         objectivePanelBackground, tutorialDialogue, tutorialDialogueText, boosterHint, managerRoot, managerSpotlight,
         managerImage, managerStationImage, managerTitleText, managerDescText, managerStatusText, managerPurchaseButton)

  std::vector<Boost> _selectedBoosters;
  std::vector<Boost> cachedSelectedBoosters;
  bool _loadingScene = false;
  std::vector<PlayerCurrency> _rewardsData;
  OptionalRef<PreLevelWindowAdapter> container;
  PrelevelViewData viewData;
  int managerOfferTargetIndex = 0;
  bool loContainerActive = false;
  Action OnPlayCallback, OnCloseCallback;
  bool isRetryLevel = false;
  LevelDifficulty difficulty = LevelDifficulty::Easy;
};
