// The special-event spa rush's badge in the lobby's panel of special events: the points against the tier's goal, a
// bar, the time left and a "+N" when points come in. The panel that would load it has no spa rush handler yet, so the
// badge waits for one; a tap runs whatever action the panel gives it.
#pragma once

#include "engine/core/date_time.h"
#include "ui/widgets/special_event_badge.h"

class AnimationPlayer;
class CustomButton;
class Image;
class Text;

struct SpaRushBadgeViewData : ISpecialEventBadgeData {
  int64_t Points = 0;
  int64_t MinPoints = 0;
  int64_t MaxPoints = 0;
  int64_t PrevMinPoints = 0;
  DateTime EndTime;
};

class SpaRushBadgeView : public SpecialEventBadge<SpaRushBadgeViewData> {
 public:
  using ViewData = SpaRushBadgeViewData;
  static constexpr const char* kClipAddAmount = "SpaRushBadge-AddAmount";
  static constexpr const char* kClipDefaultState = "SpaRushBadge-DefaultState";
  static constexpr float kProgressSeconds = 2;

  using SpecialEventBadge::SetUp;
  Task<> SetUp(std::shared_ptr<ViewData> viewData) override;
  // Counts the text up by pointsAdded and moves the bar from one fill to the other; a new call cancels a running one.
  Task<> TryAnimateProgress(float from, float to, int64_t pointsAdded);
  void AnimateAddPoints(int64_t points);
  void SetClickAction(std::function<void()> clickAction) override;
  void TrySetSceneObjectActive(bool active) override;
  int32_t GetEventType() const override { return kSpaRushEventType; }

  static constexpr int32_t kSpaRushEventType = 2;

 private:
  Ref<Text> timeText, amount;
  OptionalRef<Text> addPointsText;
  Ref<CustomButton> button;
  Ref<Image> currentFill;
  OptionalRef<Image> bgImage;
  OptionalRef<AnimationPlayer> animation;
  FIELDS(timeText, amount, addPointsText, button, currentFill, bgImage, animation)

  int64_t badgePoints = 0;
  int64_t maxPoints = 0;
  CancellationSource animationTokenSource;
  CancellationSource timerTokenSource;
};
