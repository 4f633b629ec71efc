// The classic window before a saga level: the level's name, goals, rewards and stars, the boosters to take along, the
// way to the upgrades, the premium manager of the level's range and a running event's panel; Play starts the level.
#pragma once

#include <string>
#include <vector>

#include "commerce/currency/player_currency.h"
#include "simulation/level/level_difficulty.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/prelevel/pre_level_screen.h"

class FigurePortrait;
class PreLevelWindowAdapter;
class SpecialEventPointView;
class UIView;

class PrelevelWindow : public PreLevelScreen, public ITutorialBindingAgent, public IIsUiOpenAgent {
 public:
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
  // Fills the window in, hidden, for that level as Play's opening would, so that the opening's frame finds its texts
  // set: it counts nothing, starts nothing and tells no lesson, and the opening fills it again from what holds then.
  void FillAhead(PrelevelViewData data, Ref<PreLevelWindowAdapter> adapter, LevelDifficulty difficulty);
  // The races' panels that its opening shows, hidden until they pop in as it grows in, and the figures made ahead for
  // their portraits, which take them as they first show.
  std::vector<Ref<SceneObject>> PanelsThatPopIn() const;
  std::vector<Ref<SceneObject>> FiguresThatPopIn() const;

  bool CanMatch(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;
  bool IsOpen(const std::string& address) const override;

  void SetSpaPassPoints();
  void SetSpaRushPoints();
  Task<> OpenWinStreakInfoPopup() { co_return; }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void BeforeLevelLoads() override;
  void OnBuyManagerClicked() override;

  // What the window shows, and then what its opening starts.
  void Fill(PrelevelViewData data, Ref<PreLevelWindowAdapter> adapter, LevelDifficulty difficulty, bool isRetryLevel);
  void StartWhatItsOpeningStarts();

  void SetDifficultyLook();
  void SetCopy();
  void SetRewards();
  void SetStars();
  void SetUpgradeButtonData();
  void SetUpBoosters();
  void SetLevelDifficulty();
  void SetUpLiveEventPanels();
  void SetMedal();
  void ShowLiveEventPanels();
  void ShowBoosterHintIfDue();
  Task<> ShowEventPanel(Ref<UIView> panel, bool claimsSlot);
  std::vector<Ref<FigurePortrait>> PortraitsThatPopIn() const;
  Task<> AnimateMedal();

  void OnCloseButton();
  Task<> OnClose(bool dequeueLobby);
  Task<> OnUpgrade();
  Task<> OpenUpgradePopup();
  void OnSpaRankMedal();
  // A badge of event points on the event panel, made on first use; null without its template.
  Ref<SpecialEventPointView> MakePointsBadge(const std::string& templateName, std::function<void()> onTap);

  Ref<Text> boosterTitleText, upgradeTooltipText, upgradeTooltipTextLow;
  Ref<CustomButton> upgradeButton;
  Ref<Text> upgradeButtonText;
  Ref<SceneObject> rewardsContainer;
  // The hint to upgrade beside its button, and below it where the bonus rewards stand beside the button.
  Ref<SceneObject> upgradeNowBadge, upgradeNowBadgeLow, upgradeBadge, upgradeHighlight;
  Ref<SceneObject> eventPanel;
  OptionalRef<class WinStreakLO> winStreakLO;
  OptionalRef<class SpaRushLO> spaRushLO;
  OptionalRef<class DollarDashLO> dollarDashLO;
  OptionalRef<class WinStreakBuffLO> winStreakBuffLO;
  Ref<class SpaRankMedal> spaRankMedal;
  Ref<Image> titleBackgroundImage, innerBackgroundImage, objectivePanelBackground;
  FIELDS(boosterTitleText, upgradeTooltipText, upgradeTooltipTextLow, upgradeButton, upgradeButtonText,
         rewardsContainer, upgradeNowBadge, upgradeNowBadgeLow, upgradeBadge, upgradeHighlight, eventPanel, winStreakLO,
         spaRushLO, dollarDashLO, winStreakBuffLO, spaRankMedal, titleBackgroundImage, innerBackgroundImage,
         objectivePanelBackground)

  std::vector<Boost> cachedSelectedBoosters;
  std::vector<PlayerCurrency> _rewardsData;
  OptionalRef<PreLevelWindowAdapter> container;
  OptionalRef<SpecialEventPointView> spaPassEventPointView, spaRushEventPointView;
  // The live events' panels as the window was last filled in: each shows or hides as it opens.
  struct EventPanel {
    Ref<UIView> view;
    bool shows = false, claimsSlot = false;
  };
  std::vector<EventPanel> eventPanels;
  bool loContainerActive = false;
  bool isRetryLevel = false;
  LevelDifficulty difficulty = LevelDifficulty::Easy;
};
