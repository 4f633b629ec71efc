// Switches between the stages.
#pragma once

#include "app/scenes/stage_type.h"
#include "engine/scene/component.h"

class Text;

class SceneLoader : public Component {
 public:
  ::StageType StageType = ::StageType::Splash;
  bool IsLoading = false;
  OptionalRef<Text> configText;
};
