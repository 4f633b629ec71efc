// One coloured sector of the lottery wheel, and the highlight sector that marks the won one. A sector is a whole disc
// cut by a radial fill to its share of the circle, turned to where it starts.
#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"

class Image;
struct SliceData;
struct SliceRaritySetting;
enum class WheelRarity : int32_t;

class WheelSlice : public Component {
 public:
  static constexpr const char* defaultKey = "lottery_wheel_default";

  void SetActive(bool active);
  bool IsActive() const;
  // Waits while the window's reward hand-over still uses this slice.
  Task<> SetSlice(SliceData data, SliceRaritySetting settings, float degrees, float sliceSize);
  void SetSliceImage(WheelRarity rarity, bool isUnique);
  // Amount is a share of the slice: 1 fills the slice, 0 empties it, so the highlight sweeps across the won slice.
  Task<> TweenSlice(float duration, Ease ease, float amount);

  Ref<SceneObject> RewardPosition;
  bool RewardFlowInProgress = false;
  float RotationDegrees = 0;  // 360 less the start angle: how far the wheel turns to bring the start to the pointer.
  float SliceSize = 0;        // Degrees.
  float Share = 0;            // Of the whole circle.

 private:
  Ref<SceneObject> rect;
  Ref<Image> fill;
  Ref<SceneObject> rewardRotation;
  // The highlight of the won slice keeps the look its template gives it, whatever the slice's rarity.
  bool keepLook = false;
  FIELDS(rect, fill, rewardRotation, RewardPosition, keepLook)
};
