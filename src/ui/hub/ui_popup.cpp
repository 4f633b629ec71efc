/*
 * Shows and hides a popup through the popup handler, which records it and switches its object.
 * Show goes ahead only if TryBeginShow agrees, and Hide acts only on an active object, yet the
 * close listeners run in either case.
 */
#include "ui/hub/ui_popup.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "ui/hub/popup_handler.h"

REGISTER_CLASS(UIPopup, UIWindow);

Task<bool> UIPopup::Show() {
  const bool opens = TryBeginShow();
  if (opens) {
    G::popupHandler->OnPopupCommand(true, this);
    co_await PlayOpening(popupAnim);
    isAnimating = false;
  }
  // The popup may have been destroyed during its opening animation.
  if (IsAlive()) OnFinishAnimate();
  co_return opens;
}

Task<bool> UIPopup::Hide() {
  const bool closes = Owner()->ActiveSelf();
  if (closes) {
    F::BlockInputPopup(true, "Hide");
    isAnimating = true;
    G::popupHandler->OnPopupCommand(false, this);
    co_await OnHide();
    isAnimating = false;
    F::BlockInputPopup(false, "Hide");
  }
  // The list is emptied before the calls, so a listener added by one of them waits for the next
  // Hide.
  for (const auto& listener : std::exchange(onPopupCloseListener, {})) {
    if (listener) listener();
  }
  co_return closes;
}
