// The root component.
#pragma once

#include "debug/debug_handler.h"
#include "engine/scene/component.h"

class Main : public Component {
 public:
  std::vector<Ref<class Sprite>> inBuildSprites;
  const std::shared_ptr<DebugHandler> debugHandler = std::make_shared<DebugHandler>();
};
