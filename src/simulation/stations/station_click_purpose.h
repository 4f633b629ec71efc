// What a tap on a station asks for.
#pragma once

#include "engine/core/fields.h"

ENUM(StationClickPurpose, Interact, PickUp);
