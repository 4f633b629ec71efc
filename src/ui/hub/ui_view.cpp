/*
 * Shows and hides a view by switching its object on or off around its animation. isAnimating is
 * held meanwhile, so that an unforced second request is refused.
 */
#include "ui/hub/ui_view.h"

#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"

REGISTER_CLASS(UIView, UIWindow);

Task<bool> UIView::Show() {
  if (!TryBeginShow()) co_return false;
  SetActive(true);
  co_await PlayOpening(uiAnim);
  isAnimating = false;
  co_return true;
}

Task<bool> UIView::Hide(bool forceHide, bool animate) {
  if (forceHide) isAnimating = false;
  if (isAnimating || !IsAlive() || !Owner()->ActiveSelf()) co_return false;
  isAnimating = true;
  if (animate) co_await PlayClosing(uiAnim);
  SetActive(false);
  co_await OnHide();
  isAnimating = false;
  co_return true;
}

void UIView::Reset() {
  // Lets the next Show through even when the object is already active.
  firstTimeShow = true;
  isAnimating = false;
}
