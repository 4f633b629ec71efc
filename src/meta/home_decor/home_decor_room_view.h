// The room screen over a decorated room: stars and gems, the room's progress, one mark over each slot, the shop,
// lobby, room-change, infographic and filter buttons, the furniture panel, the room's dialogs and music, and the hand
// that nudges an idle player towards a slot.
#pragma once

#include "data/save/home_decor_data.h"
#include "engine/core/task.h"
#include "meta/home_decor/home_decor_star_currency_hud_item.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_view.h"

// These types are only named behind Ref or OptionalRef in this header, so a forward declaration is
// enough. A member held by value needs its full definition included, as HouseInfoData does.
class Animator;
class AudioClip;
class AudioSource;
class CanvasGroup;
class CustomButton;
class DialogEvent;
class DialogSequence;
class HomeDecorFurnitureSlot;
class HomeDecorShopSmallPanel;
class HomeDecorSlotUIView;
class Image;
class Text;

// Two interfaces meet here: the Show, Hide and OnUpdate overrides belong to the view side, while
// CanMatch and GetTarget let a tutorial find objects on this screen by address. The public methods
// mostly push outside events in, and what they leave behind is kept in the plain state fields
// ahead of the widget references.
class HomeDecorRoomView : public UIView, public ITutorialBindingAgent {
 public:
  // The three values are tied together: 0.13 + 0.74 = 0.87. Moving either end means changing the
  // span as well, since it is written out and not computed from them.
  static constexpr float START_PROGRESS_BAR = 0.13f;
  static constexpr float END_PROGRESS_BAR = 0.87f;
  static constexpr float TOTAL_VAL_PROGRESS_BAR = 0.74f;
  // Count stands after the three real states and is no state itself, so a new state goes before
  // it.
  MEMBER_ENUM(HideUIButtonState, ShowProgressing, ShowAll, HideAll, Count);

  void Setup();
  Task<bool> Show() override;
  Task<bool> Hide(bool forceHide = false, bool animate = true) override;
  void SetUIVisible(bool visible);
  void RegisterSlotView(Ref<HomeDecorFurnitureSlot> slotObj, int slotIndex, bool isMandatory);
  Task<> SetActiveSlotIcon(int slotIndex, bool active, bool animateHide);
  void SetActiveAllOccupiedSlotIcon(bool active);
  void RefreshSlotNotifications();
  void RefreshShopButtonNotification();
  Task<> RefreshNewRoomNotification();
  void OnSlotClicked(int slotIndex, std::string slotCategory, bool isPaint);
  void CancelAndCloseShopSmall();
  void RefreshGemsText();
  void RefreshRoomProgressBar(bool animate);
  Task<> ShowFirstTimeVisitRoomDialog();
  Task<> ShowRoomCompletedDialog();
  // The id is taken by value, so the task owns its text and can go on using it after the caller's
  // string is gone.
  Task<> ShowFurniturePlacementFeedbackDialog(std::string copyId);
  Task<> ShowOptionalGemsRewardParticle(int amount);
  // Sends that many stars flying to the room's star counter.
  void ShowStarsParticle(int amount);
  void OnHideUi(bool hideUi);
  // Only stores the flag. Nothing is hidden or shown by this call itself.
  void FreezeOnHideUI(bool freeze) { freezeOnHideUI = freeze; }
  void OnRoomLoaded();
  // Completion is handled in two steps. This one stops the idle reminder at once, and the new-room
  // flag waits for OnRoomCompletedAnimationFinished.
  void OnRoomCompleted() { shouldShowReminder = false; }
  // Sets the flag without redrawing anything here; RefreshNewRoomNotification is a separate call.
  void OnRoomCompletedAnimationFinished() { shouldShowNewRoomNotif = true; }
  void PlayMainBGM();
  Task<> PlayRoomCompletedBGM();
  void BlockHomeDecorInput(bool block, bool isPriority);
  bool CanMatch(const std::string& address) const override;
  // Takes its own copy of the address, unlike CanMatch, because this one returns a task that may
  // outlast the caller's string, while CanMatch answers before it returns.
  Task<Ref<SceneObject>> GetTarget(std::string address) override;
  void Unload();

  void OnButtonGemPressed();
  void OnButtonSkipPressed();
  void OnChangeRoomButtonClicked();
  void OnHideButtonClicked();
  Task<> OnSagaMapButtonClicked();
  void OnInfoButtonClicked();
  void OnHomeDecorShopButtonClicked();

