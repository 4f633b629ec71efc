// One VIP in detail, in place of the VIP page's list: a locked VIP's mission and invitation letter, an invited VIP's
// story, skills and favourite mark. The model turns with a swipe and acts when tapped.
#pragma once

#include "engine/motion/animation_clip.h"
#include "meta/collection_book/collection_book_info.h"
#include "ui/hub/ui_view.h"

class CollectionBookPopup;
class CollectionBookVIPModel;
class CollectionBookVIPView;
class CustomButton;
class Image;
class Text;

// Borrows its figure from CollectionBookVIPView, which owns the slots: one model at a time sits in
// vipModelContainer and goes back when another VIP is chosen or the view is left.
class CollectionBookVIPDetail : public UIView, public IAnimationEventReceiver {
 public:
  // Starts the invitation animation, whose events arrive through OnAnimationEvent.
  static constexpr const char* ANIM_TRIGGER_INVITE = "Invite";
  // Seconds that an invited VIP's figure stands idle before it acts by itself.
  static constexpr float ANIM_AUTOPLAY_TIME = 5.0f;

  void Setup(Ref<CollectionBookPopup> inPopup, Ref<CollectionBookVIPView> inVipView);
  // The index counts in the book's cached VIP list, which is also the order of the page's slots.
  // With skipModelAnimation the figure is placed at once instead of gliding over.
  void SetSelectedVIPIndex(int vipDataIndex, bool skipModelAnimation);
  void OnVIPGestureClick();
  void OnVIPGestureSwipeHorizontal(float swipeValue);
  void OnBackButtonPressed();
  void OnNextButtonPressed();
  void OnPrevButtonPressed();
  Task<> OnInvitationButtonPressed();
  // The invitation's animation calls these.
  void OnInviteAnimation();
  void PlaySfxEnvelope();
  void PlaySfxApplause();
  void OnFavoriteButtonPressed();
  void OnAnimationEvent(const AnimationEvent& event) override;
  Task<> OnGoButtonPressed();
  void OnSkill1TooltipButtonPressed() { OnSkillTooltipButtonPressed(1); }
  void OnSkill2TooltipButtonPressed() { OnSkillTooltipButtonPressed(2); }

  // True from opening until the way back begins. The VIP page sets it, and reads it to close this
  // view when the page itself hides.
  bool isActive = false;
  Ref<CustomButton> invitationButton, goButton;

 protected:
  Task<> OnHide() override;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  // The skill is 1 or 2, matching the skill1 and skill2 fields.
  void OnSkillTooltipButtonPressed(int skill);
  Task<> TouchAnywhereToHideTooltip(CancellationToken token);
  // Give floatingTextCancel a fresh source before calling, as the token is taken from it.
  Task<> AnimateFloatingText();
  void ShowInvitedLayout(bool invited);
  Task<> CloseBook();
  bool IsInvited() const;

  // Setup and SetSelectedVIPIndex use these references directly, so they have to be filled in
  // before either runs.
  Ref<SceneObject> vipModelContainer;
  Ref<CustomButton> backButton;
  Ref<Text> vipNameText, vipDescText;
  Ref<CustomButton> favoriteButton;
  Ref<SceneObject> favoriteMark, rootSkill;
  Ref<Text> skill1Title, skill1Desc;
  Ref<Image> skill1Icon;
  Ref<SceneObject> skill1Tooltip;
  Ref<CustomButton> skill1TooltipButton;
  Ref<Text> skill2Title, skill2Desc;
  Ref<Image> skill2Icon;
  Ref<SceneObject> skill2Tooltip;
  Ref<CustomButton> skill2TooltipButton;
  Ref<class VIPGestureInput> vipGestureInput;
  // Shown only in the invited layout.
  std::vector<Ref<SceneObject>> vipUnlockOrnaments;
  Ref<SceneObject> rootMissionAndInvite;
  Ref<Image> missionIcon;
  Ref<Text> missionTitleText, missionProgressText;
  Ref<Image> missionProgressBar;
  Ref<Text> goButtonText;
  Ref<SceneObject> goButtonOnGoing, goButtonCompleted;
  Ref<SceneObject> missionUnavailableFloatingText;
  Ref<Text> missionUnavailableText;
  Ref<Text> invitationLetterHeaderText, invitationLetterContent;
  Ref<Text> invitationButtonInactiveText;
  Ref<SceneObject> invitationButtonInactiveView;
  Ref<Text> invitationButtonActiveText;
  Ref<SceneObject> invitationButtonActiveView;
  Ref<CustomButton> nextButton, prevButton;
  FIELDS(vipModelContainer, backButton, vipNameText, vipDescText, favoriteButton, favoriteMark, rootSkill, skill1Title,
         skill1Desc, skill1Icon, skill1Tooltip, skill1TooltipButton, skill2Title, skill2Desc, skill2Icon, skill2Tooltip,
         skill2TooltipButton, vipGestureInput, vipUnlockOrnaments, rootMissionAndInvite, missionIcon, missionTitleText,
         missionProgressText, missionProgressBar, goButton, goButtonText, goButtonOnGoing, goButtonCompleted,
         missionUnavailableFloatingText, missionUnavailableText, invitationLetterHeaderText, invitationLetterContent,
         invitationButtonInactiveText, invitationButtonInactiveView, invitationButtonActiveText,
         invitationButtonActiveView, invitationButton, nextButton, prevButton)

  int currentIndex = 0;
  // Taken from the cached list at selection; db is null until the first one, which is what
  // IsInvited tests.
  VIPGeneralInfo currentVIPInfo;
  OptionalRef<CollectionBookVIPModel> currentVIPModel;
  // This and popup are given by Setup and tested before use, as either may be absent.
  OptionalRef<CollectionBookVIPView> vipView;
  OptionalRef<CollectionBookPopup> popup;
  // One source for each kind of wait, so opening a tooltip does not cut the floating notice short.
  CancellationSource tooltipCancel, floatingTextCancel;
  // Counts down in OnUpdate and is set back to the full time by each action of the figure.
  float vipIdleAnimationTimer = ANIM_AUTOPLAY_TIME;
};
