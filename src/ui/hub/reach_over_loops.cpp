#include "ui/hub/reach_over_loops.h"

#include <algorithm>

#include "engine/ui/screen_space.h"

namespace {

// As many moments a second as frames that a player's screen draws: the wheel's corners come round at each.
constexpr int kMomentsASecond = 60;

uint64_t walksMade = 0;

Rect Around(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// A rectangle on the screen in an object's own space, where it lies flat on it.
Rect OnTheObject(const Ref<SceneObject>& object, const Rect& onScreen) {
  const Vec2 corners[] = {
      onScreen.min, {onScreen.max.x, onScreen.min.y}, onScreen.max, {onScreen.min.x, onScreen.max.y}};
  std::optional<Rect> local;
  for (const Vec2& corner : corners) {
    const Vec2 at = ScreenSpace::ToLocal(object, corner);
    local = local ? Around(*local, {at, at}) : Rect{at, at};
  }
  return *local;
}

}  // namespace

uint64_t ReachOverLoops::WalksMade() { return walksMade; }

Animator* ReachOverLoops::LoopOf(const SceneObject& object) {
  const Ref<Animator> animator = object.GetComponent<Animator>();
  return animator && animator->IsActiveAndEnabled() && animator->Loops() ? animator.Get() : nullptr;
}

std::optional<Rect> ReachOverLoops::Reach(const Ref<SceneObject>& object, Animator& loop,
                                          const std::function<std::optional<Rect>()>& measure) {
  const Ref<SceneObject> parent = object->Parent();
  if (!parent) return measure();
  std::erase_if(kept_, [](const Kept& kept) { return !kept.object || !kept.object->IsAlive(); });
  const Object* controller = loop.Controller().Identity();
  const std::vector<int> states = loop.StatesNow();
  auto kept = std::ranges::find_if(kept_, [&](const Kept& each) { return each.object == object; });
  if (kept == kept_.end()) kept = kept_.insert(kept_.end(), Kept{object});
  if (kept->controller != controller || kept->states != states || kept->size != object->Size()) {
    std::optional<Rect> reach;
    ++walksMade;
    loop.Rehearse(kMomentsASecond, [&] {
      if (const std::optional<Rect> now = measure()) reach = reach ? Around(*reach, *now) : *now;
    });
    *kept = {object, controller, states, object->Size(),
             reach ? std::optional(OnTheObject(parent, *reach)) : std::nullopt};
  }
  return kept->inParent ? std::optional(ScreenSpace::RectOf(parent, *kept->inParent)) : std::nullopt;
}
