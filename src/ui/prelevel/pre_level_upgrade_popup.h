// The pre-level screen of the upgrade variant: the level's goals and boosters beside the location's upgrade list, so
// that the player can upgrade right before playing. Opened for upgrades only, it stands in for the upgrade window.
#pragma once

#include <optional>

#include "commerce/currency/player_currency.h"
#include "meta/upgrades/upgrade_entry_view_data.h"
#include "simulation/level/level_difficulty.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/prelevel/pre_level_screen.h"

class Animator;
class CurrencyVisualSetter;
class DollarDashBadge;
class LOSpaRushBadge;
class LOWinStreakBadge;
class LOWinStreakBuffBadge;
class PreLevelUpgradeEntryView;
class PreLevelWindowAdapter;
class ScrollView;
enum class OpenedFrom : int32_t;
enum class ShopTab : int32_t;

ENUM(PreLevelUpgradeTab, Station, Item);

class PreLevelUpgradePopup : public PreLevelScreen, public ITutorialBindingAgent, public IIsUiOpenAgent {
 public:
  static constexpr const char* STAR_PANEL_BACKGROUND_COLOR_NORMAL = "F1C9B8";
  static constexpr const char* STAR_PANEL_BACKGROUND_COLOR_HARD = "CAB8F1";
  static constexpr const char* BOOSTER_BACKGROUND_COLOR_NORMAL = "FF8DA0";
  static constexpr const char* BOOSTER_BACKGROUND_COLOR_HARD = "C88FFF";
  static constexpr const char* CLOSE_BUTTON_COLOR_NORMAL = "B35D65";
  static constexpr const char* CLOSE_BUTTON_COLOR_HARD = "995098";

  // What a tutorial's address names: an entry of a section.
  struct UpgradeWindowTarget {
    ENUM(SelectionType, Defined, Cheapest, MostExpensive);

    int EntityType = 0;
    int Level = 0;
    PreLevelUpgradeTab Tab = PreLevelUpgradeTab::Station;
    SelectionType Selection = SelectionType::Defined;
    ::UpgradeType UpgradeType = ::UpgradeType::None;

    static bool GetKey(const std::string& address, UpgradeWindowTarget& key);
  };

  Task<> SetUp(PrelevelViewData data, Ref<PreLevelWindowAdapter> adapter, LevelDifficulty difficulty, bool isRetryLevel,
               int location, PreLevelUpgradeTab upgradeTab, OpenedFrom opened, Action onPlayCallback,
               Action onCloseCallback);
  Task<> SetUp(Ref<PreLevelWindowAdapter> adapter, int location, PreLevelUpgradeTab upgradeTab, OpenedFrom opened);
  // Fills the screen in, hidden, for that level as Play's opening would, so that the opening finds its texts set and
  // its cards drawn: it counts nothing, starts nothing and tells no lesson, and the opening fills it again from what
  // holds then. Opened for the upgrades alone, the screen shows what the last level that it opened for left on it, as
  // though nothing had been filled ahead. The cards are drawn over a few frames. False while the screen opens, or where
  // its cards are those of another spa, which an opening for the upgrades alone keeps.
  bool FillAhead(PrelevelViewData data, Ref<PreLevelWindowAdapter> adapter, LevelDifficulty difficulty);
  // Whether a fill ahead is still drawing its cards.
  bool FillingAhead() const;
  // How often it opened for the upgrades alone, with which it shows no level.
  int OpenedForTheUpgradesAlone() const { return openedForTheUpgradesAlone; }
  bool IsOpen() const { return Owner()->ActiveInHierarchy(); }
  void OnBoosterPurchased(Boost boost) override;
  void RefreshCurrencyTexts();
  void ShowCurrencyHUD(bool show);
  void TryFinalizePurchase(int location, StationType station, StationTaskType task, int groupId,
                           std::function<void(bool)> purchaseSuccess);
  void OnBoosterHintClicked(Boost type);
  int GetItemCount() const { return static_cast<int>(upgradeEntryDatas.size()); }

