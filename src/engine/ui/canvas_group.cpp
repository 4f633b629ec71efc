/*
 * Adds up the groups from the topmost ancestor down to an object: At climbs by recursion and
 * applies Entering on the way back, while a walker that already holds the parent's effect calls
 * Entering alone.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(CanvasGroup, Component);

namespace {

// An object's group, found once for all the frames that walk the canvas through it.
struct GroupOf {
  explicit GroupOf(const SceneObject& object) : group(object.GetComponent<CanvasGroup>().Get()) {}
  CanvasGroup* group;
};

}  // namespace

GroupEffect GroupEffect::At(const Ref<SceneObject>& object) {
  return object ? At(object->Parent()).Entering(*object) : GroupEffect();
}

GroupEffect GroupEffect::Entering(const SceneObject& object) const {
  const CanvasGroup* group = object.ComponentSummary<GroupOf>().group;
  // Read on each call, because the summary keeps only which group the object has, not its state.
  if (!group || !group->Enabled()) return *this;
  const GroupEffect above = group->ignoreParentGroups ? GroupEffect() : *this;
  // Alphas multiply, so 0.5 above and 0.4 here give 0.2.
  return {above.alpha * Clamp01(group->alpha), above.greyscale || group->greyscale,
          above.interactable && group->interactable, above.blocksRaycasts && group->blocksRaycasts};
}
