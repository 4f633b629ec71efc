// Scrolls the saga map.
#pragma once

#include "engine/scene/component.h"
#include "meta/saga/saga_map_location_view.h"

class SagaMapScroller : public Component {
 public:
  bool Freeze = false;
  Task<> FocusOnElement(Ref<SceneObject> element, float timeToFocus, float focusOffset, bool allowOutOfBound) {
    NOT_BUILT();
    return {};
  }
  std::vector<Ref<SagaMapLocationView>> views;
};
