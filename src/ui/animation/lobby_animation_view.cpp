#include "ui/animation/lobby_animation_view.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(LobbyAnimationView, Component);
