// Where a branch of the screen reaches over the whole loop that its own animator plays, as the lottery wheel's badge
// turning round and round while a spin is free: what keeps clear of such a picture reads it so, and finds the same at
// every moment of the loop. Read at each frame's moment, the turned wheel's box swelled and shrank by 30 pixels of a
// 75 pixel square, and a lesson's speaker found flush against it at one angle touched it at the next, so that where
// she stood hung on the wheel's angle as her place was last sought.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"

class ReachOverLoops {
 public:
  // The animator that the object carries where it plays a loop there, else none.
  static Animator* LoopOf(const SceneObject& object);
  // Where on the screen what `measure` finds of the object's branch at a moment reaches over the loop that `loop`, its
  // own, plays: walked once, at every frame's moment of it, and kept in the object's parent's space until the animator
  // stands in another state or the object takes another size, so that it follows the object's parent wherever it
  // moves without another walk. For a loop that turns or swells what it moves in place.
  std::optional<Rect> Reach(const Ref<SceneObject>& object, Animator& loop,
                            const std::function<std::optional<Rect>()>& measure);
  // How many loops have been walked since the process began.
  static uint64_t WalksMade();

 private:
  struct Kept {
    OptionalRef<SceneObject> object;
    const Object* controller = nullptr;
    std::vector<int> states;
    Vec2 size{0};
    std::optional<Rect> inParent;
  };
  std::vector<Kept> kept_;
};
