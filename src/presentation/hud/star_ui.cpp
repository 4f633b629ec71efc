#include "presentation/hud/star_ui.h"

#include "engine/core/not_built.h"

void StarUI::SetUp(int32_t goal) { NOT_BUILT(); }

void StarUI::ActivateStar(bool isActive) { NOT_BUILT(); }
