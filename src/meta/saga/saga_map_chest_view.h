// A chest's pin on the saga map.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

class SagaMapChestView : public Component {
 public:
  Task<> PlayOpenAnim() {
    NOT_BUILT();
    return {};
  }
};
