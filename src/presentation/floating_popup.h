// The base of popups that rise from a spot in the room, fade, and destroy themselves.
#pragma once

#include "engine/scene/component.h"

class Animator;

class FloatingPopup : public Component {
 public:
  static constexpr float kAppearDelay = 0.1f;

  void ResetAnimation();

 protected:
  void OnEnabled() override { ResetAnimation(); }
  Task<> Appear(std::string trigger = "Appear");
  Task<> AppearThenVanish();

  Ref<Animator> animator;
  FIELDS(animator)
};
