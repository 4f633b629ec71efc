// Decides which promotional popups open by themselves.
#pragma once

#include "engine/core/task.h"

class PopupAutoSurfaceManager {};
