// The lottery wheel's lobby badge: ready with a dot while a free spin waits, else the countdown to the next one.
#pragma once

#include "engine/core/date_time.h"
#include "ui/hub/hud_view.h"

class Animator;
class CustomButton;
class Text;

class LotteryWheelBadge : public HUDView {
 public:
  MEMBER_ENUM(BadgeState, None, Free, Ad);
  struct Data {
    BadgeState State = BadgeState::None;
    bool Notification = false;
    DateTime NextTime;
  };

  void SetUp(const Data& data);
  void SetWheelReady(bool active);

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnOpenClicked();

  Ref<SceneObject> freeState, notification, timerPanel;
  Ref<CustomButton> openBtn;
  OptionalRef<Animator> badgeAnim;
  Ref<Text> titleText, timerText;
  FIELDS(freeState, notification, timerPanel, openBtn, badgeAnim, titleText, timerText)

  int64_t lastSecond = -1;
  bool shouldShowNotif = true;
  DateTime NextFreeSpin;  // Unset while no countdown runs.
};
