#include "engine/motion/ease.h"

#include "engine/core/not_built.h"

float Eased(Ease ease, float fraction, float overshoot) {
  NOT_BUILT();
  return {};
}

float AnimationCurve::Evaluate(float time) const {
  NOT_BUILT();
  return {};
}
