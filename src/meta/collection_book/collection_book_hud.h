// The lobby's collection-book button, with its progress and the customers ready to unlock.
#pragma once

#include "ui/hub/ui_view.h"

class CollectionBookHUD : public UIView {
 public:
  void Setup() { NOT_BUILT(); }
  Task<> CheckProgress() {
    NOT_BUILT();
    return {};
  }
  Task<> CheckUnlockable() {
    NOT_BUILT();
    return {};
  }
};
