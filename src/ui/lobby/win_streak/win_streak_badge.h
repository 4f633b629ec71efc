// The lobby badge of the level run's older win streak and its "New" teaser. That streak has no lobby badge any more,
// so both hide themselves when set up; they are kept so that a lobby template that still holds them stays valid.
#pragma once

#include "engine/scene/component.h"

class CustomButton;
class Image;
class Text;

class WinStreakBadge : public Component {
 public:
  void Setup();
  void RefreshBadge();
  Task<> TryAnimateBadge() { co_return; }

 protected:
  void OnCreated() override;
  void OnUpdate() override;

 private:
  Ref<CustomButton> button;
  OptionalRef<Image> badgeIcon;
  Ref<Image> fill;
  Ref<Text> progress;
  Ref<Text> timerText;
  FIELDS(button, badgeIcon, fill, progress, timerText)

  float dtBuffer = 0;
  int32_t lastPoint = 0;
};

class WinStreakBadgeTeaser : public Component {
 public:
  void Setup();

 private:
  Ref<CustomButton> button;
  OptionalRef<Image> badgeIcon;
  Ref<Text> buttonText;
  FIELDS(button, badgeIcon, buttonText)
};
