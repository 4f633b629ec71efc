// The lobby's panel of special-event badges, one for each running special event.
#pragma once

#include "engine/core/not_built.h"
#include "engine/scene/component.h"
#include "ui/widgets/special_event_badge.h"

class ISpecialEventHandler;

class SpecialEventBadgePanel : public Component {
 public:
  Task<> SetUp() {
    NOT_BUILT();
    return {};
  }
  Task<> SetUpSpecificBadge(int eventType) {
    NOT_BUILT();
    return {};
  }
  void OnSpecialEventRefreshed() { NOT_BUILT(); }
  // The handler of a kind of special event; only the spa pass has one.
  static ISpecialEventHandler* GetHandlerFromType(int eventType) {
    NOT_BUILT();
    return nullptr;
  }
  ISpecialEventBadge* GetBadgeFromType(int eventType) const {
    NOT_BUILT();
    return nullptr;
  }
  void TryHideBadge(int eventType) { NOT_BUILT(); }
};
