#include "ui/popups/force_update_popup.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(ForceUpdatePopup, UIPopup);
