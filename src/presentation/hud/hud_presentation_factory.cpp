#include "presentation/hud/hud_presentation_factory.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(HudPresentationFactory, UIView);
