// What popups and views share: an optional animator that is triggered to show or hide, and reports when it has.
#pragma once

#include <unordered_map>

#include "engine/scene/component.h"

class Animator;

class UIWindow : public Component {
 public:
  static constexpr const char* ANIM_TRIGGER_SHOW = "Show";
  static constexpr const char* ANIM_TRIGGER_HIDE = "Hide";
  static constexpr const char* ANIM_STATE_SHOW = "Active";
  static constexpr const char* ANIM_STATE_HIDE = "Inactive";

  bool isAnimating = false;  // While Show or Hide runs.

  Ref<SceneObject> rectTrans() const { return Owner(); }

 protected:
  virtual Task<> OnShow() { return {}; }  // Once active, before the opening animation has ended.
  virtual Task<> OnHide() { return {}; }  // Once inactive.

  // Marks the start of an opening, or refuses one.
  bool TryBeginShow();
  Task<> PlayOpening(Ref<Animator> animator);
  // Ends early if the window is deactivated.
  Task<> PlayClosing(Ref<Animator> animator);
  void SetTrigger(const Ref<Animator>& animator, std::string trigger);
  // Remembers the hash of a state that the window waits for.
  void AddAnimState(const std::string& state);
  bool IsInState(const Ref<Animator>& animator, std::string_view state) const;
  Task<> WaitForState(Ref<Animator> animator, std::string state);

  bool firstTimeShow = true;
  std::unordered_map<std::string, int32_t> animHash;

 private:
  Task<> WaitWhileActive(Ref<Animator> animator, std::string state);

  std::string currentAnimTrigger;
};
