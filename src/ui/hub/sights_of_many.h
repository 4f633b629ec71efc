// Where many objects of the scene show on the screen, read together in one frame: the sight of each object above them
// is worked out once for all that stand below it, where reading each one alone works out all of its parents' again.
// A lesson reads a hundred marks of the lobby's map and the pictures of its badges every frame, each some ten objects
// deep, and the walks up to the root were most of what it spent there.
#pragma once

#include <optional>
#include <unordered_map>

#include "engine/ui/screen_space.h"

class SightsOfMany {
 public:
  // As ScreenSpace::VisibleRectOf answers, so long as nothing of the scene changes while this is kept.
  std::optional<Rect> VisibleRectOf(const Ref<SceneObject>& object);
  const ScreenSpace::Sight& Of(const Ref<SceneObject>& object);

 private:
  std::unordered_map<const Object*, ScreenSpace::Sight> known_;
};
