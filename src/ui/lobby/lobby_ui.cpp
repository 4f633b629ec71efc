#include "ui/lobby/lobby_ui.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(LobbyUI, Component);
