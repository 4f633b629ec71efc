// Flies rewards out of the lobby's popups.
#pragma once

#include "engine/scene/component.h"

class LobbyAnimationView : public Component {};
