// The piggy bank's badge on the result window.
#pragma once

#include "engine/scene/component.h"

class PiggyPostGameView : public Component {
 public:
  struct Data {};

  Task<> Setup(Data data, bool afterGemCount) {
    NOT_BUILT();
    return {};
  }
  Task<> AnimateToNewSetup(Data data, CancellationToken token) {
    NOT_BUILT();
    return {};
  }
};
