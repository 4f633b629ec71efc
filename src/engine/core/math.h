// Geometry and small numeric helpers. Space is left-handed: x right, y up, z forward. Angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight(1, 0, 0), kUp(0, 1, 0), kForward(0, 0, 1);

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // "#RGB", "#RRGGBB", "#RRGGBBAA", or a theme colour: cream, teal, coral, green, gold, plum, white, black, clear.
  static std::optional<Color> Parse(std::string_view text);
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  Vec2 min, max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  bool operator==(const Rect&) const = default;
};

struct Bounds {
  Vec3 min, max;

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
  void Encapsulate(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin, direction;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
// These three clamp the fraction to 0..1.
inline float Lerp(float from, float to, float fraction) { return from + (to - from) * Clamp01(fraction); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float fraction) { return from + (to - from) * Clamp01(fraction); }
Color Lerp(Color from, Color to, float fraction);
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
// Halves go to the even neighbour. Out of range saturates, and NaN gives 0.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
// A critically damped spring that reaches the target in about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
