// How rare a collection card is. Zero names no rarity.
#pragma once

#include "engine/core/fields.h"

ENUM(CardRarity, Common = 1, Uncommon, Rare, Epic, Legendary);
