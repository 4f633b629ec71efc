// The spa pass's lobby badge: the time left, the rewards waiting, the premium mark and a ring that fills with the
// points of the last level.
#pragma once

#include "events/spa_pass/spa_pass_service.h"
#include "ui/widgets/special_event_badge.h"

class AddAmountBadge;
class CustomButton;
class Image;
class Text;

class SpaPassBadgeView : public SpecialEventBadge<SpaPassBadgeViewData> {
 public:
  bool CheckAllowShow(LobbyState lobbyState) override;
  Task<> SetUp(std::shared_ptr<SpaPassBadgeViewData> data) override;
  void TrySetSceneObjectActive(bool active) override;
  void SetClickAction(std::function<void()> clickAction) override;
  int32_t GetEventType() const override { return 1; }
  Task<> TryAnimateProgress(float from, float to, float duration, int pointsAdded);
  // The ring's ends are hidden under its cap, so a fraction shows between a tenth and nine tenths.
  static float GetVisualProgress(float progress) { return 0.8f * progress + 0.1f; }

  Ref<Text> timeText;
  Ref<Text> unclaimedAmountText;
  Ref<CustomButton> button;
  Ref<Image> currentFill;
  Ref<SceneObject> notificationObject;
  Ref<SceneObject> unseenPanelObject;
  Ref<SceneObject> timerPanelObject;
  Ref<SceneObject> freePanel;
  Ref<SceneObject> premiumPanel;
  Ref<AddAmountBadge> addAmountBadge;
  FIELDS(timeText, unclaimedAmountText, button, currentFill, notificationObject, unseenPanelObject, timerPanelObject,
         freePanel, premiumPanel, addAmountBadge)

 private:
  Task<> AnimateProgress(float from, float to, float duration, int pointsAdded, CancellationToken token);
  Task<> UpdateTimer(DateTime endTime, CancellationToken token);

  std::optional<CancellationSource> animationTokenSource;
  std::optional<CancellationSource> timerTokenSource;
  std::function<void()> clickAction;
};
