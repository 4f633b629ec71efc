/*
 * Registers ImageSpecifier as a component; its accessors are all inline in the header.
 */
#include "presentation/hud/image_specifier.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"

REGISTER_CLASS(ImageSpecifier, Component);
