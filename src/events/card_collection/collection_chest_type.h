// The kinds of chest that hold collection cards.
#pragma once

#include "engine/core/fields.h"

ENUM(CollectionChestType, Common, Uncommon, Epic, Legendary);
