// Where a thing on the screen reaches over the whole loop that it plays itself, as the lottery wheel's badge turning
// round and round while a spin is free, or the hand over the level to play swelling and shrinking back: what keeps
// clear of such a picture reads it so, and finds the same at every moment of the loop. Read at each frame's moment, the
// turned wheel's box swelled and shrank by 30 pixels of a 75 pixel square, and a lesson's speaker found flush against
// it at one angle touched it at the next, so that where she stood hung on the wheel's angle as her place was last
// sought; beside the hand's pulse she stood full size or small at the screen's edge as the pulse stood when her line
// began.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/screen_space.h"

class Animator;
class AnimationPlayer;

class ReachOverLoops {
 public:
  // What plays a loop on an object, of the object's own: an animator that stands in looping states, or a player of a
  // looping clip.
  class Loop {
   public:
    // None where nothing of the object's own plays a loop, or where it fades from one state to the next.
    static std::optional<Loop> Of(const SceneObject& object);
    // What it plays: the same for as long as it plays the same.
    const Object* Plays() const;
    std::vector<int> States() const;
    // Poses the object at each of the loop's moments, hands each to `seen`, and leaves it where it stood.
    void Rehearse(const std::function<void()>& seen) const;

   private:
    Animator* animator_ = nullptr;
    AnimationPlayer* player_ = nullptr;
  };

  // Where on the screen what `measure` finds of the object's branch at a moment reaches over the loop that it plays:
  // walked once, at every frame's moment of it, and kept in the object's parent's space until it plays something else
  // or the object takes another size, so that it follows the object's parent wherever it moves without another walk.
  // For a loop that turns, swells or moves what it moves within the object's parent.
  static std::optional<Rect> Reach(const Ref<SceneObject>& object, const Loop& loop,
                                   const std::function<std::optional<Rect>()>& measure);
  // Where the object's own rectangle shows over the loop that it plays, or as it is drawn where it plays none.
  static std::optional<Rect> VisibleRectOf(const Ref<SceneObject>& object, const ScreenSpace::Sight& sight);
  // How many loops have been walked since the game began.
  static uint64_t WalksMade();
};
