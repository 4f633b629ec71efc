#include "ui/lobby/popup_auto_surface_manager.h"

#include "engine/core/not_built.h"

void PopupAutoSurfaceManager::ResetSessionLimit() { NOT_BUILT(); }

void PopupAutoSurfaceManager::SetTriggerAutoSurface(AutoSurfaceSource source) { NOT_BUILT(); }
