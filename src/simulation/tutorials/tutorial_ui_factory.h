// Makes the overlays and hands of tutorials. Whoever asks owns what it gets, and destroys it.
#pragma once

#include "engine/scene/component.h"

class TutorialHighlightUI;

class TutorialUIFactory : public Component {
 public:
  Ref<TutorialHighlightUI> CreateHighlightUI() const;
  Ref<SceneObject> CreateHandDragIcon() const;
  Ref<SceneObject> CreateHandTapIcon() const;

 private:
  Ref<TutorialHighlightUI> highlightPrefab;
  Ref<SceneObject> handDragIconPrefab;
  Ref<SceneObject> handTapIconPrefab;
  Ref<SceneObject> parent;
  FIELDS(highlightPrefab, handDragIconPrefab, handTapIconPrefab, parent)
};
