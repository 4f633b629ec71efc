// Fades, greys or switches off the input of everything on and below its object.
#pragma once

#include "engine/scene/component.h"

class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool greyscale = false;
  bool interactable = true;    // Off: the controls below ignore the pointer, but still catch it.
  bool blocksRaycasts = true;  // Off: the pointer passes through.
  bool ignoreParentGroups = false;

  FIELDS(alpha, greyscale, interactable, blocksRaycasts, ignoreParentGroups)
};

// What the groups on and above an object add up to.
struct GroupEffect {
  static GroupEffect At(const Ref<SceneObject>& object);
  // With the object's own group added, given the effect at its parent.
  GroupEffect Entering(const SceneObject& object) const;

  float alpha = 1;
  bool greyscale = false;
  bool interactable = true;
  bool blocksRaycasts = true;
};
