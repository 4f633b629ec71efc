// The lottery wheel: the slices of the prepared layout on a turning wheel, the free, paid and advert spin buttons with
// their countdowns, and one spin from the press of a button to the window being ready again. The reward was paid when
// the spin was booked; everything here shows it: the won icon moving to the centre, a box's contents, an item part,
// the card chest it opened, and the guaranteed track filling towards its next tier.
#pragma once

#include "data/save/offer_records.h"
#include "events/lottery_wheel/lottery_wheel_state.h"
#include "events/lottery_wheel/lottery_wheel_window_data.h"
#include "events/lottery_wheel/wheel_visual_settings.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"

class Animator;
class AnimationPlayer;
class CurrencyVisualSetter;
class CustomButton;
class GuaranteedRewardView;
class Image;
class Slider;
class Text;
class TooltipPopup;
class WheelSlice;
struct CurrencyDisplayData;

class LotteryWheelWindow : public UIPopup, public IIsUiOpenAgent {
 public:
  static constexpr const char* TutorialAddress = "lottery-wheel-window";

  Task<bool> Show() override;
  Task<bool> Hide() override;
  void Close();
  void OnCloseClicked();
  void OnSpinClicked(LotteryWheelSpinState state);

  Task<> SetUp(LotteryWheelWindowData data);
  void SetSpinButton(int64_t costAmount);
  void SetAdButton();
  void SetSpinButtonState();
  Task<> SetWheelSpinSections(std::vector<SliceData> data);
  Task<> StartWheelAnimation(bool haveSpinList, bool nearMiss, LotteryWheelGuaranteedData guaranteed);
  Task<> SpinWheel(bool haveSpinList, bool nearMiss);
  void DisableAllSlices();
  void OnHideUi(bool hide);

  // --- Rewards, boxes and the guaranteed track
  Task<> SetWheelRewards(std::vector<SliceData> slices);
  Task<> SetClaimBoxRewards(Ref<SceneObject> rewardArea, std::vector<PlayerCurrency> rewards);
  void SetWheelRewardPositions();
  Task<> RewardFlow();
  Task<> LotteryBox();
  Task<> SetGuaranteedRewards();
  static float GetGuaranteedProgressFill(int current, const std::vector<int32_t>& tiers);
  Task<> GuaranteedFlow(LotteryWheelGuaranteedData data);
  Task<> GuaranteedBox();

  // The tutorials find the window at its address while it is open.
  bool IsOpen(const std::string& address) const override;
  bool CanMatch(const std::string& address) const override { return address == TutorialAddress; }

  LotteryWheelState SpinStateNow() const { return spinState; }
  float CurrentWheelRotation = 0;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void RefreshEverySecond();
  Ref<SceneObject> LoadDisplay(Ref<SceneObject> parent, const CurrencyDisplayData& data, int index);
  void LoadDisplayRewardBox(Ref<SceneObject> parent, const CurrencyDisplayData& data,
                            const std::vector<PlayerCurrency>& rewards, int index);
  void TurnWheel(float degrees);
  void ShowBox(const Ref<SceneObject>& box, bool shown);

