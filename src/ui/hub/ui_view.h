// The base of screens and their parts, which activate themselves and animate both ways.
#pragma once

#include "ui/hub/ui_window.h"

class UIView : public UIWindow {
 public:
  // Each is false when refused. Forcing lets a hide interrupt a show.
  virtual Task<bool> Show();
  virtual Task<bool> Hide(bool forceHide = false, bool animate = true);
  void Reset();
  bool IsShow() const { return Owner()->ActiveInHierarchy(); }

  void SetTriggerUIAnim(std::string trigger) { SetTrigger(uiAnim, std::move(trigger)); }
  void AddUIAnimState(const std::string& state) { AddAnimState(state); }
  bool IsUIAnimStateCorrect(std::string_view state) const { return IsInState(uiAnim, state); }
  Task<> WaitUIAnimStateCorrect(std::string state) { return WaitForState(uiAnim, std::move(state)); }

 protected:
  void OnDisabled() override { isAnimating = false; }

  OptionalRef<Animator> uiAnim;

 private:
  FIELDS(uiAnim)
};
