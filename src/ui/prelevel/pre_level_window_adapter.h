// The window that leads into a level.
#pragma once

#include "ui/hub/ui_popup.h"

class PreLevelWindowAdapter : public UIPopup {};
