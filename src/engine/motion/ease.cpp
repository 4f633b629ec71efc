/*
 * Computes the named eases from one In formula for each family: Out is that formula turned end for
 * end, and InOut joins a half-size In to a half-size Out. Curves drawn in content take a separate
 * path, a cubic through their keys.
 */
#include "engine/motion/ease.h"

#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// In the order of Ease, where each family has an In, an Out and an InOut.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int kSides = 3;

// Four parabolas that meet at 1. At t = 2 / 2.75 the second gives 0.5 * 0.5 + 0.75 and the third
// 0.25 * 0.25 + 0.9375.
float BounceOut(float t) {
  constexpr float kSpan = 2.75f;
  const auto arc = [t](float middle, float top) { return std::pow(kSpan * t - middle, 2.0f) + top; };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce: return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float fraction, float overshoot) {
  // The ends are exact because of these checks; the Expo formula alone would give about 0.001 at
  // 0.
  if (fraction >= 1) return 1;
  if (fraction <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return fraction;

  // InOutQuad is 5 places after InSine: 5 / 3 picks Quad and 5 % 3 picks InOut.
  const int index = ToInt(ease) - ToInt(Ease::InSine);
  const auto in = [&](float t) { return EaseIn(static_cast<Family>(index / kSides), t, overshoot); };
  switch (static_cast<Side>(index % kSides)) {
    case Side::In: return in(fraction);
    case Side::Out: return 1 - in(1 - fraction);
    case Side::InOut: return fraction < 0.5f ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
  }
  return fraction;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return Clamp01(time);
  if (time <= keys.front().x) return keys.front().y;
  if (time >= keys.back().x) return keys.back().y;

  // Keys must be sorted by time. The returns above leave a key on both sides of `time`, and
  // upper_bound skips keys at the same time, so the span is above 0.
  const size_t to = std::ranges::upper_bound(keys, time, {}, [](Vec2 key) { return key.x; }) - keys.begin();
  const size_t from = to - 1;
  const float span = keys[to].x - keys[from].x;
  const auto tangent = [&](size_t index) {
    const Vec2 chord = keys[std::min(index + 1, keys.size() - 1)] - keys[index == 0 ? 0 : index - 1];
    return chord.y / chord.x * span;
  };
  const float t = (time - keys[from].x) / span;
  // A cubic Hermite blend. Keys (0, 0) and (1, 1) have slope 1 at both ends, and at 0.25 this
  // gives 0.15625 + 0.09375 = 0.25, a straight line.
  return glm::mix(keys[from].y, keys[to].y, t * t * (3 - 2 * t)) +
         t * (1 - t) * ((1 - t) * tangent(from) - t * tangent(to));
}
