#include "ui/hub/sights_of_many.h"

std::optional<Rect> SightsOfMany::VisibleRectOf(const Ref<SceneObject>& object) {
  if (!object || !object->ActiveInHierarchy()) return std::nullopt;
  return Of(object).VisibleRectOf(object);
}

// Entered from its parent's, as ScreenSpace::Sight::Of does, so that each answer is that one's to the bit.
const ScreenSpace::Sight& SightsOfMany::Of(const Ref<SceneObject>& object) {
  if (const auto found = known_.find(object.Identity()); found != known_.end()) return found->second;
  const Ref<SceneObject> parent = object->Parent();
  ScreenSpace::Sight sight = parent ? Of(parent).Entering(object) : ScreenSpace::Sight().Entering(object);
  return known_.insert_or_assign(object.Identity(), std::move(sight)).first->second;
}
