/*
 * Finds the screen area that an object covers over its whole loop, by posing it at each moment and
 * joining what is measured. Reach keeps the result in the parent's space and turns it back into a
 * screen rectangle at each call, so that a moving parent costs no new walk. Loop hides whether an
 * animator or an animation player does the posing. The kept results are shared by all callers and
 * emptied by the reset hook.
 */
#include "ui/hub/reach_over_loops.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/motion/animation_player.h"
#include "engine/motion/animator.h"

namespace {

// As many moments a second as frames that a player's screen draws: the wheel's corners come round at each.
constexpr int kMomentsASecond = 60;

// One object's last walk: plays, states and size are the key under which inParent still holds.
struct Kept {
  OptionalRef<SceneObject> object;
  const Object* plays = nullptr;
  std::vector<int> states;
  Vec2 size{0};
  std::optional<Rect> inParent;
};
std::vector<Kept> kept;
uint64_t walksMade = 0;
const ResetHook kReset([] {
  kept.clear();
  walksMade = 0;
});

// The smallest rectangle that holds both: (0,0)-(10,10) and (5,-5)-(8,20) give (0,-5)-(10,20).
Rect Around(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// A rectangle on the screen in an object's own space, where it lies flat on it.
Rect OnTheObject(const Ref<SceneObject>& object, const Rect& onScreen) {
  // All four corners are needed, since the object may be turned. Turned by 45 degrees, the corners
  // (0,0) and (1,1) of a unit square land at (0,0) and (0,1.41), a box without width; the other
  // two widen it to 0.71 on either side.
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

std::optional<ReachOverLoops::Loop> ReachOverLoops::Loop::Of(const SceneObject& object) {
  Loop loop;
  // The animator is asked first, so it wins where both loop.
  if (const Ref<Animator> animator = object.GetComponent<Animator>();
      animator && animator->IsActiveAndEnabled() && animator->Loops()) {
    loop.animator_ = animator.Get();
    return loop;
  }
  if (const Ref<AnimationPlayer> player = object.GetComponent<AnimationPlayer>();
      player && player->IsActiveAndEnabled() && player->Loops()) {
    loop.player_ = player.Get();
    return loop;
  }
  return std::nullopt;
}

const Object* ReachOverLoops::Loop::Plays() const {
  // Of guarantees that one of the two pointers is set, so without an animator there is a player.
  // The loop holds plain pointers and must not outlive the component.
  return animator_ ? animator_->Controller().Identity() : player_->Playing().Identity();
}

std::vector<int> ReachOverLoops::Loop::States() const {
  return animator_ ? animator_->StatesNow() : std::vector<int>{};
}

void ReachOverLoops::Loop::Rehearse(const std::function<void()>& seen) const {
  if (animator_) return animator_->Rehearse(kMomentsASecond, seen);
  player_->Rehearse(kMomentsASecond, seen);
}

uint64_t ReachOverLoops::WalksMade() { return walksMade; }

std::optional<Rect> ReachOverLoops::Reach(const Ref<SceneObject>& object, const Loop& loop,
                                          const std::function<std::optional<Rect>()>& measure) {
  const Ref<SceneObject> parent = object->Parent();
  // Without a parent there is no space to keep the result in, so only the present moment is
  // measured.
  if (!parent) return measure();
  // Results of destroyed objects go before the search, so the list doesn't grow with objects long
  // gone.
  std::erase_if(kept, [](const Kept& each) { return !each.object || !each.object->IsAlive(); });
  const Object* plays = loop.Plays();
  const std::vector<int> states = loop.States();
  auto known = std::ranges::find_if(kept, [&](const Kept& each) { return each.object == object; });
  if (known == kept.end()) known = kept.insert(kept.end(), Kept{object});
  // A new entry's null plays matches no real controller or clip, so its first call walks the loop.
  if (known->plays != plays || known->states != states || known->size != object->Size()) {
    std::optional<Rect> reach;
    ++walksMade;
    loop.Rehearse([&] {
      // Moments at which nothing is found add nothing. If none finds anything, the empty result is
      // kept as well, and the loop isn't walked again for it.
      if (const std::optional<Rect> now = measure()) reach = reach ? Around(*reach, *now) : *now;
    });
    *known = {object, plays, states, object->Size(), reach ? std::optional(OnTheObject(parent, *reach)) : std::nullopt};
  }
  // Worked out from the parent as it stands now, even straight after a walk.
  return known->inParent ? std::optional(ScreenSpace::RectOf(parent, *known->inParent)) : std::nullopt;
}

std::optional<Rect> ReachOverLoops::VisibleRectOf(const Ref<SceneObject>& object, const ScreenSpace::Sight& sight) {
  const std::optional<Loop> loop = Loop::Of(*object);
  if (!loop) return sight.VisibleRectOf(object);
  // Measures the full rectangle at each moment; what the sight cuts off is applied afterwards to
  // the joined one, so the kept result doesn't depend on it.
  const std::optional<Rect> reach = Reach(object, *loop, [&] { return std::optional(sight.RectOf(object)); });
  return reach ? sight.VisibleRectOf(object, *reach) : std::nullopt;
}
