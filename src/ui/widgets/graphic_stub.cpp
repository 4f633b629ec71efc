/*
 * Registers the graphic under its class name, with Graphic as base.
 */
#include "ui/widgets/graphic_stub.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(GraphicStub, Graphic);
