// The way into the endless level: its spa, time left and points, the milestone chests with their bars, the boosters to
// take along and the premium manager of that spa. Back from a won run, it flies the new points to the chests, fills
// their bars and claims what they reached.
#pragma once

#include "data/config/live_event_config.h"
#include "meta/saga/level_info_data.h"
#include "simulation/stations/station_type.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"
#include "ui/prelevel/booster_selection_item.h"
#include "ui/widgets/reactive_value.h"

class Animator;
class BaseTooltipView;
class CustomButton;
class Image;
class PreLevelUpgradeView;
class RewardTooltipView;
class SpaRankMedal;
class Text;

// One milestone: its chest, its points and its bar, and the tooltip of what it holds.
class EndlessLevelRewardView : public Component {
 public:
  // Can be repeated on the same view. The handler receives this view's tooltip and decides how to
  // show it.
  void Setup(const LOMilestone& data, int milestoneIndex, std::function<void(Ref<BaseTooltipView>)> onClick);
  void SetBar(float value);
  // Runs from startValue to endValue, where 1 is a full bar; reaching it also opens the chest.
  Task<> AnimateBar(float startValue, float endValue, float duration);
  void HideTooltip(bool forceHide);

  Ref<Text> txtRequiredPoints;
  Ref<Image> imgChest;
  Ref<Image> imgBar;
  Ref<RewardTooltipView> tooltipView;
  Ref<CustomButton> btn;
  Ref<Animator> anim;
  Ref<SceneObject> rootClaimParticle;
  FIELDS(txtRequiredPoints, imgChest, imgBar, tooltipView, btn, anim, rootClaimParticle)

 private:
  // Copy kept from Setup, because AnimateBar needs the chest's look again to swap in the opened
  // picture.
  LOMilestone currentData;
};

// Besides being a popup it answers tutorials by address. It is registered for them from SetUp
// until Close, so the two calls belong together.
class EndlessLevelPreLevelPopup : public UIPopup, public ITutorialBindingAgent, public IIsUiOpenAgent {
 public:
  using Action = std::function<void()>;

  // Await this before Show. Either callback may be empty.
  Task<> SetUp(Action onPlayCallback, Action onCloseCallback);
  // Fills the window anew with the callbacks it already has. They are passed by value, so the
  // copies last through SetUp's waits until they are stored again.
  Task<> ReshowSetup() { return SetUp(OnPlayCallback, OnCloseCallback); }
  // To be called after a booster was bought from the offer; refreshes its slots and then selects
  // it.
  void OnBoosterPurchased(Boost boost);
  void SetupManagerOffer();
  void ShowTooltip(Ref<BaseTooltipView> item);
  bool IsAnimatingMilestone() const { return isAnimatingMilestone; }

  bool IsOpen(const std::string& address) const override;
  bool CanMatch(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;

  Ref<Text> txtTitle;
  Ref<Text> txtSpaName;
  Ref<Text> txtTimer;
  Ref<Text> txtGems;
  Ref<Text> txtCurrentPoint;
  Ref<Image> imgSpa;
  Ref<CustomButton> btnPlay;
  Ref<CustomButton> btnClose;
  Ref<CustomButton> btnInfo;
  Ref<CustomButton> btnGemsShop;
  std::vector<Ref<BoosterSelectionItem>> boosterSlots;
  // One or two tools stand in large cards; more share the smaller ones.
  Ref<SceneObject> rootToolUpgrade;
  Ref<SceneObject> rootToolUpgradeSimplified;
  std::vector<Ref<PreLevelUpgradeView>> toolUpgradeViews;
  std::vector<Ref<PreLevelUpgradeView>> toolUpgradeSimplifiedViews;
  // May be absent from the layout; the code tests it before use.
  OptionalRef<SpaRankMedal> spaRankMedal;
  Ref<SceneObject> rootManager;
  Ref<Image> imgManager;
  Ref<Image> imgManagerStation;
  Ref<Text> txtManagerTitle;
  Ref<Text> txtManagerDesc;
  Ref<Text> txtManagerActive;
  Ref<CustomButton> btnManagerPurchase;
  std::vector<Ref<EndlessLevelRewardView>> endlessLevelRewardViews;
  FIELDS(txtTitle, txtSpaName, txtTimer, txtGems, txtCurrentPoint, imgSpa, btnPlay, btnClose, btnInfo, btnGemsShop,
         boosterSlots, rootToolUpgrade, rootToolUpgradeSimplified, toolUpgradeViews, toolUpgradeSimplifiedViews,
         spaRankMedal, rootManager, imgManager, imgManagerStation, txtManagerTitle, txtManagerDesc, txtManagerActive,
         btnManagerPurchase, endlessLevelRewardViews)

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  Task<> OnShow() override;

 private:
  // Seconds between refreshing a bought booster's slots and the tap that selects it.
  static constexpr float kSelectionDelay = 0.1f;

  void SetUpBooster(BoosterSelectionItem& slot);
  void OnBoosterClicked(Boost boost, BoosterStatus status);
  Task<> AnimateMilestonesBar();
  Task<> OnPlayClicked();
  Task<> OnPlay();
  void OnCloseClicked();
  void Close();
  void OnBuyManagerClicked();
  void SetUpToolUpgrades();
  void OnBuyUpgradeClicked(Ref<PreLevelUpgradeView> upgradeView, StationType stationType);
  void SetUpSpaRankMedal();
  Task<> AnimateSpaRankMedal();
  void OnSpaRankMedalPressed();
  void SetTimerText();
  void RenderGems(int64_t gems);

  // Emptied by SetUp, edited by booster taps and handed over for activation on Play.
  std::vector<Boost> selectedBoosters;
  // Taken from the save in SetUp, so the names, pictures and upgrades of one visit refer to the
  // same spa.
  int endlessSpaId = 0;
  int endlessLevelLocation = 1;
  LevelInfoData levelInfo;
  int managerOfferTargetIndex = 0;
  // True from an accepted Play until LoadLevel returns; blocks a second Play and Close.
  bool isLoadingScene = false;
  // True from the opening pause until the claim has been started. Play is refused and GetTarget
  // waits meanwhile.
  bool isAnimatingMilestone = false;
  float dtBuffer = 0;
  // Replaced by each SetUp that gets past its loading; tested for empty before they are called.
  Action OnPlayCallback, OnCloseCallback;
  OptionalRef<BaseTooltipView> currentShowTooltip;
  // Empty until the first tooltip is shown, then replaced for each new one after the old source is
  // cancelled.
  std::optional<CancellationSource> tooltipHide;
  // Handle of the gems watch that OnStart begins; the watch calls back into this window.
  ReactiveValue<int64_t>::Unsubscriber gemsWatch;
};
