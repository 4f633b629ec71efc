// The lobby's panel of special-event badges, one for each running special event.
#pragma once

#include "engine/scene/component.h"

class SpecialEventBadgePanel : public Component {
 public:
  Task<> SetUpSpecificBadge(int eventType) {
    NOT_BUILT();
    return {};
  }
  void OnSpecialEventRefreshed() { NOT_BUILT(); }
};
