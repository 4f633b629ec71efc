// The lobby screen.
#pragma once

#include "engine/scene/component.h"

class LobbyUI : public Component {};
