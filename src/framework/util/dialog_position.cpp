/*
 * Registers DialogPosition with the class registry as a kind of Asset.
 */
#include "framework/util/dialog_position.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(DialogPosition, Asset);
