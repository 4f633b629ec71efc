// The base of popups and full-screen windows. The popup handler activates them and knows which are open.
#pragma once

#include "ui/hub/ui_window.h"

class UIPopup : public UIWindow {
 public:
  // The popup counts as open within the call; the task ends with the opening animation. False when refused.
  virtual Task<bool> Show();
  // Closes at once. A popup that animates its closing awaits PlayClosing(popupAnim) first.
  virtual Task<bool> Hide();
  // Runs once, at the end of the next Hide.
  void OnPopupClosed(std::function<void()> callback) { onPopupCloseListener.push_back(std::move(callback)); }

  void SetTriggerPopupAnim(std::string trigger) { SetTrigger(popupAnim, std::move(trigger)); }
  void AddPopupAnimState(const std::string& state) { AddAnimState(state); }
  bool IsPopupAnimStateCorrect(std::string_view state) const { return IsInState(popupAnim, state); }
  Task<> WaitPopupAnimStateCorrect(std::string state) { return WaitForState(popupAnim, std::move(state)); }

 protected:
  virtual void OnFinishAnimate() {}  // At the end of every Show, a refused one too.

  OptionalRef<Animator> popupAnim;

 private:
  FIELDS(popupAnim)

  std::vector<std::function<void()>> onPopupCloseListener;
};
