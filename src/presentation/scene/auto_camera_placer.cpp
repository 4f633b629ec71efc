#include "presentation/scene/auto_camera_placer.h"

#include "engine/core/not_built.h"

void AutoCameraPlacer::UpdatePosition() { NOT_BUILT(); }

void AutoCameraPlacer::Place() { NOT_BUILT(); }
