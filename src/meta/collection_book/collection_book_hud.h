// The collection book's button in the lobby. It opens the book, shows a red dot when something there waits for the
// player, and on each return to the lobby plays the progress of VIP missions and announces VIPs ready to be invited.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/animation_clip.h"
#include "engine/ui/branch_ahead.h"
#include "ui/hub/ui_view.h"

class CustomButton;
class Image;
class SightsOfMany;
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

  // What the next return to the lobby announces of one VIP: its mission counted up from `from` to `to`, where it
  // `counts`, and "New VIP!" where it `invites`.
  struct Announcement {
    std::string vip;
    int64_t from = 0, to = 0;
    bool counts = false, invites = false;
    bool operator==(const Announcement&) const = default;
  };
  // In the order in which CheckProgress and then CheckUnlockable play them, as things stand.
  static std::vector<Announcement> AnnouncementsToCome();
  // The note, hidden until it announces.
  Ref<SceneObject> Note() const;
  // Whether it is playing what moved since the last visit, from the first announcement to the end of the last, the
  // note hiding for a moment between two of them, while the lobby shows and its queue runs.
  bool Announces() const;
  // Where the note stands for what keeps clear of it, as a lesson's words and the map's pins: where it shows, and
  // between two of its cards, hidden for a frame or two as one goes and the next comes, where the last one left it.
  std::optional<Rect> NoteInSight(SightsOfMany& sights) const;
  // Which showing of the lobby this is: each hiding of the button ends one, and the announcements begun in it.
  int Showing() const { return showings_; }
  // Fills the hidden note in as the announcement begins; its own beginning fills it in again before it shows.
  void FillAhead(const Announcement& announcement);
  // How the note, filled in for the one before or for itself, comes into sight as the announcement plays: its parts
  // shown, its VIP's picture, its mission's words and each number that its count passes, at the note's resting size.
  BranchOpening AsAnnouncing(const Announcement& announcement) const;

 private:
  void OnUpdate() override;
  void OnDisabled() override;
  Task<> WaitUntilShown();
  // Fires a card's clip: the note shows it in this frame's motion.
  void ShowCard(const char* trigger);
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

  // What announces keeps it announcing while it does.
  class Announcing;
  int announcing_ = 0;
  int showings_ = 0;
  // Where the note last showed while the book announces in this showing, and whether a card is fired that it has yet
  // to show: between two cards it stands there.
  std::optional<Rect> noteShown_;
  bool cardFired_ = false;
  bool allowBarProgress = false;
  std::optional<float> noteX_, noteY_;  // Where the template stands the note, beside the book.
};
