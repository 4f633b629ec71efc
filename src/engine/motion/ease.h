// Shapes for a change over time: the named eases, and curves drawn in content.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

// Step holds the start until the very end.
ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
     OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
     InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, Step);

inline constexpr float kDefaultOvershoot = 1.70158f;

// Maps 0..1 to 0..1; the Back eases leave that range by `overshoot`.
float Eased(Ease ease, float fraction, float overshoot = kDefaultOvershoot);

// A smooth line through points of (time, value), level beyond its ends. In a template: <curve keys="0 0; 0.7 1.1; 1
// 1"/>
struct AnimationCurve {
  std::vector<Vec2> keys;

  // Without keys it is the straight line from (0, 0) to (1, 1).
  float Evaluate(float time) const;
  FIELDS(keys)
};
