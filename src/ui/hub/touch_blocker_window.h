// Covers the screen to keep touches away, with a spinner when the wait may be long.
#pragma once

#include "engine/scene/component.h"

class TouchBlockerWindow : public Component {
 public:
  void SetUp(bool showLoader) { loader->SetActive(showLoader); }

 private:
  Ref<SceneObject> loader;
  FIELDS(loader)
};
