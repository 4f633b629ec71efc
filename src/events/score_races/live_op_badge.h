// The lobby badge of a score race: its icon, progress bar, points, time left and the "+N" of points just earned.
// Every race dresses, counts down and joins the left column the same way; each says how it reads its own progress.
// The same badges sit in the window before a level, which sets them up without the lobby's slots.
#pragma once

#include "data/config/lobby_config.h"
#include "ui/hub/hud_view.h"

class AddAmountBadge;
class CustomButton;
class Image;
class Sprite;
class Text;
enum class LiveOpsType : int32_t;

class LiveOpBadge : public HUDView {
 public:
  using PriorityField = int32_t HUDPriorityLeftWrapper::*;

  // No race's badge shows in the lobby of the event spa.
  bool CheckAllowShow(LobbyState lobbyState) override { return lobbyState != LobbyState::TimeLimitedSpa; }

  // Decides whether the badge shows, dresses it and, in the lobby, lets it compete for the left column's slots.
  virtual void Setup(bool isLobbyHUD) {}
  // Sets the badge up, hidden, as its next set-up beside a level will show it, so that what it draws can be made before
  // it shows: what a badge keeps from the set-up that first uses it, the points that it counts on from, stays for that
  // set-up to take.
  void SetupAhead();
  // Shows the race's state at once, without animation.
  virtual void RefreshBadge() {}
  // Plays the "+N" and the bar's catch-up when the race gained points since the badge last showed them.
  virtual Task<> TryAnimateBadge() { co_return; }
  // The race's badge on the upgrade screen before a level, while that screen is the one in use and open.
  static void RefreshPreLevelBadge(LiveOpsType race);

 protected:
  void OnUpdate() override;
  // The time left as the badge shows it.
  virtual std::string TimeText() const { return {}; }
  virtual bool ShowsTimer() const { return true; }

  // One priority a left slot, from the configuration of the moment.
  void SetPriorities(PriorityField field);
  // The race's themed icon while it runs in a theme, else the plain one; a missing themed icon hides the image.
  Ref<Sprite> DressIcon(LiveOpsType liveOps, const std::string& iconName, bool themed);
  // Replaces every earlier listener, so that set-ups never stack handlers.
  void BindClick(std::function<void()> onClick);
  void RefreshTimer();
  void JoinLeftColumn();
  // Tweens the bar from where it stands; ends with it.
  Task<> TweenFill(float to, float seconds);
  // The "+N" over the icon. A streak's count, on its disc by the icon's corner, steps aside while the "+N" rises and
  // comes back showing the new count.
  Task<> ShowAddedAmount(int amount, OptionalRef<Text> count, int newCount);

  Ref<CustomButton> button;
  Ref<Image> badgeIcon;
  Ref<Image> fill;
  Ref<Text> progress;
  Ref<Text> timerText;
  OptionalRef<AddAmountBadge> addAmountBadge;
  FIELDS(button, badgeIcon, fill, progress, timerText, addAmountBadge)

  float dtBuffer = 0;
  int32_t lastPoint = 0;
  bool firstSetup = true;
};

// The "New" badge that stands in a race's place before the race unlocks. A tap opens the race's teaser.
class LiveOpBadgeTeaser : public HUDView {
 public:
  bool CheckAllowShow(LobbyState lobbyState) override { return lobbyState != LobbyState::TimeLimitedSpa; }
  void Setup();

 protected:
  virtual bool ShouldShow() const { return false; }
  virtual void OnClick() {}
  virtual LiveOpsType Race() const;
  virtual std::string IconName() const { return {}; }
  virtual LiveOpBadge::PriorityField Priority() const { return nullptr; }

  Ref<CustomButton> button;
  Ref<Image> badgeIcon;
  Ref<Text> buttonText;
  FIELDS(button, badgeIcon, buttonText)
};
