#include "ui/widgets/base_tooltip_view.h"

#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "framework/util/ui_extensions.h"

REGISTER_CLASS(BaseTooltipView, Component);

namespace {

constexpr float kSeconds = 0.2f;
constexpr float kFadeInSeconds = 0.01f;
constexpr float kSettleSeconds = 0.05f;
constexpr float kSmallScale = 0.5f;
constexpr float kOvershootScale = 1.1f;
constexpr float kUntouchedSeconds = 5;
constexpr float kLingerAfterTouch = 0.25f;

}  // namespace

void BaseTooltipView::Init() {
  if (defaultScale.x == 0) defaultScale = Owner()->LocalScale();
}

void BaseTooltipView::ShowTooltip(const Callback& callback) {
  if (!Owner()->ActiveSelf() && !tooltipAnimating) PopIn(callback, [] {});
}

void BaseTooltipView::ShowTooltipWithAnimator(const Callback& callback) {
  if (isShowing || tooltipAnimating) return;
  PopIn(callback, [this] { isShowing = true; });
  TrySetTrigger(animator, "Show");
}

void BaseTooltipView::HideTooltip(bool forceHide) {
  if (Owner()->ActiveSelf()) FadeOut(forceHide, [this] { SetActive(false); });
}

void BaseTooltipView::HideTooltipWithAnimator(bool forceHide) {
  if (!isShowing) return;
  FadeOut(forceHide, [this] {
    TrySetTrigger(animator, "Hide");
    isShowing = false;
  });
}

void BaseTooltipView::HideTooltipImmediately() {
  StopAnimating();
  SetActive(false);
}

// The jump is completed, so that the bubble does not stay in mid-air.
void BaseTooltipView::StopAnimating() {
  motion_.Kill();
  jump_.Complete();
  tooltipAnimating = false;
}

void BaseTooltipView::PopIn(const Callback& callback, std::function<void()> onShown) {
  Init();
  tooltipAnimating = true;
  tooltipCG->alpha = 0;
  if (callback) callback(this);

  const Ref<SceneObject> bubble = tooltipCG->Owner();
  bubble->SetLocalScale(defaultScale * kSmallScale);
  SetActive(true);
  jump_ = Tweens::LocalJump(bubble, bubble->LocalPosition(), bounceHeight, /*jumps=*/1, kSeconds);
  motion_ = Tweens::NewSequence(this)
                .Append(Tweens::Scale(bubble, defaultScale * kOvershootScale, kSeconds - kSettleSeconds))
                .Join(Tweens::Fade(tooltipCG, 1, kFadeInSeconds))
                .Append(Tweens::Scale(bubble, defaultScale, kSettleSeconds))
                .OnComplete([this, onShown] {
                  tooltipAnimating = false;
                  onShown();
                });
}

void BaseTooltipView::FadeOut(bool forceHide, std::function<void()> onHidden) {
  if (tooltipAnimating && !forceHide) return;
  Init();
  StopAnimating();
  tooltipAnimating = true;
  motion_ = Tweens::NewSequence(this)
                .Append(Tweens::Scale(tooltipCG->Owner(), defaultScale * kSmallScale, kSeconds))
                .Join(Tweens::Fade(tooltipCG, 0, kSeconds))
                .OnComplete([this, onHidden] {
                  tooltipAnimating = false;
                  onHidden();
                });
}

Task<> BaseTooltipView::UntilTouchedAnywhere(CancellationToken token) {
  float timer = kUntouchedSeconds;
  while (timer > 0 && !Input::PointerPressed()) {
    co_await NextFrame(token);
    timer -= Frame::DeltaTime();
  }
  while (timer > 0 && Input::PointerHeld()) {
    co_await NextFrame(token);
    timer -= Frame::DeltaTime();
  }
  co_await Delay(kLingerAfterTouch, token);
}
