/*
 * Tracks the enabled cameras in one shared list, kept in enabling order, and converts points
 * between world, viewport and screen. Main and All read that list. The point conversions use the
 * owner's position and rotation but not its scale, and share HalfHeightAt, so one formula serves
 * perspective and orthographic cameras.
 */
#include "engine/graphics/camera.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/screen.h"

REGISTER_CLASS(Camera, Component);

static std::vector<Ref<Camera>> activeCameras;
static const ResetHook kReset = ResetHook::For(activeCameras);

void Camera::OnEnabled() { activeCameras.push_back(this); }

void Camera::OnDisabled() { std::erase(activeCameras, this); }

Ref<Camera> Camera::Main() {
  Ref<Camera> first;
  for (const auto& camera : activeCameras) {
    if (camera->Owner()->tag == "MainCamera") return camera;
    // The strict comparison lets the camera enabled earliest win a tie in depth.
    if (!camera->targetTexture && (!first || camera->depth < first->depth)) first = camera;
  }
  return first;
}

std::vector<Ref<Camera>> Camera::All() {
  auto cameras = activeCameras;
  // Sorts a copy, and stably, so equal depths stay in enabling order.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  return cameras;
}

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

float Camera::HalfHeightAt(float distance) const {
  // With a 60 degree field of view, distance 10 gives 10 * tan(30 degrees), about 5.77.
  return orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
}

Mat4 Camera::View() const {
  return glm::translate(glm::mat4_cast(glm::inverse(Owner()->Rotation())), -Owner()->Position());
}

Mat4 Camera::Projection() const {
  if (!orthographic) return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
  const float halfWidth = orthographicSize * Aspect();
  return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 seen = glm::inverse(Owner()->Rotation()) * (world - Owner()->Position());
  const float halfHeight = HalfHeightAt(seen.z);
  // Level with a perspective camera the height is 0, and the division below would have no finite
  // result.
  if (halfHeight == 0) return Vec3(0);
  return {Vec2(seen) / (Vec2(Aspect(), 1) * halfHeight * 2.0f) + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec2 across = (Vec2(viewport) - 0.5f) * Vec2(Aspect(), 1) * HalfHeightAt(viewport.z) * 2.0f;
  return Owner()->Position() + Owner()->Rotation() * Vec3(across, viewport.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
  // Orthographic cameras get parallel rays, as their half height is the same at both planes.
  return {origin, glm::normalize(ScreenToWorldPoint({screen, farClip}) - origin)};
}
