// Maps hand items to their stations and their visuals.
#pragma once

#include "simulation/stations/item_type.h"

namespace ItemTypeExtensions {

// At the location of the running level.
ItemType GetIcedItemType();
ItemType GetCocktailItemType();

}  // namespace ItemTypeExtensions