  // The races' badges beside the level, without the lobby's slots; the races' popups refresh them as they close.
  OptionalRef<LOWinStreakBadge> winStreakLOBadge;
  OptionalRef<LOWinStreakBuffBadge> winStreakBuffLOBadge;
  OptionalRef<DollarDashBadge> dollarDashLOBadge;
  OptionalRef<LOSpaRushBadge> spaRushLOBadge;

  bool CanMatch(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;
  // A card that a lesson points at is brought whole into the list's view, once the list has scrolled on to the station
  // just unlocked.
  Task<> BringIntoSight(Ref<SceneObject> target) override;
  bool IsOpen(const std::string& address) const override;

  void OnTabClicked(PreLevelUpgradeTab upgradeTab);
  void OnRecommendedTooltipClicked(Ref<PreLevelUpgradeEntryView> targetView);
  void UpdateTabsState(PreLevelUpgradeTab upgradeTab);
  Task<> SnapTo(Ref<SceneObject> target, bool animate, bool toCenter);
  Vec2 CalculateFocusedScrollPosition(const Ref<SceneObject>& item, bool toCenter) const;
  Vec2 CalculateFocusedScrollPosition(Vec2 focusPoint, bool toCenter) const;
  Task<> TryAnimateUpgradeEntries(CancellationToken token);
  const std::vector<Ref<PreLevelUpgradeEntryView>>& EntryViews() const { return preLevelUpgradeEntryViewList; }
  PreLevelUpgradeTab CurrentUpgradeTab() const { return currentUpgradeTab; }

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;

  // What the screen shows for a level, and then what its opening starts. A fill ahead gives way where its token is
  // cancelled.
  Task<> Fill(PrelevelViewData data, Ref<PreLevelWindowAdapter> adapter, LevelDifficulty difficulty, int location,
              PreLevelUpgradeTab upgradeTab, OpenedFrom opened, CancellationToken token, bool ahead);
  void StartWhatItsOpeningStarts();
  void StopFillingAhead();
  void PutBackWhatTheLastLevelLeft();
  void PrepareLocation(int location);
  void ForgetEntries();
  void FitBody(bool besideLevel);
  void PlaceRaceBadges();
  void SetBothTexts();
  // Cards drawn anew are drawn in the frames after; with untilDrawn set, the task ends once they are.
  Task<> BuildEntries(CancellationToken token = {}, bool untilDrawn = false);
  bool UpdateEntries();
  Task<> SetEntries(bool needsInitialize, CancellationToken token, bool untilDrawn);
  void OnUpgradeClicked(int index, bool isRecommended, std::function<void(bool)> purchaseSuccess);
  void SetRewards();
  void DecorateBoosterSlot(BoosterSelectionItem& slot) override;
  // Ahead, each badge is set up as the opening will set it up, and keeps what it keeps for that opening.
  void SetLiveEventBadges(bool ahead);
  void TryShowUpgradeReminder();
  Task<> ShowUpgradeReminder();
  void SetDifficultyLook(bool normalLookOnly);
  void OnCloseClicked();
  Task<> OnClose(bool dequeueLobby);
  void OnShopClicked(ShopTab shopTab);
  void OnBuyManagerClicked() override;
  void CheckTabsState();
  void CheckRecommendedTooltip();
  Task<> SnapToRecommended(Ref<PreLevelUpgradeEntryView> targetView);
  Task<> TryAnimateUnlock();
  Ref<SceneObject> ContainerOf(PreLevelUpgradeTab tab) const;

  Ref<SceneObject> levelTitleBlock, footer, upgradeTitleBlock, upgradeInfoBlock;
  Ref<Text> boosterCaptionText, upgradeTitleText, upgradeDescText, upgradeReminderTooltipText, stationTabText,
      itemTabText, leftTooltipText, rightTooltipText;
  OptionalRef<SceneObject> winStreakBadge, spaRushBadge, dollarDashBadge, winStreakBuffBadge;
  Ref<SceneObject> currencyBar;
  Ref<Text> coinsText, gemsText;
  OptionalRef<CurrencyVisualSetter> coinImage;
  Ref<CustomButton> addGemsButton, stationTabButton, itemTabButton, leftTooltipButton, rightTooltipButton;
  Ref<Image> closeButtonImage, stationTabImage, itemTabImage;
  Ref<SceneObject> stationTabActive, itemTabActive;
  Ref<Animator> leftTooltipAnimator, rightTooltipAnimator, reminderAnimator;
  Ref<ScrollView> scrollView;
  Ref<SceneObject> stationContainer, itemContainer, screenBody;
  Ref<PreLevelUpgradeEntryView> stationEntryTemplate, itemEntryTemplate;
  Ref<Image> innerContainerBackground, missionPanelBackground;
  FIELDS(levelTitleBlock, footer, upgradeTitleBlock, upgradeInfoBlock, boosterCaptionText, upgradeTitleText,
         upgradeDescText, upgradeReminderTooltipText, stationTabText, itemTabText, leftTooltipText, rightTooltipText,
         winStreakBadge, spaRushBadge, dollarDashBadge, winStreakBuffBadge, winStreakLOBadge, winStreakBuffLOBadge,
         dollarDashLOBadge, spaRushLOBadge, currencyBar, coinsText, gemsText, coinImage, addGemsButton,
         stationTabButton, itemTabButton, leftTooltipButton, rightTooltipButton, closeButtonImage, stationTabImage,
         itemTabImage, stationTabActive, itemTabActive, leftTooltipAnimator, rightTooltipAnimator, reminderAnimator,
         scrollView, stationContainer, itemContainer, screenBody, stationEntryTemplate, itemEntryTemplate,
         innerContainerBackground, missionPanelBackground, preLevelUpgradeEntryViewList, firstStationEntryView,
         firstItemEntryView, recommendedItemLeft, recommendedItemRight, lastAnimatedUnlockedTargetView)

  bool hasLevel = false;
  OptionalRef<PreLevelWindowAdapter> preLevelWindowAdapter;
  int windowLocation = -1;
  OpenedFrom openedFrom{};
  PreLevelUpgradeTab currentTab = PreLevelUpgradeTab::Station;
  PreLevelUpgradeTab currentUpgradeTab = PreLevelUpgradeTab::Station;
  bool isHardLevel = false;
  bool purchaseInProgress = false;
  std::optional<float> bodyLeftBesideLevel;  // The template's left edge of the cards, clear of the level's goals.
  // The race badges' row and the cards' foot as the template places them, and whether they stand raised now.
  struct Placement {
    Vec2 anchorMin, anchorMax, pivot, position;
    Vec3 scale;
    float bodyFoot = 0;
  };
  std::optional<Placement> badgesAtFoot;
  std::optional<bool> badgesRaised;
  bool boughtUpgrade = false;
  bool hasRecommended = false;
  bool opening = false;     // from the start of a setup until its cards are drawn
  bool unlocking_ = false;  // while the list scrolls on to the station just unlocked
  int openedForTheUpgradesAlone = 0;
  Task<> filling;
  CancellationSource fillingAhead;
  bool fillDrawsNewCards = false;
  bool cardsDrawnAhead = false;  // by a fill ahead, since the last opening
  // What a level's opening leaves on the screen that its opening for the upgrades alone shows or reads, as the last
  // level's opening left it before a fill ahead for the next one.
  struct LeftByALevel {
    PrelevelViewData viewData;
    bool hasLevel = false, isHardLevel = false;
    std::vector<Boost> selectedBoosters;
    Color closeButtonColour;
    bool lessonsNoteShown = false;
    std::string lessonsNote;
  };
  std::optional<LeftByALevel> leftByTheLastLevel;
  std::vector<PlayerCurrency> rewardDataList;

  UpgradeEntries upgradeEntryDatas;
  // The cards keep a callback into this window, so these are declared above: destroying the window lets go of them.
  std::vector<Ref<PreLevelUpgradeEntryView>> preLevelUpgradeEntryViewList;
  int focusIndex = 0;
  OptionalRef<PreLevelUpgradeEntryView> firstStationEntryView, firstItemEntryView;
  OptionalRef<PreLevelUpgradeEntryView> recommendedItemLeft, recommendedItemRight, lastAnimatedUnlockedTargetView;
  bool isShowingLeftRecommendedTooltip = false, isShowingRightRecommendedTooltip = false;
};
