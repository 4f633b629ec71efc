/*
 * Clones a prefab under the one shared parent at each call and keeps no reference to the copy, so
 * two calls give two separate objects and the caller must hold on to what it gets.
 */
#include "simulation/tutorials/tutorial_ui_factory.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"
#include "ui/hub/instantiate_util.h"

REGISTER_CLASS(TutorialUIFactory, Component);

Ref<TutorialHighlightUI> TutorialUIFactory::CreateHighlightUI() const {
  return InstantiateUtil::InstantiateFromComponent(highlightPrefab, parent);
}

Ref<SceneObject> TutorialUIFactory::CreateHandDragIcon() const { return Clone(handDragIconPrefab, parent); }

Ref<SceneObject> TutorialUIFactory::CreateHandTapIcon() const { return Clone(handTapIconPrefab, parent); }
