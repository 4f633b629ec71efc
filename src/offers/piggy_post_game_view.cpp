/*
 * Registers PiggyPostGameView as a Component with the class registry.
 */
#include "offers/piggy_post_game_view.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(PiggyPostGameView, Component);
