// The victory or defeat screen over a level that has ended, and the way on from it. Each is cloned for one level.
// It is no popup of the hub, so that popups can open over it.
#pragma once

#include "data/save/offer_records.h"
#include "engine/motion/animation_clip.h"
#include "engine/scene/component.h"
#include "meta/saga/level_info_data.h"
#include "simulation/level/level_reward.h"
#include "simulation/level/win_condition.h"
#include "simulation/tutorials/tutorial_agent_registry.h"

class Animator;
class CustomButton;
class Image;
class Text;
class VictoryRewardItem;
class VictoryTooltipReward;
struct CurrencyOperation;
struct ResultLayout;

// All of it has been paid already; the window only shows it.
struct LevelOutcome {
  LevelInfoData levelInfo;
  bool levelPassed = false;
  std::vector<LevelReward> rewards;       // The coins, line by line.
  std::vector<LevelReward> otherRewards;  // A key or gems.
  int64_t spaPoints = 0;
  int64_t spaRushPoints = 0;
  int stars = 0;
};

class LevelFinishedWindow : public Component, public IIsUiOpenAgent, public IAnimationEventReceiver {
 public:
  static constexpr const char* victoryScreen = "ui/levelend/victory";
  static constexpr const char* defeatScreen = "ui/levelend/defeat";

  void OnLevelEnded(const LevelOutcome& outcome);
  void OnTLSLevelEnded(bool levelPassed, std::vector<LevelReward> rewards, std::vector<LevelReward> otherRewards);
  static bool CanShowAd(LevelInfoData levelInfo);

  bool IsOpen(const std::string& address) const override;
  bool CanMatch(const std::string& address) const override;

  void OpenPreLevelPopup(bool levelPassed);
  void OpenEnergyInfo();
  // Does nothing to a window that is already leaving.
  Task<> HidePopup();

  void OnCurrencyChanged(const CurrencyOperation& operation);
  void OnPiggyUpdated(bool gemsAdded);

 private:
  // --- Setting up and leaving: level_finished_window.cpp
  void OnStart() override;
  void OnDestroyed() override;
  void OnAnimationEvent(const AnimationEvent& event) override;
  ResultLayout& CurrentLayout() const;

  Task<> EndLevelAsync(LevelOutcome outcome, CancellationToken cancellationToken);
  void SetUpFrame(LevelInfoData levelInfo);
  // The best combo streak of the level, once combos are open at that level number.
  void ShowComboStreak(int levelNumber);
  void PlayEntrance(bool levelPassed);
  void SetUpVictory();
  void SetUpDefeat();
  void ShowMissedObjective(const WinCondition& winCondition);
  Task<> ShowWinStreakBuffPanel(bool levelPassed, CancellationToken cancellationToken);
  bool IsPopupAnimStateCorrect(std::string_view toCheck) const;
  Task<> WaitPopupAnimStateCorrect(std::string toCheck);

  void InitializeButton(const Ref<CustomButton>& button, std::string_view localizedLabel,
                        std::function<void()> onClick);
  void PositiveButtonPressed(bool levelPassed);
  void Retry();
  void GiveUp();
  Task<> ContinuePressed(bool levelPassed);
  // --- The event spa's levels: level_finished_window_tls.cpp
  Task<> EndTLSLevelAsync(bool levelPassed, std::vector<LevelReward> rewards, CancellationToken cancellationToken);
  // Shows the coins and buttons of the spa being played, the saga's or the event spa's, and hides the other's.
  void ShowCurrentLayout();
  void SetUpTLSVictory();
  static bool WonEventCoins(const std::vector<LevelReward>& rewards);
  void FlyTLSRewards(const std::vector<LevelReward>& rewards);
  Task<> SendTLSVictoryStar(CancellationToken cancellationToken);
  void ShowTLSVictoryStar();
  void SetUpTLSDefeat(int currentLevel);
  void TLSPositiveButtonPressed(bool levelPassed);
  void TLSNegativeButtonPressed(bool levelPassed);
  void GiveUpTLS();
  void OpenTLSPreLevel(bool levelPassed);
  void ContinueTLS(bool levelPassed);
  void OnContinueFlow(bool toLobby, bool loadLevel);
  void LoadNextScene(bool toLobby, bool loadLevel);
  void LoadNextSceneTLS(bool toLobby);

  // --- Goals, rewards and the count of the total: level_finished_window_score.cpp
  Task<> CreateScoreUI(LevelOutcome outcome, CancellationToken cancellationToken);
  void ShowGoals(const WinCondition& winCondition);
  // Answers the booster's share of the total, if there is one.
  std::optional<int64_t> ListCoinRewards(const std::vector<LevelReward>& rewards);
  void ListCoinLine(const LevelReward& line);
  // True when a key was won.
  bool ShowOtherRewards(const std::vector<LevelReward>& otherRewards);
  bool ShowKeyBar(bool wonKey);
  void ShowEventRewards(const LevelOutcome& outcome);
  void ShowUnlockedFurniture();
  void PopInRewardItems();
  Task<> CountUpTotal(std::optional<int64_t> doubleIncome, CancellationToken cancellationToken);
  Task<> AnimateDoubleIncome(int64_t startValue, int64_t endValue, CancellationToken cancellationToken);
  Task<> AnimateTotalRewardBonus(int64_t startValue, int64_t endValue, std::string animTrigger,
                                 CancellationToken cancellationToken);
  Task<> CountTotal(int64_t startValue, int64_t endValue, CancellationToken cancellationToken);
  void ShowTotal(int64_t value);
  Task<> AnimatePiggyBadge(CancellationToken cancellationToken);