  std::vector<Ref<HomeDecorSlotUIView>> slotViews;
  // May be empty, unlike the Ref members, so test it before use.
  OptionalRef<HomeDecorSlotUIView> handTapReminderTargetSlotView;
  int currAppliedSlotCount = 0;
  Ref<DialogEvent> dialogEvent;
  // Counted in seconds, the same unit as the threshold below, which starts at 15.
  float idleDurationInSec = 0;
  float idleDurationToShowReminderInSec = 15;
  HideUIButtonState hideUIButtonState = HideUIButtonState::ShowProgressing;
  HouseInfoData houseInfoData;
  // Starts off, so no reminder is due until something turns it on; OnRoomCompleted turns it off
  // again.
  bool shouldShowReminder = false;
  bool isShowDialog = false;
  // Written through FreezeOnHideUI.
  bool freezeOnHideUI = false;
  bool shouldShowNewRoomNotif = false;
  bool isShowingHomeDecorOptionalSlotTutorial = false;
  bool priorityTouchBlocker = false;

  Ref<SceneObject> rootCurrencies;
  Ref<HomeDecorStarCurrencyHUDItem> starCurrencyHUDItem;
  OptionalRef<Animator> starAnim, gemAnim;
  Ref<SceneObject> starParticleTarget, starIconTarget, gemParticleTarget, gemIconTarget;
  Ref<Text> gemsText;
  Ref<CustomButton> buttonGems;
  Ref<SceneObject> rootHomeDecorShopButton;
  Ref<CustomButton> homeDecorShopButton;
  Ref<SceneObject> homeDecorShopButtonNotif;
  Ref<Image> roomProgressBar;
  Ref<Text> roomProgressText;
  Ref<SceneObject> rootRoomProgressCompleted;
  Ref<Text> roomProgressCompletedText;
  Ref<CustomButton> sagaMapButton, changeRoomButton, hideUiButton, infoButton;
  Ref<Image> hideUIButtonIcon, infoButtonImage;
  Ref<Animator> changeRoomTooltipAnim;
  Ref<Text> changeRoomTooltipText;
  Ref<SceneObject> changeRoomNotif;
  Ref<HomeDecorShopSmallPanel> homeDecorShopSmallPanel;
  Ref<CustomButton> homeDecorShopSmallClosePanel;
  Ref<CanvasGroup> exteriorTransitionCanvasGroup;
  Ref<Text> roomFinishedCutInTitleText, roomFinishedCutInDescText, roomFinishedCutInTapAnywhereText;
  Ref<Text> roomFinishedAnimSkipText;
  Ref<CustomButton> roomFinishedAnimSkipButton;
  Ref<SceneObject> touchBlocker;
  // Both clips are optional, so a room view can exist without either piece of music.
  OptionalRef<AudioClip> homeDecorBGMClip, homeDecorCompletedBGMClip;
  OptionalRef<AudioSource> homeDecorBGMSource;
  Ref<SceneObject> slotViewContainer;
  Ref<HomeDecorSlotUIView> slotViewPrefab;
  Ref<SceneObject> handTapReminder;
  Ref<DialogSequence> dialogSequence;
  // Widget references are listed here by name, so one that is added, renamed or removed above has
  // to be changed here too. The runtime state from slotViews to priorityTouchBlocker stays out of
  // the list, and so does homeDecorBGMSource.
  FIELDS(rootCurrencies, starCurrencyHUDItem, starAnim, gemAnim, starParticleTarget, starIconTarget, gemParticleTarget,
         gemIconTarget, gemsText, buttonGems, rootHomeDecorShopButton, homeDecorShopButton, homeDecorShopButtonNotif,
         roomProgressBar, roomProgressText, rootRoomProgressCompleted, roomProgressCompletedText, sagaMapButton,
         changeRoomButton, hideUiButton, infoButton, hideUIButtonIcon, infoButtonImage, changeRoomTooltipAnim,
         changeRoomTooltipText, changeRoomNotif, homeDecorShopSmallPanel, homeDecorShopSmallClosePanel,
         exteriorTransitionCanvasGroup, roomFinishedCutInTitleText, roomFinishedCutInDescText,
         roomFinishedCutInTapAnywhereText, roomFinishedAnimSkipText, roomFinishedAnimSkipButton, touchBlocker,
         homeDecorBGMClip, homeDecorCompletedBGMClip, slotViewContainer, slotViewPrefab, handTapReminder,
         dialogSequence)

 protected:
  void OnUpdate() override;

 private:
  // The key is held by value for the same reason as in ShowFurniturePlacementFeedbackDialog.
  Task<> RunDialog(std::string copyKey);
  Task<> ShowHomeDecorOptionalSlotTutorial();
  Task<> RunExteriorTransition();
  void RenderGems();
  void RenderStars();
  void RefreshHideUIIcon();
  void StepPlacementReminder();

  bool starsHiddenByLesson = false;  // As the star count was last written.
};
