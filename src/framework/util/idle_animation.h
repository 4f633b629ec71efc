// Sways its object between the pose that it had when enabled and an end pose.
#pragma once

#include "engine/scene/component.h"

class IdleAnimation : public Component {
 public:
  // From 0 to 1 and back, once a cycle.
  float InterpolationTime() const;
  // Takes the present pose as the starting one.
  void ResetTransform();

 private:
  void OnEnabled() override { ResetTransform(); }
  void OnUpdate() override;
  void OnDestroyed() override;
  void UpdatePosition();
  void UpdateScale();

  float speed = 1;      // Cycles a second.
  Vec3 endPosition{0};  // An offset in world space.
  Vec3 endScale{1};
  float start = 0;  // Shifts the phase, in seconds.
  FIELDS(speed, endPosition, endScale, start)

  Vec3 originalPosition{0};
  Vec3 originalScale{1};
  bool hasPose_ = false;
};
