#include "ui/hub/ui_manager.h"

#include "engine/core/not_built.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(UIManager, Component);

void UIManager::QueuePopup(PopupState state, std::vector<std::any> vals) { NOT_BUILT(); }
