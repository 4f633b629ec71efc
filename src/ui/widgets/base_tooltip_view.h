// A speech bubble that pops in and fades out. Its owner places it, fills it and decides when it closes.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

class Animator;
class CanvasGroup;

class BaseTooltipView : public Component {
 public:
  using Callback = std::function<void(Ref<BaseTooltipView>)>;

  // Takes the scale that it has now, the first time, as the one to grow to.
  void Init();

  // These switch the object on and off. The callback runs just before the bubble appears.
  void ShowTooltip(const Callback& callback = {});
  // Unless forced, it is ignored while the bubble is moving.
  void HideTooltip(bool forceHide = false);
  void HideTooltipImmediately();

  // These leave the object active, and trigger the animator.
  void ShowTooltipWithAnimator(const Callback& callback = {});
  void HideTooltipWithAnimator(bool forceHide = false);

  // For a bubble that a touch anywhere puts away: until the player touches the screen and lets go, or three seconds
  // have passed, and a moment more, so that the touch does not also reach what lies under the bubble.
  static Task<> UntilTouchedAnywhere(CancellationToken token);

  Ref<CanvasGroup> tooltipCG;  // The bubble.
  bool isShowing = false;      // Kept by the animator's pair only.
  bool tooltipAnimating = false;

 protected:
  void StopAnimating();
  // A bubble at rest stays whole on a screen that changed its size.
  void OnLateUpdate() override;

 private:
  void PopIn(const Callback& callback, std::function<void()> onShown);
  void KeepOnScreen(const Ref<SceneObject>& bubble);
  void KeepUnderTheLobbysTopRow(const Ref<SceneObject>& bubble);
  // Turns the bubble to hang under what it tells of, its tail pointing up, as the kit's tooltip does with above="1";
  // or back.
  void HangUnder(const Ref<SceneObject>& bubble, bool under);
  void FadeOut(bool forceHide, std::function<void()> onHidden);

  OptionalRef<Animator> animator;
  float bounceHeight = 50;
  FIELDS(animator, tooltipCG, bounceHeight)

  Vec3 defaultScale{0};
  // How far the bubble was last moved in from the screen's side, and where that left it: an owner that has placed it
  // anew since then is not undone.
  float shiftedBy_ = 0, shiftedTo_ = 0;
  Vec2 placedOn_{0};  // The screen's size then.
  bool hungUnder_ = false;
  Tween motion_;
  Tween jump_;
};
