// The collection book's button in the lobby. It opens the book, shows a red dot when something there waits for the
// player, and on each return to the lobby plays the progress of VIP missions and announces VIPs ready to be invited.
#pragma once

#include "engine/motion/animation_clip.h"
#include "ui/hub/ui_view.h"

class CustomButton;
class Image;
class Text;

class CollectionBookHUD : public UIView, public IAnimationEventReceiver {
 public:
  static constexpr const char* ANIM_TRIGGER_SHOW_PROGRESS = "ShowProgress";
  static constexpr const char* ANIM_TRIGGER_SHOW_INVITE = "ShowInvite";
  static constexpr const char* ANIM_TRIGGER_SHOW_PROGRESS_INVITE = "ShowProgressAndInvite";

  // Whenever the lobby shows, and again once the book's bundles are ready.
  void Setup();
  Task<> CheckProgress();
  Task<> CheckUnlockable();
  // The progress clips call it when the bar may start to move.
  void ToggleAllowBarProgress() { allowBarProgress = true; }
  void OnBookButtonPressed();
  void OnAnimationEvent(const AnimationEvent& event) override;

 private:
  Task<> WaitUntilShown();
  void ShowMission(const struct VIPGeneralInfo& vip, int64_t shownValue);
  // Stands the note past whatever of the lobby's bottom row shows to the book's right, as the home's button.
  void PlaceTheNote();
  // Where, on the screen, the note stands above the row when the row leaves it no room beside the book.
  Vec2 PlaceAboveTheRow(const Rect& note, const Rect& book, float gap, float playLeft) const;

  Ref<Image> vipIcon;
  Ref<Text> missionTitleText;
  Ref<Image> missionProgressBar;
  Ref<Text> missionProgressText, inviteText;
  Ref<SceneObject> redDotNotif;
  Ref<CustomButton> bookButton;
  OptionalRef<CustomButton> bookButtonOnTooltip;
  FIELDS(vipIcon, missionTitleText, missionProgressBar, missionProgressText, inviteText, redDotNotif, bookButton,
         bookButtonOnTooltip)

  bool allowBarProgress = false;
  std::optional<float> noteX_, noteY_;  // Where the template stands the note, beside the book.
};
