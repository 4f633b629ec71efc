#include "engine/scene/resting_scale.h"

#include "engine/core/frame.h"

#include <algorithm>

namespace {

// A window's opening moves a handful of objects at once, so a short list is quicker to walk than a table is to hash.
struct Moving {
  Ref<SceneObject> object;
  Vec2 scale;
  const void* mover;
};
std::vector<Moving> moving;
const ResetHook kReset = ResetHook::For(moving);

// Below this an object draws nothing that a raster could be sized for.
constexpr float kLeastScale = 1e-4f;

float Largest(Vec2 scale) { return std::max(std::abs(scale.x), std::abs(scale.y)); }

auto Find(const Object* object, const void* mover) {
  return std::ranges::find_if(
      moving, [&](const Moving& each) { return each.object.Identity() == object && each.mover == mover; });
}

}  // namespace

void RestingScale::Note(const Ref<SceneObject>& object, Vec2 scale, const void* mover) {
  // What was destroyed on its way leaves no entry behind.
  std::erase_if(moving, [](const Moving& each) { return !each.object; });
  if (const auto found = Find(object.Identity(), mover); found != moving.end()) {
    found->scale = scale;
    return;
  }
  moving.push_back({object, scale, mover});
}

void RestingScale::Forget(const Object* object, const void* mover) {
  if (const auto found = Find(object, mover); found != moving.end()) moving.erase(found);
}

bool RestingScale::AnyMoving() { return !moving.empty(); }

bool RestingScale::AnyMovingWithin(const SceneObject& branch) {
  return std::ranges::any_of(moving, [&](const Moving& each) {
    for (const SceneObject* at = each.object ? each.object.Get() : nullptr; at; at = at->Parent().Get()) {
      if (at == &branch) return true;
    }
    return false;
  });
}

float RestingScale::StretchOf(const SceneObject& object) {
  const auto found = std::ranges::find(moving, &object, [](const Moving& each) { return each.object.Identity(); });
  if (found == moving.end() || !found->object) return 1;
  const float now = Largest(Vec2(object.LocalScale()));
  return now < kLeastScale ? 0 : Largest(found->scale) / now;
}