  WheelVisualSettings settings;
  Ref<CustomButton> closeButton;
  OptionalRef<Text> closeButtonLabel;
  OptionalRef<SceneObject> hud;
  OptionalRef<CurrencyVisualSetter> coinVisualSetter;
  Ref<SceneObject> spinner;
  std::vector<Ref<SceneObject>> spinningComponents;
  Ref<SceneObject> slicePrefab;
  // The holder of a slice's reward icon, whose animator takes the icon away ("Disappear", "Claim").
  Ref<SceneObject> sliceRewardPrefab;
  // What a box slice's icon carries so that a tap on it lists the box's contents.
  Ref<SceneObject> boxTooltipPrefab;
  Ref<SceneObject> wheelRewardsArea;
  Ref<WheelSlice> victorySlice;
  Ref<SceneObject> victoryRewardHolder;
  Ref<SceneObject> rewardTooltipHolder;
  Ref<Text> nextSpinText, spinCost, adButtonText;
  Ref<CustomButton> spinButton, adSpinButton, freeSpinButton;
  Ref<SceneObject> spinButtonGo, adSpinButtonGo, freeSpinButtonGo;
  Ref<SceneObject> spinButtonActive, spinButtonInActive;
  Ref<SceneObject> rootAdCooldownTimer;
  Ref<Text> textAdCooldownTimer;
  Ref<SceneObject> adActiveBg, adInactiveBg;
  OptionalRef<Animator> wheelAnimator;
  OptionalRef<AnimationPlayer> wheelRewardAnimation;
  OptionalRef<Animator> lotteryBoxAnimator;
  Ref<Text> freeSpinLabelText, spinLabelText, resetTimerText;
  // The reward box of a won box slice.
  Ref<SceneObject> lotteryBox, lotteryBoxRewards;
  Ref<CustomButton> claimLotteryBox;
  Ref<Text> boxRibbonText, boxCongratulationsText, boxYourRewardText, claimLoterryBoxButtonText;
  // The guaranteed track and its tier box.
  Ref<SceneObject> guaranteedResetArea;
  Ref<Text> resetTimer, progressText;
  Ref<Image> progressFill;
  OptionalRef<Slider> progressSlider;
  OptionalRef<Animator> progressAnimator;
  std::vector<Ref<GuaranteedRewardView>> guaranteedRewardViews;
  Ref<SceneObject> guaranteedBox, guaranteedBoxRewardArea;
  OptionalRef<Animator> guaranteedBoxAnimator;
  Ref<CustomButton> claimGuaranteedBox;
  OptionalRef<Text> claimGuaranteedBoxLabel;
  Ref<Text> guaranteedRibbonText, guaranteedCongratulationsText, guaranteedYourRewardText, claimGuaranteedButtonText;
  Ref<SceneObject> guaranteedRewardTarget;
  FIELDS(settings, closeButton, closeButtonLabel, hud, coinVisualSetter, spinner, spinningComponents, slicePrefab,
         sliceRewardPrefab, boxTooltipPrefab, wheelRewardsArea, victorySlice, victoryRewardHolder, rewardTooltipHolder,
         nextSpinText, spinCost, adButtonText, spinButton, adSpinButton, freeSpinButton, spinButtonGo, adSpinButtonGo,
         freeSpinButtonGo, spinButtonActive, spinButtonInActive, rootAdCooldownTimer, textAdCooldownTimer, adActiveBg,
         adInactiveBg, wheelAnimator, wheelRewardAnimation, lotteryBoxAnimator, freeSpinLabelText, spinLabelText,
         resetTimerText, lotteryBox, lotteryBoxRewards, claimLotteryBox, boxRibbonText, boxCongratulationsText,
         boxYourRewardText, claimLoterryBoxButtonText, guaranteedResetArea, resetTimer, progressText, progressFill,
         progressSlider, progressAnimator, guaranteedRewardViews, guaranteedBox, guaranteedBoxRewardArea,
         guaranteedBoxAnimator, claimGuaranteedBox, claimGuaranteedBoxLabel, guaranteedRibbonText,
         guaranteedCongratulationsText, guaranteedYourRewardText, claimGuaranteedButtonText, guaranteedRewardTarget)

  std::string nextFreeText = "Next FREE spin in {0}";
  std::vector<Ref<WheelSlice>> slicePool;
  std::vector<Ref<TooltipPopup>> tooltipPopups;
  std::vector<Ref<SceneObject>> wheelRewards;
  std::vector<Ref<Animator>> wheelRewardAnimators;
  bool guaranteedBoxOpen = false;
  bool willOpenLotteryBox = false;
  bool randomPositionInitialize = false;
  DateTime GuaranteedRewardResetTime, NextFreeSpin, rvCooldownInSec;
  int64_t lastSecond = -1;
  int maxGuaranteedReward = 0;
  int spinId = -1;
  LotteryWheelState spinState = LotteryWheelState::None;
  int victoryIndex = 0;
  SliceData winSlice;
  std::optional<AdTypeData> rvData;
  LotteryWheelWindowData overrideData;
};
