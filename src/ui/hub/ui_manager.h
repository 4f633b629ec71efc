// The framework's screen and popup states.
#pragma once

#include <any>

#include "engine/scene/component.h"

ENUM(PopupState, Loading, NoInternet, General, PopupState_Count, Transitioning);

class UIManager : public Component {
 public:
  void QueuePopup(PopupState state, std::vector<std::any> vals);
  void Init(Ref<class Main> main) { NOT_BUILT(); }
};
