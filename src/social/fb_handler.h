// The game's side of the social network.
#pragma once

#include "engine/core/task.h"

class Main;

class FBHandler {
 public:
  void Init(Ref<Main> main) { NOT_BUILT(); }
};