  // --- The video, the tooltip, energy, the piggy bank and the medal: level_finished_window_panels.cpp
  void OnUpdate() override;
  void UpdateAdsButton();
  bool IsAdOnCooldown() const;
  bool ShouldBounceAdButton(int64_t coins) const;
  void OnAdClicked(PlayerCurrency adReward);
  void AfterAdWatched(PlayerCurrency adReward);
  static void SetupMoneyTooltip(const Ref<VictoryTooltipReward>& tooltipReward,
                                const std::optional<LevelReward>& rewardData);
  void AddTooltipLine(const LevelReward& reward, bool visible);
  void OnRewardTooltipButtonClicked() { ShowRewardTooltip(); }
  void ShowRewardTooltip();
  Routine TouchAnywhereToHideTooltip();
  void UpdateEnergyDisplay();
  Task<> SetUpPiggyBadge(CancellationToken cancellationToken);
  void PresetSpaRankMedal();
  void AnimateSpaRankMedalBarProgressing(float delay = 0) { Detach(DoAnimateSpaRankMedalBarProgressing(delay)); }
  Task<> DoAnimateSpaRankMedalBarProgressing(float delay);
  void RefreshSpaRankMedal();
  void RefreshSpaRankMedalText();

  Ref<Animator> popupAnimator;
  Ref<ResultLayout> sagaLayout;
  OptionalRef<ResultLayout> tlsLayout;
  Ref<Text> titleText;
  OptionalRef<Text> comboStreakText, coinCounterText;
  OptionalRef<SceneObject> hardLevelBanner;
  std::vector<Ref<class LevelGoalItem>> goalItems;
  std::vector<Ref<class CanvasGroup>> animatedRewardItems;
  OptionalRef<class UIAssetsGatherer> assetsGatherer;
  OptionalRef<class CurrencyVisualSetter> coinVisual, tlsCoinVisual, counterCoinVisual;
  OptionalRef<class EnergyDisplayUI> energyDisplay;
  OptionalRef<class WinStreakBuffLO> winStreakBuffPanel;

  // The victory's own.
  OptionalRef<class TalveniaHappy> happyRig;
  OptionalRef<Text> comboLabel, keyText, gemsText, starText, servedCustomersText, furnitureTagText;
  OptionalRef<SceneObject> keyRoot, gemsRoot, starRoot, servedCustomersRoot, keyBarRoot, otherRewardsRoot,
      furnitureRoot;
  OptionalRef<VictoryRewardItem> spaPassItem, spaRushItem, furnitureItemTemplate;
  OptionalRef<class LevelFinishedChestProgressBar> chestProgressBar;
  OptionalRef<class PiggyPostGameView> piggyBadge;
  OptionalRef<class SpaRankMedal> spaRankMedal;

  // The defeat's own.
  OptionalRef<class TalveniaSad> sadRig;
  OptionalRef<Text> objectiveCaption, rewardsCaption, objectiveAmountText, objectiveTargetText;
  OptionalRef<Image> objectiveIcon;
  OptionalRef<SceneObject> objectiveAmountRow;
  OptionalRef<class LevelFinishedTipTooltip> tipTooltip;
  OptionalRef<class TimeLimitedSpaLevelProgressView> tlsLevelProgress;
  OptionalRef<Text> tlsBodyText;
  // The event's block behind its strip of levels.
  OptionalRef<Image> tlsProgressBackground;
  // The event's coin balance, which its won coins fly into.
  OptionalRef<SceneObject> tlsCoinCounter;
  // The home's star that an event level wins, and the door to the home that it flies into.
  OptionalRef<SceneObject> tlsStarRoot;
  OptionalRef<Text> tlsStarText;
  OptionalRef<class HomeDecorLobbyHUD> tlsHomeDecorButton;

  FIELDS(popupAnimator, sagaLayout, tlsLayout, titleText, comboStreakText, coinCounterText, hardLevelBanner, goalItems,
         animatedRewardItems, assetsGatherer, coinVisual, tlsCoinVisual, counterCoinVisual, energyDisplay,
         winStreakBuffPanel, happyRig, comboLabel, keyText, gemsText, starText, servedCustomersText, furnitureTagText,
         keyRoot, gemsRoot, starRoot, servedCustomersRoot, keyBarRoot, otherRewardsRoot, furnitureRoot, spaPassItem,
         spaRushItem, furnitureItemTemplate, chestProgressBar, piggyBadge, spaRankMedal, sadRig, objectiveCaption,
         rewardsCaption, objectiveAmountText, objectiveTargetText, objectiveIcon, objectiveAmountRow, tipTooltip,
         tlsLevelProgress, tlsBodyText, tlsProgressBackground, tlsCoinCounter, tlsStarRoot, tlsStarText,
         tlsHomeDecorButton)

  bool processingButton = false;  // Of several quick taps, only the first counts.
  bool processingEndFlow = false;
  bool leaving = false;
  CancellationSource presentation;  // Cancelled on leaving, or the count would be heard in the next scene.
  bool victory = false;
  bool isTLS = false;

  std::vector<LevelReward> levelRewards;
  int64_t rewardTotal = 0;
  int64_t rewardComboBonus = 0;
  int64_t rewardVipRichBonus = 0;
  int64_t rewardFromVideo = 0;
  int rewardIdx = 0;  // The tooltip's next free line.
  Routine touchAnywhereRoutine;

  std::optional<AdTypeData> rvData;
  DateTime rvCooldownInSec;  // When the cooldown ends.
  float updateBuffer = 0;
  bool doubleRewardRVWatched = false;
  bool shownDoubleRewardBounceAnimation = false;
};
