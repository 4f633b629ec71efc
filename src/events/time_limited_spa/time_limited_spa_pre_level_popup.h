// The way into a level of the event spa: its goals, the chest strip of its block, boosters, the free extra by advert
// and the event's premium manager, in the event's own look.
#pragma once

#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"
#include "ui/prelevel/booster_selection_item.h"
#include "ui/prelevel/prelevel_view_data.h"

// Forward declarations are enough for these, since the popup holds them only through Ref and
// OptionalRef. PrelevelViewData is a member by value and therefore needs its full header.
class Animator;
class CustomButton;
class Image;
class LevelGoalMinimalisticItem;
class SpaRankMedal;
class Text;
class TimeLimitedSpaLevelProgressView;

// Besides being a popup, it answers lookups by string address through CanMatch, IsOpen and
// GetTarget.
class TimeLimitedSpaPreLevelPopup : public UIPopup, public ITutorialBindingAgent, public IIsUiOpenAgent {
 public:
  using Action = std::function<void()>;
  static constexpr const char* windowAddress = "ui/pre_level_ui";

  // Members of type Ref are expected to be set, while an OptionalRef may be empty and has to be
  // tested before use.
  Ref<Text> txtTitle, txtObjectiveTitle, txtRVFreeExtraAmount, txtRootRVFreeExtraActive, txtHardLevelRibbon;
  Ref<Text> txtManagerTitle, txtManagerDesc, txtManagerActive;
  OptionalRef<Image> imgBg, imgPattern, imgObjectiveBg, imgRVFreeExtraIcon, imgManager, imgManagerStation, imgBGManager,
      imgBGStatusManager, imgInnerManager;
  std::vector<Ref<Image>> imgStarsManager;
  Ref<CustomButton> btnPlay, btnUpgrade, btnClose, btnInfo, btnRVFreeExtra, btnManagerPurchase;
  Ref<TimeLimitedSpaLevelProgressView> levelProgressView;
  std::vector<Ref<LevelGoalMinimalisticItem>> levelGoalList;
  std::vector<Ref<BoosterSelectionItem>> boosterList;
  OptionalRef<SpaRankMedal> spaRankMedal;
  Ref<SceneObject> hardLevelButtonRibbon;
  OptionalRef<Animator> animatorRVFreeExtra;
  OptionalRef<SceneObject> upgradeNotif, upgradeNowNotif;
  Ref<SceneObject> upgradeButtonObject, rootManager, rootBtnManagerPurchase, rootManagerHireStatus;
  Ref<SceneObject> rootRVFreeExtra;
  OptionalRef<SceneObject> rootHighlightFTUE;
  // The list repeats the scene references declared above. The state filled in at run time, such as
  // viewData and the selected boosters, stays out of it.
  FIELDS(txtTitle, txtObjectiveTitle, txtRVFreeExtraAmount, txtRootRVFreeExtraActive, txtHardLevelRibbon,
         txtManagerTitle, txtManagerDesc, txtManagerActive, imgBg, imgPattern, imgObjectiveBg, imgRVFreeExtraIcon,
         imgManager, imgManagerStation, imgBGManager, imgBGStatusManager, imgInnerManager, imgStarsManager, btnPlay,
         btnUpgrade, btnClose, btnInfo, btnRVFreeExtra, btnManagerPurchase, levelProgressView, levelGoalList,
         boosterList, spaRankMedal, hardLevelButtonRibbon, animatorRVFreeExtra, upgradeNotif, upgradeNowNotif,
         upgradeButtonObject, rootManager, rootBtnManagerPurchase, rootManagerHireStatus, rootRVFreeExtra,
         rootHighlightFTUE)

  Task<> SetUp(PrelevelViewData data, Action onPlayCallback, Action onCloseCallback);
  // It takes no arguments, so what it shows again has to come from state the popup already holds,
  // such as viewData.
  Task<> ReshowSetup();
  void OnBoosterPurchased(Boost boost);
  void SetupManagerOffer();
  Task<> OnClose(bool dequeueLobby);

  bool CanMatch(const std::string& address) const override;
  bool IsOpen(const std::string& address) const override;
  // The address is taken by value, unlike in the two queries above: a coroutine keeps a reference
  // parameter as a reference, which could dangle once the call suspends.
  Task<Ref<SceneObject>> GetTarget(std::string address) override;

  PrelevelViewData viewData;
  bool isLoadingScene = false;
  int managerOfferTargetIndex = 0;

 protected:
  void OnCreated() override;
  void OnFinishAnimate() override;

 private:
  void SetLevelGoals();
  void SetUpgradeButtonData();
  void SetBoosterData();
  void SetUpBooster(BoosterSelectionItem& slot);
  Task<> OnBoosterSelection(Boost type);
  void RefreshManagerHireState();
  void RefreshFreeExtraRVState();
  void OnPlayPressed();
  void OnClosePressed();
  Task<> OnPlay();
  Task<> OnUpgradeClicked();
  void OnRVFreeExtraClicked();
  void OnSpaRankMedalPressed();

  std::vector<Boost> selectedBoosters, cachedSelectedBoosters;
  // These differ from the parameters of SetUp only in their capital letter. An empty std::function
  // throws when called, so test one that may not have been given.
  Action OnPlayCallback, OnCloseCallback;
};
