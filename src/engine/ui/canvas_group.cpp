#include "engine/ui/canvas_group.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(CanvasGroup, Component);

GroupEffect GroupEffect::At(const Ref<SceneObject>& object) {
  return object ? At(object->Parent()).Entering(*object) : GroupEffect();
}

GroupEffect GroupEffect::Entering(const SceneObject& object) const {
  const auto group = object.GetComponent<CanvasGroup>();
  if (!group || !group->Enabled()) return *this;
  const GroupEffect above = group->ignoreParentGroups ? GroupEffect() : *this;
  return {above.alpha * Clamp01(group->alpha), above.greyscale || group->greyscale,
          above.interactable && group->interactable, above.blocksRaycasts && group->blocksRaycasts};
}
