/*
 * Turns color texts into channel values and supplies small numeric and spatial helpers: saturating
 * rounding, box transforms, stepping or easing towards a target, and rotation building. The
 * functions keep no state between calls, so whatever must last, such as the velocity of an easing,
 * is held by the caller. Vector easing runs the scalar one on each axis.
 */
#include "engine/core/math.h"

#include <charconv>
#include <glm/gtx/euler_angles.hpp>

namespace {

constexpr std::pair<std::string_view, std::string_view> kThemeColors[] = {
    {"cream", "#FFF6EC"}, {"teal", "#2FB5A8"}, {"coral", "#FF7A6B"}, {"green", "#6CC24A"}, {"gold", "#FFC23C"},
    {"plum", "#5A3550"},  {"white", "#FFF"},   {"black", "#000"},    {"clear", "#0000"}};

int Saturate(double value) {
  // Clamping lets NaN through, and casting NaN or an out-of-range double to int is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, code] : kThemeColors) {
    // The codes start with '#' and match no name, so this recursion goes one level deep.
    if (text == name) return Parse(code);
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t digits = text.size() <= 4 ? 1 : 2;
  std::array<float, 4> channels = {1, 1, 1, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    unsigned value = 0;
    const char* start = text.data() + i * digits;
    // Comparing the end pointer refuses a half-read pair such as "1G".
    if (std::from_chars(start, start + digits, value, 16).ptr != start + digits) return std::nullopt;
    // One digit over 15 equals that digit doubled over 255: 8/15 is 0x88/255. Without alpha digits
    // the channel stays 1.
    channels[i] = value / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Sums the absolute matrix columns scaled by the half sizes, avoiding eight corners: a 2x4x2 box
// turned 90 degrees about z reaches (2, 1, 1).
Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center = matrix * Vec4(Center(), 1);
  Vec3 reach(0);
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
  return {center - reach, center + reach};
}

Color Lerp(Color from, Color to, float fraction) {
  return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
          Lerp(from.a, to.a, fraction)};
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int RoundToInt(double value) { return Saturate(std::nearbyint(value)); }
int FloorToInt(double value) { return Saturate(std::floor(value)); }
int CeilToInt(double value) { return Saturate(std::ceil(value)); }

// The tolerance is relative, so zero matches only zero.
bool Approximately(float a, float b) { return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b)); }

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  const float distance = glm::distance(current, target);
  return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

// Solves a critically damped spring in closed form, so with a fixed target two half steps land
// where one full step does, up to rounding. Pass the same velocity back on each call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  const float frequency = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-frequency * deltaTime);
  const float offset = current - target;
  const float drift = (velocity + frequency * offset) * deltaTime;
  velocity = (velocity - frequency * drift) * decay;
  return target + (offset + drift) * decay;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  for (int axis = 0; axis < 3; ++axis)
    current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
  return current;
}

// Applies z first, then x, then y; ToEuler must extract in the same order.
Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  Vec3 angles;
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), angles.y, angles.x, angles.z);
  return glm::degrees(angles);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  constexpr float kTiny = 1e-6f;
  if (glm::length(forward) < kTiny) return {1, 0, 0, 0};
  forward = glm::normalize(forward);
  // An up parallel to forward fixes no roll, so an axis well away from forward replaces it.
  if (glm::length(glm::cross(up, forward)) < kTiny) up = std::abs(forward.z) < 0.5f ? kForward : kUp;
  return glm::quatLookAtLH(forward, up);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  // The absolute value counts q and -q as one rotation; the cap keeps rounding from making acos
  // return NaN.
  const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
  return degrees <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / degrees);
}
