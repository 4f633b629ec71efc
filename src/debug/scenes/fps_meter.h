// The frame rate, counted over half a second and shown in its text in green, yellow or red. It shows the number only
// while the developers' switch is on.
#pragma once

#include "engine/scene/component.h"

class Text;

class FPSOToggler {
 public:
  static bool IsFpsActive() { return active; }
  static void SetIsFpsActive(bool value) { active = value; }

 private:
  static inline bool active = false;
};

class FPSOMeter : public Component {
 public:
  static constexpr float kGood = 45, kFair = 20;
  float updateInterval = 0.5f;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  float _accum = 0;
  int32_t _frames = 0;
  OptionalRef<Text> _text;
  float _timeleft = 0;
};
