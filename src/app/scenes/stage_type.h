// What the game is showing. Saga, endless and event levels are all Level, and the event spa's map is Lobby.
#pragma once

#include "engine/core/fields.h"

ENUM(StageType, Splash, Lobby, Level, HomeDecor, MiniGame);
