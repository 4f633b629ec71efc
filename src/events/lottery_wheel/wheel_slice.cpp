/*
 * Draws one wedge of the wheel as a partly filled image: SetSlice stores its share and angles, and
 * TweenSlice then animates the fill as a fraction of that share.
 */
#include "events/lottery_wheel/wheel_slice.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "events/lottery_wheel/slice_data.h"
#include "events/lottery_wheel/wheel_visual_settings.h"

REGISTER_CLASS(WheelSlice, Component);

void WheelSlice::SetActive(bool active) { Owner()->SetActive(active); }

bool WheelSlice::IsActive() const { return Owner()->ActiveSelf(); }

Task<> WheelSlice::SetSlice(SliceData data, SliceRaritySetting settings, float degrees, float sliceSize) {
  // Nothing changes until RewardFlowInProgress clears, so await this before reading Share or the
  // angles.
  co_await Until([this] { return !RewardFlowInProgress; });
  if (!keepLook) {
    SetSliceImage(settings.Rarity, settings.UniqueBg);
    if (!settings.UniqueBg) fill->color = settings.Color;
  }
  fill->fillAmount = Share = data.Fill;
  // The turn that completes the circle: a slice placed at 90 degrees stores 270.
  RotationDegrees = 360 - degrees;
  SliceSize = sliceSize;
  rect->SetLocalEuler(Vec3(0, 0, degrees));
  rewardRotation->SetLocalEuler(Vec3(0, 0, sliceSize / 2));
}

void WheelSlice::SetSliceImage(WheelRarity rarity, bool isUnique) {
  const std::string name = isUnique ? Format("lottery_wheel_{0}", EnumName(rarity)) : defaultKey;
  fill->sprite = G::asset->GetSprite(name);
  // Drops the tint an earlier non-unique look left on the image.
  if (isUnique) fill->color = Color{};
}

Task<> WheelSlice::TweenSlice(float duration, Ease ease, float amount) {
  if (duration <= 0) {
    fill->fillAmount = Share * amount;
    co_return;
  }
  // Resumes from the current fill: 0.125 of a 0.25 share gives 0.5. A zero share must not divide.
  const float from = Share > 0 ? fill->fillAmount / Share : 0;
  co_await Tweens::Value(fill, from, amount, duration, [this](float value) {
    fill->fillAmount = Share * value;
  }).SetEase(ease);
}
